// The roots of the characteristic equation λ³ − I1λ² + I2λ − I3 = 0 of a symmetric matrix,
// whose roots are all real: exact when one of them is rational (the others then from a
// quadratic, over one field Q(√d)), else in trigonometric form. Found in exact arithmetic: the
// rational root by a search over the integers, not from a floating-point guess.
#pragma once

#include <array>
#include <optional>

#include "exact/root.h"
#include "surface/solution.h"

namespace conic::surface {

struct CubicRoots {
  bool exact = false;
  Rational rational_root;                           // when exact
  std::array<Surd, 3> lambda;                       // when exact: λ1 ≥ λ2 ≥ λ3
  std::optional<TrigonometricRoots> trigonometric;  // when not
};

// `scale`: an integer L with L·(the matrix) integral (the lcm of its denominators), so that
// L·λ is a root of a monic integer cubic and a rational root is L·λ an integer.
CubicRoots CharacteristicRoots(const Rational& I1, const Rational& I2, const Rational& I3,
                               const Integer& scale);

}  // namespace conic::surface
