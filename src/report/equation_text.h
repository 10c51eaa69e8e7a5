// The equation Ax^2 + 2Bxy + Cy^2 + 2Dx + 2Ey + F = 0 written as a reader writes it: terms
// with a zero coefficient left out, a coefficient of 1 not written, superscript squares and
// true minus signs ("5x² + 8xy + 5y² − 9 = 0"). For titles, not for the report, whose text is
// fixed.
#pragma once

#include <string>

namespace conic {

// `a`..`f` are A, B, C, D, E, F of the general equation (B, D, E being half coefficients).
std::string EquationText(int a, int b, int c, int d, int e, int f);

}  // namespace conic
