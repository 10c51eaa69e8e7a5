// FormatReal: the one number format of the system, two decimals, halves away from zero, decided
// exactly on the stored value.
#pragma once

#include <string>

#include "core/real.h"

namespace conic {

// "-" exactly for negative values (so -0.001 gives "-0.00"), integer digits without leading zeros,
// ".", two decimals. At most 18 significant digits; further integer digits show as "0".
std::string FormatReal(Real value);

}  // namespace conic
