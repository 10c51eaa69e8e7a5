// The printers behind print.h, one file each. Internal to src/solve.
#pragma once

#include "solve/print.h"

namespace conic::solve {

// A rational in the JSON exact syntax ("-3/2") and the double the JSON gives as its value, the
// nearest (exact::ToDouble's, by a shorter path for machine words).
std::string JsonRational(const Rational& r);
double JsonDouble(const Rational& r);

// Appends the JSON line to `out`.
void PrintJson(std::string& out, const Solution& solution, const SolutionContext& context);
std::string PrintJsonRejected(int line, const std::string& message);
// Text, Markdown or LaTeX: the textbook steps, headed by the equation as `input` has it.
std::string PrintSteps(const Solution& solution, Format format, lang::Language language,
                       std::string_view input);

}  // namespace conic::solve
