// The angle of a direction in degrees, for the decimal beside an exact arctangent. No libm: the
// arithmetic is that of Approx (96-bit software floating point, its square root included), so
// the native and the web build print the same digits.
#pragma once

#include "exact/surd.h"

namespace conic::exact {

// The angle in (-180°, 180°] from the x axis to the direction (1, tan), or to (-1, -tan) when
// `backwards`, as the double nearest to a value within 2^-85 of the true angle (relative): the
// correctly rounded double but where the angle lies that near a midpoint of two doubles.
double DirectionDegrees(const Surd& tan, bool backwards);

}  // namespace conic::exact
