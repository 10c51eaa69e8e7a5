#include "reduction/principal_axes.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace conic {

void ComputeEigenvalues(CurveState& state) {
  const int64_t a = state.A;
  const int64_t b = state.B;
  const int64_t c = state.C;
  const int64_t trace = a + c;
  const int64_t determinant = a * c - b * b;
  // (A - C)^2 + 4B^2: never negative, and up to about 8.6e9, so it needs the 64 bits.
  const int64_t discriminant = trace * trace - 4 * determinant;
  // Exact for perfect squares, so determinant 0 gives sqrt(trace^2) = |trace| and a root of 0.0.
  const long double root = std::sqrt(static_cast<long double>(discriminant));
  state.Lambda1 = (trace + root) / 2;
  state.Lambda2 = (trace - root) / 2;
}

Real RotationAngle(Real a, Real b, Real c) {
  long double angle;
  if (a == c) {
    angle = std::numbers::pi_v<long double> / 4;
  } else {
    angle = std::atan(2 * b / (a - c)) / 2;
  }
  if (b == 0.0L) angle = 0.0L;  // checked last on purpose: a circle is not turned by pi/4
  return angle;
}

void RotateLinearTerms(CurveState& state) {
  state.Phi = RotationAngle(state.A, state.B, state.C);
  const long double d = state.D;
  const long double e = state.E;
  const long double sine = std::sin(state.Phi.value());
  const long double cosine = std::cos(state.Phi.value());
  state.D1 = d * cosine + e * sine;
  state.E1 = -d * sine + e * cosine;
}

void SwapAxes(CurveState& state) {
  std::swap(state.Lambda1, state.Lambda2);
  std::swap(state.A, state.C);
  std::swap(state.D, state.E);
  std::swap(state.D1, state.E1);
}

}  // namespace conic
