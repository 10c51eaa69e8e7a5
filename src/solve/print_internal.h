// The printers behind print.h, one file each. Internal to src/solve.
#pragma once

#include "solve/print.h"

namespace conic::solve {

std::string PrintJson(const Solution& solution, const SolutionContext& context);
std::string PrintJsonRejected(int line, const std::string& message);
// Text, Markdown or LaTeX: the textbook steps.
std::string PrintSteps(const Solution& solution, Format format, lang::Language language);

}  // namespace conic::solve
