// An equation of a second-order curve written as a reader writes it, from the whole coefficients
// of its terms x², xy, y², x, y and 1: terms with a zero coefficient left out, a coefficient of 1
// not written, true minus signs in text ("5x² + 8xy + 5y² − 9 = 0"), or the same in LaTeX math
// ("5x^2 + 8xy + 5y^2 - 9 = 0"). The window's title and the generator's tasks are written so.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace conic {

enum class Notation { kText, kLatex };

std::string EquationText(const std::array<std::int64_t, 6>& terms, Notation notation);

}  // namespace conic
