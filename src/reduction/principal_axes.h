// The principal axes of the quadratic form Ax^2 + 2Bxy + Cy^2: its eigenvalues, the angle that
// turns the basis onto them, the linear terms in the turned basis, and the exchange of the two
// axes when the first eigenvalue is zero.
#pragma once

#include "core/curve_state.h"
#include "core/real.h"

namespace conic {

// Lambda1 >= Lambda2 from the exact integer trace, determinant and discriminant of A, B, C.
// When AC = B^2 one root comes out as exactly 0.0, which the driver and Classify test for.
void ComputeEigenvalues(CurveState& state);

// Angle of the principal axes of ax^2 + 2bxy + cy^2: pi/4 when a = c, else atan(2b/(a-c))/2;
// 0 whenever b = 0 (even when a = c).
Real RotationAngle(Real a, Real b, Real c);

// Phi from RotationAngle(A, B, C), then D1 and E1: D and E turned by the stored Phi.
void RotateLinearTerms(CurveState& state);

// Exchanges Lambda1/Lambda2, A/C, D/E and D1/E1; Phi, B and F stay.
void SwapAxes(CurveState& state);

}  // namespace conic
