// Classify: the kind of curve and the parameters of its canonical equation. The kind is decided
// exactly on integer invariants of the normalised coefficients, so no threshold can mistake a
// small ellipse for a point; K, P1 and P2 are computed from the rotated equation in reals.
#pragma once

#include "core/curve_state.h"

namespace conic {

// Sets CurveType, and P1, P2 and K as the kind needs them (K only for central curves; P1 and P2
// untouched for Point). Needs A, B, C not all zero and Lambda1 != 0 when Lambda1 * Lambda2 = 0.
void Classify(CurveState& state);

// What a pair of parallel lines P1 X^2 + P2 = 0 really is, decided on the integer
// K1 = (AF - D^2) + (CF - E^2), whose sign is the sign of P1 * P2.
enum class LinePair { Imaginary, Coincident, Distinct };
LinePair ParallelLinePair(const CurveState& state);

}  // namespace conic
