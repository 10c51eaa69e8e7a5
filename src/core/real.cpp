#include "core/real.h"

#include <cmath>
#include <limits>

namespace conic {

void real_detail::ThrowRealError(int code) { throw RuntimeError(code); }

#if !(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384) && \
    !(LDBL_MANT_DIG == 113 && LDBL_MAX_EXP == 16384 && defined(__SIZEOF_INT128__))

// Any other long double: the same rounding through scaling by powers of two, exact in every
// binary format.
long double StoreReal(long double value) {
  using namespace real_detail;
  if (std::isnan(value)) ThrowRealError(kRealInvalid);
  if (std::isinf(value)) ThrowRealError(kRealOverflow);
  if (value == 0.0L) return 0.0L;  // also turns -0 into +0
  int exponent = 0;
  long double fraction = std::frexp(value, &exponent);  // 0.5 <= |fraction| < 1
  long double significand = std::rint(std::ldexp(fraction, Real::kSignificandBits));
  long double stored = std::ldexp(significand, exponent - Real::kSignificandBits);
  std::frexp(stored, &exponent);  // rounding may have carried into the next binade
  if (exponent - 1 > kMaxExponent) ThrowRealError(kRealOverflow);
  if (exponent - 1 < kMinExponent) return 0.0L;
  return stored;
}

int64_t Round(long double v) {
  constexpr long double kLimit = 9223372036854775807.0L;
  if (std::isnan(v)) return 0;
  if (v >= kLimit) return std::numeric_limits<int64_t>::max();
  if (v <= -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(std::rint(v));
}

Real::Real(long double value) : value_(StoreReal(value)) {}

#endif

}  // namespace conic
