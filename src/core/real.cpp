#include "core/real.h"

#include <cmath>
#include <limits>

#include "core/failure.h"

namespace conic {
namespace {

// Largest stored magnitude: (2 - 2^-39) * 2^126, about 1.7e38. Below 2^-128 a store gives zero.
constexpr int kMaxExponent = 127;   // frexp exponent of the largest magnitude
constexpr int kMinExponent = -127;  // frexp exponent of the smallest normal magnitude (2^-128)

}  // namespace

long double StoreReal(long double value) {
  if (std::isnan(value)) throw RuntimeError(kRealInvalid);
  if (std::isinf(value)) throw RuntimeError(kRealOverflow);
  if (value == 0.0L) return 0.0L;  // also turns -0 into +0
  int exponent = 0;
  long double fraction = std::frexp(value, &exponent);  // 0.5 <= |fraction| < 1
  // rint rounds to nearest, ties to even, in the default rounding mode (and, unlike nearbyint,
  // does not save and restore the floating-point environment, which costs tenfold).
  long double significand = std::rint(std::ldexp(fraction, Real::kSignificandBits));
  long double stored = std::ldexp(significand, exponent - Real::kSignificandBits);
  std::frexp(stored, &exponent);  // rounding may have carried into the next binade
  if (exponent > kMaxExponent) throw RuntimeError(kRealOverflow);
  if (exponent < kMinExponent) return 0.0L;
  return stored;
}

Real::Real(long double value) : value_(StoreReal(value)) {}

int64_t Round(long double v) {
  constexpr long double kLimit = 9223372036854775807.0L;  // rounds to 2^63 in long double
  if (std::isnan(v)) return 0;
  if (v >= kLimit) return std::numeric_limits<int64_t>::max();
  if (v <= -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(std::rint(v));
}

}  // namespace conic
