// The six numbers of an equation Ax² + 2Bxy + Cy² + 2Dx + 2Ey + F = 0, in the dialogue's
// convention: B, D and E are halves of the coefficients of xy, x and y. The parser returns them,
// Solve() takes them, the generator's tasks are made of them.
#pragma once

#include <compare>
#include <utility>

#include "exact/rational.h"

namespace conic::solve {

struct Coefficients {
  exact::Rational A, B, C, D, E, F;

  bool IsSecondOrder() const { return !(A.IsZero() && B.IsZero() && C.IsZero()); }
  friend bool operator==(const Coefficients&, const Coefficients&) = default;
  friend auto operator<=>(const Coefficients&, const Coefficients&) = default;
};

// Half of `v`; a whole even number in a machine word, as nearly every line has, without the
// division's reduction.
inline exact::Rational Half(const exact::Rational& v) {
  if (v.IsInteger() && exact::Numerator(v).IsSmall() && exact::Numerator(v).Small() % 2 == 0)
    return exact::Rational(exact::Numerator(v).Small() / 2);
  return v / 2;
}

// The equation whose terms x², xy, y², x, y and 1 have these coefficients, as it is printed
// ("5x² + 4xy + ..." is 5, 4, ...): the xy, x and y ones are halved.
inline Coefficients OfTerms(exact::Rational xx, exact::Rational xy, exact::Rational yy,
                            exact::Rational x, exact::Rational y, exact::Rational one) {
  return {std::move(xx), Half(xy), std::move(yy), Half(x), Half(y), std::move(one)};
}

}  // namespace conic::solve
