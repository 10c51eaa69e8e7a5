// The ten numbers of a surface's equation
//   a11x² + a22y² + a33z² + 2a12xy + 2a13xz + 2a23yz + 2a14x + 2a24y + 2a34z + a44 = 0,
// the mixed and the linear ones halves, as the curves' B, D and E are. The parser returns them
// and Solve() takes them.
#pragma once

#include <array>
#include <compare>

#include "exact/rational.h"

namespace conic::surface {

using exact::Rational;

struct Coefficients {
  Rational a11, a22, a33, a12, a13, a23, a14, a24, a34, a44;

  bool IsSecondOrder() const {
    return !(a11.IsZero() && a22.IsZero() && a33.IsZero() && a12.IsZero() && a13.IsZero() &&
             a23.IsZero());
  }
  // In the order they are typed and printed: a11 a22 a33 a12 a13 a23 a14 a24 a34 a44.
  std::array<const Rational*, 10> InOrder() const {
    return {&a11, &a22, &a33, &a12, &a13, &a23, &a14, &a24, &a34, &a44};
  }
  friend bool operator==(const Coefficients&, const Coefficients&) = default;
};

}  // namespace conic::surface
