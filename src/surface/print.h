// The printers of a surface's solution: pure functions from a Solution to the text of one format
// in one language, with the curves' formats and context (solve/print.h).
#pragma once

#include <string>

#include "lang/lang.h"
#include "solve/print.h"
#include "surface/solution.h"

namespace conic::surface {

// One solution: in JSON one line, in text or Markdown a section ending with a blank line; in
// LaTeX a section of the curves' document (solve::DocumentBegin), typeset as theirs is.
void AppendSolution(std::string& out, const Solution& solution, solve::Format format,
                    lang::Language language, const solve::SolutionContext& context);

// The canonical equation, e.g. "X^2/9 + Y^2/4 + Z^2 = 1" (Json), "X²/9 + Y²/4 + Z² = 1" (Text),
// with \frac in Latex; with decimals when the roots are not exact.
std::string CanonicalEquation(const Solution& solution, exact::Syntax syntax);

}  // namespace conic::surface
