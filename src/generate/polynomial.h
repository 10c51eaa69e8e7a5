// The equation of a task: the integer coefficients of x², xy, y², x, y and 1 as the equation
// prints them (so the xy and linear coefficients are twice B, D and E of
// Ax² + 2Bxy + Cy² + 2Dx + 2Ey + F = 0).
#pragma once

#include <array>

#include "exact/number.h"

namespace conic::generate {

using Polynomial = std::array<exact::Integer, 6>;

}  // namespace conic::generate
