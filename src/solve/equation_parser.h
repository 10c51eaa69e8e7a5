// Reads one equation of a second-order curve as a person types it: either the six numbers
// A B C D E F of Ax^2 + 2Bxy + Cy^2 + 2Dx + 2Ey + F = 0 (B, D, E halves, as in the dialogue), or
// the equation as a problem book prints it, "5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0", with terms on
// both sides, products, powers, parentheses and division by numbers. Exact throughout: every
// number is a rational, 0.25 is 1/4.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "exact/number.h"
#include "lang/lang.h"
#include "solve/coefficients.h"

namespace conic::solve {

using Rational = exact::Rational;

// The coefficients, or the message saying what is wrong with the line.
struct ParsedEquation {
  std::optional<Coefficients> coefficients;
  lang::Message error;  // set when there are no coefficients
};

ParsedEquation ParseEquation(std::string_view line);
// The same without the shortcut for the plain forms (solve/plain_equation.h), which must read
// every line it accepts exactly as this does.
ParsedEquation ParseEquationGeneral(std::string_view line);

// The largest number of digits a number may have.
inline constexpr int kMaxDigits = 18;
// The longest line read as an equation, in bytes; a longer one is refused as too long.
inline constexpr std::size_t kMaxLineLength = std::size_t{1} << 20;

}  // namespace conic::solve
