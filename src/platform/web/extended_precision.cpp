#include "platform/web/extended_precision.h"

#include <cmath>
#include <cstdint>
#include <cstring>

// The unwrapped quad libcalls, reached through the linker's --wrap. Every long double operator
// in this file would itself be wrapped, so the quad work below goes through Quad, never through
// +, -, * or / on long double.
//
// compiler-rt's __subtf3 adds the negated operand through __addtf3, which the wrap redirects to
// the rounding version: subtraction here is therefore an addition of the negated operand.
extern "C" {
long double __real___addtf3(long double, long double);
long double __real___multf3(long double, long double);
long double __real___divtf3(long double, long double);
}

namespace conic {
namespace {

using u128 = unsigned __int128;

constexpr int kFractionBits = 112;  // stored fraction bits of quad
constexpr int kExtendedBits = 64;   // significand bits of x87 extended, the leading one included
constexpr int kDroppedBits = kFractionBits - (kExtendedBits - 1);
constexpr int kBias = 16383;
constexpr u128 kSignBit = u128{1} << 127;

u128 Bits(long double v) {
  u128 bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

long double FromBits(u128 bits) {
  long double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

int BiasedExponent(u128 bits) { return static_cast<int>((bits >> kFractionBits) & 0x7FFF); }

u128 LowMask(int n) { return (u128{1} << n) - 1; }

// significand * 2^exponent for a significand below 2^113, exactly; the caller keeps it normal.
long double MakeQuad(bool negative, int64_t exponent, u128 significand) {
  if (significand == 0) return negative ? -0.0L : 0.0L;
  int top = 127;
  while (!((significand >> top) & 1)) --top;
  const u128 fraction = (significand << (kFractionBits - top)) & LowMask(kFractionBits);
  const int64_t biased = exponent + top + kBias;
  if (biased >= 0x7FFF) return negative ? -HUGE_VALL : HUGE_VALL;
  if (biased <= 0) return negative ? -0.0L : 0.0L;  // far below anything the program stores
  return FromBits((negative ? kSignBit : 0) | (u128(biased) << kFractionBits) | fraction);
}

// Quad arithmetic with full 113-bit rounding, for the series below.
struct Quad {
  long double v;
};
long double Flip(long double v) { return FromBits(Bits(v) ^ kSignBit); }
Quad operator+(Quad a, Quad b) { return {__real___addtf3(a.v, b.v)}; }
Quad operator-(Quad a, Quad b) { return {__real___addtf3(a.v, Flip(b.v))}; }
Quad operator*(Quad a, Quad b) { return {__real___multf3(a.v, b.v)}; }
Quad operator/(Quad a, Quad b) { return {__real___divtf3(a.v, b.v)}; }
Quad Q(long double v) { return {v}; }
Quad Q(int v) { return {static_cast<long double>(v)}; }
Quad Negate(Quad a) { return {Flip(a.v)}; }
bool Tiny(Quad term, Quad sum) {
  // |term| below 2^-118 |sum|: beyond the last bit that can matter.
  const int te = BiasedExponent(Bits(term.v)), se = BiasedExponent(Bits(sum.v));
  return term.v == 0.0L || te < se - 118;
}

Quad QuadSqrt(Quad x) {
  if (x.v <= 0.0L) return Q(0.0L);
  // Two Newton steps from the double root: 53 -> 106 -> 113 bits.
  Quad y = Q(static_cast<long double>(std::sqrt(static_cast<double>(x.v))));
  for (int i = 0; i < 2; ++i) y = (y + x / y) * Q(0.5L);
  return y;
}

// pi/2 and ln 2 in parts short enough that a multiple n * part is exact for |n| < 2^20.
constexpr long double kHalfPi1 = 0x1921fb54442d18469898cc51p-92L;
constexpr long double kHalfPi2 = 0x1c06e0e68948127044533e63p-186L;
constexpr long double kHalfPi3 = 0xa0105df531d89cd9128a5043cc71p-298L;
constexpr long double kLn2Hi = 0xb17217f7d1cf79abc9e3b398p-96L;
constexpr long double kLn2Lo = 0xfcbdabd03cd0c99ca62d8b628345p-214L;

// sin and cos of |r| <= pi/4 by their Taylor series.
Quad SeriesSin(Quad r) {
  const Quad r2 = r * r;
  Quad term = r, sum = r;
  for (int k = 1; k < 40 && !Tiny(term, sum); ++k) {
    term = Negate(term * r2 / Q((2 * k) * (2 * k + 1)));
    sum = sum + term;
  }
  return sum;
}

Quad SeriesCos(Quad r) {
  const Quad r2 = r * r;
  Quad term = Q(1), sum = Q(1);
  for (int k = 1; k < 40 && !Tiny(term, sum); ++k) {
    term = Negate(term * r2 / Q((2 * k - 1) * (2 * k)));
    sum = sum + term;
  }
  return sum;
}

// x = n pi/2 + r with |r| <= pi/4 (a little more through the double estimate of n).
Quad ReduceQuarterTurns(long double x, int64_t& n) {
  n = std::llround(static_cast<double>(x) * 0.63661977236758134);  // 2/pi
  const Quad qn = Q(static_cast<long double>(n));
  return Q(x) - qn * Q(kHalfPi1) - qn * Q(kHalfPi2) - qn * Q(kHalfPi3);
}

bool Finite(long double x) { return BiasedExponent(Bits(x)) != 0x7FFF; }

}  // namespace

long double RoundToExtended(long double value) {
  u128 bits = Bits(value);
  const int exponent = BiasedExponent(bits);
  if (exponent == 0 || exponent == 0x7FFF) return value;
  const u128 sign = bits & kSignBit;
  u128 magnitude = bits & ~kSignBit;
  const u128 dropped = magnitude & LowMask(kDroppedBits);
  const u128 half = u128{1} << (kDroppedBits - 1);
  magnitude -= dropped;
  const bool odd = (magnitude >> kDroppedBits) & 1;
  // A carry out of the fraction moves into the exponent, and from the largest value to infinity.
  if (dropped > half || (dropped == half && odd)) magnitude += u128{1} << kDroppedBits;
  return FromBits(sign | magnitude);
}

long double ExtendedSqrt(long double value) {
  value = RoundToExtended(value);
  const u128 bits = Bits(value);
  const int biased = BiasedExponent(bits);
  if (value == 0.0L || biased == 0x7FFF || (bits & kSignBit) || biased == 0)
    return std::sqrt(static_cast<double>(value));  // zero, infinity, NaN, negative: as double does
  // value = m * 2^e with a 64-bit m. Shift m by an amount that leaves e even and puts the
  // leading bit at 126 or 127, so that the integer root has exactly 64 bits.
  const u128 m = ((u128{1} << kFractionBits) | (bits & LowMask(kFractionBits))) >> kDroppedBits;
  int64_t e = biased - kBias - (kExtendedBits - 1);
  const int shift = (e % 2 != 0) ? 63 : 64;
  const u128 n = m << shift;
  e -= shift;
  // Integer square root of n: a double estimate, one Newton step, then exact correction.
  constexpr u128 kMaxRoot = (u128{1} << 64) - 1;  // sqrt(n) < 2^64 since n < 2^128
  u128 r = static_cast<u128>(std::sqrt(static_cast<double>(n)));
  if (r > kMaxRoot) r = kMaxRoot;
  r = (r + n / r) / 2;
  if (r > kMaxRoot) r = kMaxRoot;
  while (r * r > n) --r;
  while (n - r * r >= 2 * r + 1) ++r;
  // sqrt(n) = r + f, 0 <= f < 1; round up exactly when f > 1/2, that is n - r^2 > r. No ties.
  if (n - r * r > r) ++r;
  return MakeQuad(false, e / 2, r);
}

long double ExtendedNearbyint(long double x) {
  const u128 bits = Bits(x);
  const int biased = BiasedExponent(bits);
  const int unbiased = biased - kBias;
  if (biased == 0x7FFF || unbiased >= kFractionBits) return x;  // already whole, or not finite
  const bool negative = bits & kSignBit;
  if (unbiased < -1) return negative ? -0.0L : 0.0L;
  const u128 significand = (u128{1} << kFractionBits) | (bits & LowMask(kFractionBits));
  const int dropped_bits = kFractionBits - unbiased;  // 1 to 113
  const u128 dropped = significand & LowMask(dropped_bits);
  const u128 half = u128{1} << (dropped_bits - 1);
  u128 whole = significand >> dropped_bits;
  if (dropped > half || (dropped == half && (whole & 1))) ++whole;
  return MakeQuad(negative, 0, whole);
}

long double ExtendedSin(long double x) {
  x = RoundToExtended(x);
  if (!Finite(x)) return std::sin(static_cast<double>(x));
  int64_t n;
  const Quad r = ReduceQuarterTurns(x, n);
  switch (n & 3) {
    case 0:
      return RoundToExtended(SeriesSin(r).v);
    case 1:
      return RoundToExtended(SeriesCos(r).v);
    case 2:
      return RoundToExtended(Negate(SeriesSin(r)).v);
    default:
      return RoundToExtended(Negate(SeriesCos(r)).v);
  }
}

long double ExtendedCos(long double x) {
  x = RoundToExtended(x);
  if (!Finite(x)) return std::cos(static_cast<double>(x));
  int64_t n;
  const Quad r = ReduceQuarterTurns(x, n);
  switch (n & 3) {
    case 0:
      return RoundToExtended(SeriesCos(r).v);
    case 1:
      return RoundToExtended(Negate(SeriesSin(r)).v);
    case 2:
      return RoundToExtended(Negate(SeriesCos(r)).v);
    default:
      return RoundToExtended(SeriesSin(r).v);
  }
}

long double ExtendedAtan(long double x) {
  x = RoundToExtended(x);
  if (x != x) return x;
  const bool negative = Bits(x) & kSignBit;
  Quad y = Q(negative ? -x : x);
  if (y.v == 0.0L) return x;
  const bool inverted = y.v > 1.0L;
  if (!Finite(y.v))
    y = Q(0.0L);
  else if (inverted)
    y = Q(1) / y;
  // atan y = 2 atan(y / (1 + sqrt(1 + y^2))): three halvings bring y below 0.1.
  for (int i = 0; i < 3; ++i) y = y / (Q(1) + QuadSqrt(Q(1) + y * y));
  const Quad y2 = y * y;
  Quad power = y, sum = y;
  for (int k = 1; k < 60; ++k) {
    power = Negate(power * y2);
    const Quad term = power / Q(2 * k + 1);
    if (Tiny(term, sum)) break;
    sum = sum + term;
  }
  Quad result = sum * Q(8);
  if (inverted) result = (Q(kHalfPi1) - result) + Q(kHalfPi2) + Q(kHalfPi3);
  return RoundToExtended(negative ? Negate(result).v : result.v);
}

long double ExtendedExp(long double x) {
  x = RoundToExtended(x);
  if (!Finite(x)) return std::exp(static_cast<double>(x));
  if (x > 11357.0L) return HUGE_VALL;
  if (x < -11400.0L) return 0.0L;
  // x = n ln 2 + r, |r| <= ln2 / 2; e^r = (e^(r / 256))^256.
  const int64_t n = std::llround(static_cast<double>(x) * 1.4426950408889634);  // 1 / ln 2
  const Quad qn = Q(static_cast<long double>(n));
  const Quad r = (Q(x) - qn * Q(kLn2Hi) - qn * Q(kLn2Lo)) / Q(256);
  Quad term = Q(1), sum = Q(1);
  for (int k = 1; k < 30 && !Tiny(term, sum); ++k) {
    term = term * r / Q(k);
    sum = sum + term;
  }
  for (int i = 0; i < 8; ++i) sum = sum * sum;
  // Scale by 2^n through the exponent field: exact.
  const u128 bits = Bits(sum.v);
  const int64_t biased = BiasedExponent(bits) + n;
  if (biased >= 0x7FFF) return HUGE_VALL;
  if (biased <= 0) return 0.0L;
  const u128 scaled = (bits & ~(u128{0x7FFF} << kFractionBits)) | (u128(biased) << kFractionBits);
  return RoundToExtended(FromBits(scaled));
}

}  // namespace conic

// The wrapped entry points: what every long double operation and math call of the web build
// reaches instead of the quad ones.
extern "C" {
long double __wrap___addtf3(long double a, long double b) {
  using conic::RoundToExtended;
  return RoundToExtended(__real___addtf3(RoundToExtended(a), RoundToExtended(b)));
}
long double __wrap___subtf3(long double a, long double b) {
  using conic::RoundToExtended;
  return RoundToExtended(__real___addtf3(RoundToExtended(a), RoundToExtended(conic::Flip(b))));
}
long double __wrap___multf3(long double a, long double b) {
  using conic::RoundToExtended;
  return RoundToExtended(__real___multf3(RoundToExtended(a), RoundToExtended(b)));
}
long double __wrap___divtf3(long double a, long double b) {
  using conic::RoundToExtended;
  return RoundToExtended(__real___divtf3(RoundToExtended(a), RoundToExtended(b)));
}
long double __wrap_sqrtl(long double x) { return conic::ExtendedSqrt(x); }
long double __wrap_sinl(long double x) { return conic::ExtendedSin(x); }
long double __wrap_cosl(long double x) { return conic::ExtendedCos(x); }
long double __wrap_atanl(long double x) { return conic::ExtendedAtan(x); }
long double __wrap_expl(long double x) { return conic::ExtendedExp(x); }
long double __wrap_nearbyintl(long double x) { return conic::ExtendedNearbyint(x); }
// In the default rounding mode rint and nearbyint differ only in the inexact flag, which the
// program never reads.
long double __wrap_rintl(long double x) { return conic::ExtendedNearbyint(x); }
}
