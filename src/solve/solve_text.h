// The one way from a line of text to its solution, whichever command or page asks: the equation
// parsed (solve/equation_parser.h) and solved, or the message saying why the line is none.
#pragma once

#include <string_view>
#include <utility>

#include "lang/lang.h"
#include "solve/solution.h"

namespace conic::solve {

struct SolvedText {
  // The solution is built in its place: moving a Solution, some hundred numbers, would cost a
  // batch 3% of its instructions, and so would zeroing its 8 kB first, as an aggregate's braces
  // do. Hence constructors, and no std::optional.
  explicit SolvedText(const Coefficients& coefficients) : solution(Solve(coefficients)) {}
  explicit SolvedText(lang::Message refusal) : error(std::move(refusal)) {}

  Solution solution;    // empty when the line is refused
  lang::Message error;  // set when the line is refused

  bool solved() const { return error.id.empty(); }
};

SolvedText SolveText(std::string_view line);

}  // namespace conic::solve
