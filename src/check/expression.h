// The expressions and equations a student writes, read exactly: sums, products (written or
// implied, "2√5", "3x", "(x - 1)(y + 2)"), quotients by numbers, whole powers ("^2", "²"), square
// roots ("√5", "sqrt(2 - sqrt(2))") of what exact::Root can hold, and decimals with a point (or a
// comma, where a number field allows it). The result is a polynomial of degree at most two in
// two variables, whose names the caller gives (X and Y, x′ and y′, λ); anything else is a message
// saying what could not be read. The solver's own equation parser reads rational equations in x
// and y only; this one is for answers, whose numbers are radicals.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "exact/root.h"
#include "lang/lang.h"

namespace conic::check {

using exact::Rational;
using exact::Root;

// c[0] + c[1] u + c[2] v + c[3] u² + c[4] uv + c[5] v².
struct Poly {
  std::array<Root, 6> c;

  static Poly Constant(Root value);
  static Poly Variable(int index);  // u (0) or v (1)
  bool IsConstant() const;
  int Degree() const;

  friend Poly operator+(const Poly& x, const Poly& y);
  friend Poly operator-(const Poly& x, const Poly& y);
  friend Poly operator*(const Root& k, const Poly& x);
  Poly operator-() const;
};

// The product, or nothing when its degree would pass two.
std::optional<Poly> Multiply(const Poly& x, const Poly& y);

// Equality of values, exact, also of one value written over two fields; false where the radicals
// do not combine.
bool Same(const Root& x, const Root& y);

// Whether y = k·x for some k ≠ 0 (x and y both non-zero). Exact; false where the radicals do not
// combine.
bool Proportional(const Poly& x, const Poly& y);

// One name a variable is written with, and which of the two it is.
struct VariableName {
  std::string_view name;
  int index;
};

struct ReadOptions {
  std::span<const VariableName> variables;  // none for a number
  bool decimal_comma = false;               // "2,5" is 2.5
};

// A value written as one decimal, "-2.236": how many significant digits it has and how many
// after the point, for the tolerance of an approximate answer.
struct Decimal {
  int significant = 0;
  int fraction_digits = 0;
};

struct ReadExpression {
  std::optional<Poly> poly;
  lang::Message error;             // when there is no poly
  std::optional<Decimal> decimal;  // when the text is one decimal with a fraction part
};

ReadExpression ReadPolynomial(std::string_view text, const ReadOptions& options);
// left = right, read as left - right.
ReadExpression ReadEquation(std::string_view text, const ReadOptions& options);

}  // namespace conic::check
