// The first implementation of the stored real and of Round, through libm's frexpl, ldexpl and
// rintl: the reference that the bit operations of core/real.h and the integer stepping of the
// intersecting lines are checked against.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/failure.h"
#include "core/real.h"

namespace conic::reference {

inline long double StoreReal(long double value) {
  if (std::isnan(value)) throw RuntimeError(kRealInvalid);
  if (std::isinf(value)) throw RuntimeError(kRealOverflow);
  if (value == 0.0L) return 0.0L;
  int exponent = 0;
  long double fraction = std::frexp(value, &exponent);
  long double significand = std::rint(std::ldexp(fraction, Real::kSignificandBits));
  long double stored = std::ldexp(significand, exponent - Real::kSignificandBits);
  std::frexp(stored, &exponent);
  if (exponent > 127) throw RuntimeError(kRealOverflow);
  if (exponent < -127) return 0.0L;
  return stored;
}

inline int64_t Round(long double v) {
  constexpr long double kLimit = 9223372036854775807.0L;
  if (std::isnan(v)) return 0;
  if (v >= kLimit) return std::numeric_limits<int64_t>::max();
  if (v <= -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(std::rint(v));
}

}  // namespace conic::reference
