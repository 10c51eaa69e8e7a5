// The stored real number of the system: a 40-bit significand, no negative zero, no infinity or
// NaN. Arithmetic happens in long double (the working precision); every store into a Real rounds
// to nearest, ties to even. Also Round, the one real-to-integer conversion of the graph stage.
#pragma once

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/failure.h"

namespace conic {

class Real {
 public:
  // Significand bits kept by a store, and the limits of the stored exponent range.
  static constexpr int kSignificandBits = 40;

  Real() = default;
  // Implicit on purpose: `Real x = a * b + c;` forms the right side in long double and rounds once.
  Real(long double value);                         // NOLINT(google-explicit-constructor)
  operator long double() const { return value_; }  // NOLINT(google-explicit-constructor)

  long double value() const { return value_; }

 private:
  long double value_ = 0.0L;
};

// The rounding of a store, exposed for tests and for code that needs the stored value of an
// intermediate without keeping it. Throws RuntimeError (kRealOverflow / kRealInvalid) for a value
// beyond the range or not a number.
long double StoreReal(long double value);

// The integer nearest to v, halves to even. Wide on purpose: screen values far outside the 16-bit
// range stay true and are clipped by the graphics layer. Saturates at the int64 limits (at and
// beyond +-(2^63 - 1)); NaN gives 0.
int64_t Round(long double v);

namespace real_detail {

// Largest stored magnitude: (2 - 2^-39) * 2^126, about 1.7e38. Below 2^-128 a store gives zero.
inline constexpr int kMaxExponent = 126;   // binary exponent of the largest magnitude
inline constexpr int kMinExponent = -128;  // binary exponent of the smallest normal magnitude

[[noreturn]] void ThrowRealError(int code);

}  // namespace real_detail

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384

// The x87 extended format: a 64-bit significand with its integer bit explicit, then the sign and a
// 15-bit exponent biased by 16383. Stores and Round work on these bits directly, inline, since
// every assignment of a Real is a store: libm's frexpl, ldexpl and rintl cost tens of nanoseconds
// each, and a conversion to an integer switched the unit's rounding mode twice.
namespace real_detail {

struct Extended {
  uint64_t significand;
  uint16_t sign_exponent;
};

inline constexpr int kBias = 16383;
inline constexpr int kAllOnesExponent = 0x7fff;
inline constexpr uint64_t kIntegerBit = uint64_t{1} << 63;

inline Extended Unpack(long double value) {
  Extended bits;
  std::memcpy(&bits.significand, &value, sizeof bits.significand);
  std::memcpy(&bits.sign_exponent, reinterpret_cast<const char*>(&value) + 8,
              sizeof bits.sign_exponent);
  return bits;
}

// The value kept * 2^exponent, exactly: kept has at most 40 bits and the power of two lies well
// inside the range of a double. Built by the unit from a 64-bit integer and a double, because
// reading back an 80-bit value assembled from two integer writes waits for both to reach the
// cache, and a store sits on the dependency chain of every loop over a Real.
inline long double Scaled(int64_t kept, int exponent) {
  const uint64_t power_bits = static_cast<uint64_t>(exponent + 1023) << 52;
  double power = 0.0;
  std::memcpy(&power, &power_bits, sizeof power);
  return static_cast<long double>(kept) * power;
}

// What the x87 unit makes of the encoding: a NaN for the encodings it rejects (an exponent with
// the integer bit clear, which includes the pseudo-infinities), an infinity, or a number.
inline bool IsRejected(const Extended& bits) {
  const int exponent = bits.sign_exponent & kAllOnesExponent;
  if (exponent == 0) return false;  // zero, subnormal or pseudo-subnormal: numbers
  return (bits.significand & kIntegerBit) == 0 ||
         (exponent == kAllOnesExponent && bits.significand != kIntegerBit);
}

}  // namespace real_detail

inline long double StoreReal(long double value) {
  using namespace real_detail;
  const Extended bits = Unpack(value);
  int exponent = bits.sign_exponent & kAllOnesExponent;
  if (IsRejected(bits)) ThrowRealError(kRealInvalid);
  if (exponent == kAllOnesExponent) ThrowRealError(kRealOverflow);
  // Zeros of either sign and every subnormal lie far below the smallest stored magnitude.
  if (exponent == 0) return 0.0L;

  // Keep the top 40 of the 64 bits, to nearest, ties to even.
  constexpr int kDropped = 64 - Real::kSignificandBits;
  constexpr uint64_t kHalf = uint64_t{1} << (kDropped - 1);
  const uint64_t dropped = bits.significand & ((uint64_t{1} << kDropped) - 1);
  uint64_t kept = bits.significand >> kDropped;
  // Up above the half, and at the half from an odd kept part; a comparison rather than a branch,
  // which the rounding of most values would mispredict half the time.
  kept += dropped > kHalf - (kept & 1);
  if (kept >> Real::kSignificandBits) {  // all ones rounded up: the next binade
    kept >>= 1;
    ++exponent;
  }
  if (exponent - kBias > kMaxExponent) ThrowRealError(kRealOverflow);
  if (exponent - kBias < kMinExponent) return 0.0L;
  const int64_t magnitude = static_cast<int64_t>(kept);
  // kept holds the significand's top 40 bits, the integer bit its highest.
  return Scaled((bits.sign_exponent & 0x8000) != 0 ? -magnitude : magnitude,
                exponent - kBias - (Real::kSignificandBits - 1));
}

inline int64_t Round(long double v) {
  using namespace real_detail;
  const Extended bits = Unpack(v);
  if (IsRejected(bits)) return 0;
  const bool negative = (bits.sign_exponent & 0x8000) != 0;
  const int exponent = (bits.sign_exponent & kAllOnesExponent) - kBias;
  // 2^63 - 1 itself saturates too (a long double holds it exactly); below 1/2 is zero.
  constexpr uint64_t kSaturatingAt62 = ~uint64_t{1};  // significand of 2^63 - 1 at exponent 62
  if (exponent > 62 || (exponent == 62 && bits.significand >= kSaturatingAt62)) {
    return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  if (exponent < -1) return 0;
  // v = significand * 2^(exponent - 63): shift right by 63 - exponent (1 to 64 places).
  const int shift = 63 - exponent;
  uint64_t magnitude = shift == 64 ? 0 : bits.significand >> shift;
  const uint64_t fraction = bits.significand << (64 - shift);  // the dropped bits, left-aligned
  magnitude += fraction > kIntegerBit - (magnitude & 1);       // above the half, or at it from odd
  const int64_t rounded = static_cast<int64_t>(magnitude);     // below 2^63 - 1 here
  return negative ? -rounded : rounded;
}

inline Real::Real(long double value) : value_(StoreReal(value)) {}

#elif LDBL_MANT_DIG == 113 && LDBL_MAX_EXP == 16384 && defined(__SIZEOF_INT128__)

// IEEE quad (the web build's long double, each result already rounded to 64 bits by its extended
// precision layer): a sign, a 15-bit exponent biased by 16383 and 112 fraction bits under an
// implicit leading one. The same bit operations as on x87, without the soft-float calls of
// frexpl, ldexpl and rintl.
namespace real_detail {

using Quad = unsigned __int128;

inline constexpr int kBias = 16383;
inline constexpr int kAllOnesExponent = 0x7fff;
inline constexpr int kFractionBits = 112;
inline constexpr Quad kOne = 1;

inline Quad QuadBits(long double value) {
  Quad bits;
  static_assert(sizeof bits == sizeof value);
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace real_detail

inline long double StoreReal(long double value) {
  using namespace real_detail;
  const Quad bits = QuadBits(value);
  const Quad sign = bits & (kOne << 127);
  int exponent = static_cast<int>(bits >> kFractionBits) & kAllOnesExponent;
  const Quad fraction = bits & ((kOne << kFractionBits) - 1);
  if (exponent == kAllOnesExponent) ThrowRealError(fraction != 0 ? kRealInvalid : kRealOverflow);
  if (exponent == 0) return 0.0L;  // zeros and subnormals, far below the stored range
  // Keep 39 fraction bits (40 with the leading one), to nearest, ties to even.
  constexpr int kDropped = kFractionBits - (Real::kSignificandBits - 1);
  const Quad dropped = fraction & ((kOne << kDropped) - 1);
  Quad kept = (fraction >> kDropped) | (kOne << (Real::kSignificandBits - 1));
  kept += dropped > (kOne << (kDropped - 1)) - (kept & 1);
  if (kept >> Real::kSignificandBits) {  // all ones rounded up: the next binade
    kept >>= 1;
    ++exponent;
  }
  if (exponent - kBias > kMaxExponent) ThrowRealError(kRealOverflow);
  if (exponent - kBias < kMinExponent) return 0.0L;
  const Quad stored = sign | (static_cast<Quad>(exponent) << kFractionBits) |
                      ((kept & ((kOne << (Real::kSignificandBits - 1)) - 1)) << kDropped);
  long double result;
  std::memcpy(&result, &stored, sizeof result);
  return result;
}

inline int64_t Round(long double v) {
  using namespace real_detail;
  const Quad bits = QuadBits(v);
  const bool negative = (bits >> 127) != 0;
  const int biased = static_cast<int>(bits >> kFractionBits) & kAllOnesExponent;
  const Quad fraction = bits & ((kOne << kFractionBits) - 1);
  if (biased == kAllOnesExponent && fraction != 0) return 0;  // NaN
  const int exponent = biased - kBias;
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  if (exponent >= 63) return negative ? kMin : kMax;  // infinities too
  if (exponent < -1) return 0;
  // v = significand * 2^(exponent - 112): shift right by 112 - exponent (50 to 113 places).
  const Quad significand = fraction | (kOne << kFractionBits);
  const int shift = kFractionBits - exponent;
  const Quad whole = significand >> shift;
  const Quad rest = significand & ((kOne << shift) - 1);
  if (whole >= static_cast<Quad>(kMax)) return negative ? kMin : kMax;  // from 2^63 - 1 on
  const int64_t rounded =
      static_cast<int64_t>(whole + (rest > (kOne << (shift - 1)) - (whole & 1)));
  return negative ? -rounded : rounded;
}

inline Real::Real(long double value) : value_(StoreReal(value)) {}

#endif

}  // namespace conic
