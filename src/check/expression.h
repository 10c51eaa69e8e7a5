// The expressions and equations a student writes, read exactly: sums, products (written or
// implied, "2√5", "3x", "(x - 1)(y + 2)"), quotients by any number, whole powers ("^2", "²"),
// square roots ("√5", "sqrt(2 - sqrt(2))"), decimals with a point (or a comma, where a number field
// allows it); the numbers are computed as check::Radicals, so that any value exact::Root can hold
// reads in any order of its terms ("(√15 − √3)/2"). The result is a polynomial of degree at most
// two in two variables, whose names the caller gives (X and Y, x′ and y′, λ); anything else is a
// message saying what could not be read. The solver's own equation parser reads rational equations
// in x and y only; this one is for answers, whose numbers are radicals.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "exact/root.h"
#include "lang/lang.h"

namespace conic::check {

using exact::Rational;
using exact::Root;

// c[0] + c[1] u + c[2] v + c[3] u² + c[4] uv + c[5] v², over Root (Poly, what the reader gives)
// or over the reader's own Radicals.
template <class T>
struct PolyOf {
  std::array<T, 6> c;

  static PolyOf Constant(T value) {
    PolyOf p;
    p.c[0] = std::move(value);
    return p;
  }
  static PolyOf Variable(int index) {  // u (0) or v (1)
    PolyOf p;
    p.c[index == 0 ? 1 : 2] = 1;
    return p;
  }
  bool IsConstant() const { return Degree() <= 0; }
  int Degree() const {
    if (!c[3].IsZero() || !c[4].IsZero() || !c[5].IsZero()) return 2;
    if (!c[1].IsZero() || !c[2].IsZero()) return 1;
    return c[0].IsZero() ? -1 : 0;
  }

  friend PolyOf operator+(const PolyOf& x, const PolyOf& y) {
    PolyOf r;
    for (std::size_t i = 0; i < 6; ++i) r.c[i] = x.c[i] + y.c[i];
    return r;
  }
  friend PolyOf operator-(const PolyOf& x, const PolyOf& y) {
    PolyOf r;
    for (std::size_t i = 0; i < 6; ++i) r.c[i] = x.c[i] - y.c[i];
    return r;
  }
  friend PolyOf operator*(const T& k, const PolyOf& x) {
    PolyOf r;
    for (std::size_t i = 0; i < 6; ++i) r.c[i] = k * x.c[i];
    return r;
  }
  PolyOf operator-() const {
    PolyOf r;
    for (std::size_t i = 0; i < 6; ++i) r.c[i] = -c[i];
    return r;
  }
};
using Poly = PolyOf<Root>;

// The product, or nothing when its degree would pass two.
template <class T>
std::optional<PolyOf<T>> Multiply(const PolyOf<T>& x, const PolyOf<T>& y) {
  const int dx = x.Degree(), dy = y.Degree();
  if (dx < 0 || dy < 0) return PolyOf<T>{};
  if (dx + dy > 2) return std::nullopt;
  // The exponents (of u, of v) of each monomial, and the slot of a product.
  static constexpr int kU[6] = {0, 1, 0, 2, 1, 0}, kV[6] = {0, 0, 1, 0, 1, 2};
  const auto slot = [](int u, int v) {
    if (u + v == 0) return 0;
    if (u + v == 1) return u == 1 ? 1 : 2;
    return u == 2 ? 3 : (u == 1 ? 4 : 5);
  };
  PolyOf<T> r;
  for (int i = 0; i < 6; ++i) {
    if (x.c[i].IsZero()) continue;
    for (int j = 0; j < 6; ++j) {
      if (y.c[j].IsZero()) continue;
      T& into = r.c[slot(kU[i] + kU[j], kV[i] + kV[j])];
      into = into + x.c[i] * y.c[j];
    }
  }
  return r;
}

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
