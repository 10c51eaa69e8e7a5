/*
 * Parses a line, then solves its coefficients, or hands on the parser's message with nothing
 * solved.
 */
#include "solve/solve_text.h"

#include "solve/equation_parser.h"

namespace conic::solve {

SolvedText SolveText(std::string_view line) {
  ParsedEquation parsed = ParseEquation(line);
  if (!parsed.coefficients) return SolvedText(std::move(parsed.error));
  return SolvedText(*parsed.coefficients);
}

}  // namespace conic::solve
