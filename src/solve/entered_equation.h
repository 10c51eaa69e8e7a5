// The equation as the student typed it, for the heading of a solution: the same terms in the same
// order, with the spacing made even and the signs, powers and products of the chosen syntax
// (`x^2/4 - y^2/9 = 1` is `x²/4 − y²/9 = 1` in text, `x^2/4 - y^2/9 = 1` in LaTeX). Reads only
// what the equation parser has already accepted; anything else is no equation to show.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "exact/number.h"

namespace conic::solve {

// The entered equation in `syntax` (Text or Latex), with " = 0" added when it has no `=`; nothing
// when the input is the six numbers, has no variable, or holds a character the parser's
// equations do not (the caller then shows the equation built from the coefficients).
std::optional<std::string> EnteredEquation(std::string_view input, exact::Syntax syntax);

}  // namespace conic::solve
