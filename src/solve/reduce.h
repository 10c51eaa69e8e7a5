// The two reductions Solve hands a Solution to once its invariants and its kind are set: the
// rotation, the translation, the canonical equation and the properties. Internal to src/solve.
#pragma once

#include "solve/solution.h"

namespace conic::solve {

// I2 ≠ 0: the ellipses (real, imaginary, a point), the hyperbola, the intersecting lines.
void SolveCentral(Solution& s);
// I2 = 0: the parabola and the three kinds of parallel lines.
void SolveParabolic(Solution& s);

}  // namespace conic::solve
