#include "core/real.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/failure.h"

namespace conic {
namespace {

// Largest stored magnitude: (2 - 2^-39) * 2^126, about 1.7e38. Below 2^-128 a store gives zero.
constexpr int kMaxExponent = 126;   // binary exponent of the largest magnitude
constexpr int kMinExponent = -128;  // binary exponent of the smallest normal magnitude

[[noreturn]] [[gnu::cold]] void ThrowReal(int code) { throw RuntimeError(code); }

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384

// The x87 extended format: a 64-bit significand with its integer bit explicit, then the sign and a
// 15-bit exponent biased by 16383. Stores and Round work on these bits directly: libm's frexpl,
// ldexpl and rintl cost tens of nanoseconds each, and a conversion to an integer switches the
// unit's rounding mode twice.
struct Extended {
  uint64_t significand;
  uint16_t sign_exponent;
};

constexpr int kBias = 16383;
constexpr int kAllOnesExponent = 0x7fff;
constexpr uint64_t kIntegerBit = uint64_t{1} << 63;

Extended Unpack(long double value) {
  Extended bits;
  std::memcpy(&bits.significand, &value, sizeof bits.significand);
  std::memcpy(&bits.sign_exponent, reinterpret_cast<const char*>(&value) + 8,
              sizeof bits.sign_exponent);
  return bits;
}

long double Pack(Extended bits) {
  long double value = 0.0L;
  std::memcpy(&value, &bits.significand, sizeof bits.significand);
  std::memcpy(reinterpret_cast<char*>(&value) + 8, &bits.sign_exponent, sizeof bits.sign_exponent);
  return value;
}

// What the x87 unit makes of the encoding: a NaN for the encodings it rejects (an exponent with
// the integer bit clear, which includes the pseudo-infinities), an infinity, or a number.
bool IsRejected(const Extended& bits) {
  const int exponent = bits.sign_exponent & kAllOnesExponent;
  if (exponent == 0) return false;  // zero, subnormal or pseudo-subnormal: numbers
  return (bits.significand & kIntegerBit) == 0 ||
         (exponent == kAllOnesExponent && bits.significand != kIntegerBit);
}

}  // namespace

long double StoreReal(long double value) {
  Extended bits = Unpack(value);
  int exponent = bits.sign_exponent & kAllOnesExponent;
  if (IsRejected(bits)) ThrowReal(kRealInvalid);
  if (exponent == kAllOnesExponent) ThrowReal(kRealOverflow);
  // Zeros of either sign and every subnormal lie far below the smallest stored magnitude.
  if (exponent == 0) return 0.0L;

  // Keep the top 40 of the 64 bits, to nearest, ties to even.
  constexpr int kDropped = 64 - Real::kSignificandBits;
  constexpr uint64_t kHalf = uint64_t{1} << (kDropped - 1);
  const uint64_t dropped = bits.significand & ((uint64_t{1} << kDropped) - 1);
  uint64_t kept = bits.significand >> kDropped;
  if (dropped > kHalf || (dropped == kHalf && (kept & 1) != 0)) ++kept;
  if (kept >> Real::kSignificandBits) {  // all ones rounded up: the next binade
    kept >>= 1;
    ++exponent;
  }
  if (exponent - kBias > kMaxExponent) ThrowReal(kRealOverflow);
  if (exponent - kBias < kMinExponent) return 0.0L;
  bits.significand = kept << kDropped;
  bits.sign_exponent = static_cast<uint16_t>((bits.sign_exponent & 0x8000) | exponent);
  return Pack(bits);
}

int64_t Round(long double v) {
  const Extended bits = Unpack(v);
  if (IsRejected(bits)) return 0;
  const bool negative = (bits.sign_exponent & 0x8000) != 0;
  const int exponent = (bits.sign_exponent & kAllOnesExponent) - kBias;
  // |v| >= 2^63 - 1 saturates (2^63 - 1 itself too, a long double holds it exactly); below 1/2
  // it is zero.
  constexpr uint64_t kSaturatingAt62 = ~uint64_t{1};  // significand of 2^63 - 1 at exponent 62
  if (exponent > 62 || (exponent == 62 && bits.significand >= kSaturatingAt62)) {
    return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  if (exponent < -1) return 0;
  // v = significand * 2^(exponent - 63): shift right by 63 - exponent (1 to 64 places).
  const int shift = 63 - exponent;
  uint64_t magnitude = shift == 64 ? 0 : bits.significand >> shift;
  const uint64_t fraction = bits.significand << (64 - shift);  // the dropped bits, left-aligned
  if (fraction > kIntegerBit || (fraction == kIntegerBit && (magnitude & 1) != 0)) ++magnitude;
  const int64_t rounded = static_cast<int64_t>(magnitude);  // below 2^63 - 1 here
  return negative ? -rounded : rounded;
}

#else

}  // namespace

// Any other long double (the web build's quad): the same rounding through scaling by powers of
// two, exact in every binary format.
long double StoreReal(long double value) {
  if (std::isnan(value)) ThrowReal(kRealInvalid);
  if (std::isinf(value)) ThrowReal(kRealOverflow);
  if (value == 0.0L) return 0.0L;  // also turns -0 into +0
  int exponent = 0;
  long double fraction = std::frexp(value, &exponent);  // 0.5 <= |fraction| < 1
  long double significand = std::rint(std::ldexp(fraction, Real::kSignificandBits));
  long double stored = std::ldexp(significand, exponent - Real::kSignificandBits);
  std::frexp(stored, &exponent);  // rounding may have carried into the next binade
  if (exponent - 1 > kMaxExponent) ThrowReal(kRealOverflow);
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

#endif

Real::Real(long double value) : value_(StoreReal(value)) {}

}  // namespace conic
