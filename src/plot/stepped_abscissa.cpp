#include "plot/stepped_abscissa.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/real.h"

namespace conic {
namespace {

using Wide = __int128;
using UWide = unsigned __int128;

int BitLength(UWide m) {
  const uint64_t high = static_cast<uint64_t>(m >> 64);
  const uint64_t low = static_cast<uint64_t>(m);
  if (high != 0) return 128 - __builtin_clzll(high);
  return low != 0 ? 64 - __builtin_clzll(low) : 0;
}

int TrailingZeros(UWide m) {  // m != 0
  const uint64_t low = static_cast<uint64_t>(m);
  if (low != 0) return __builtin_ctzll(low);
  return 64 + __builtin_ctzll(static_cast<uint64_t>(m >> 64));
}

UWide Magnitude(Wide v) { return v < 0 ? -static_cast<UWide>(v) : static_cast<UWide>(v); }

// m != 0 to 64 significant bits, to nearest, ties to even, as the unit rounds a result:
// about significand * 2^shift, the significand's top bit set. Two 64-bit halves, since shifts
// of a 128-bit value by a variable count cost several instructions each.
struct Rounded64 {
  uint64_t significand;
  int shift;
};

Rounded64 RoundTo64(UWide m) {
  const int length = BitLength(m);
  if (length <= 64) return {static_cast<uint64_t>(m) << (64 - length), length - 64};  // exact
  const UWide normal = m << (128 - length);
  uint64_t high = static_cast<uint64_t>(normal >> 64);
  const uint64_t low = static_cast<uint64_t>(normal);
  high += low > (uint64_t{1} << 63) - (high & 1);
  if (high == 0) return {uint64_t{1} << 63, length - 63};  // all ones carried: 2^length
  return {high, length - 64};
}

// v in units of 2^-70, first rounded to the 64 bits of the working precision as the unit rounds
// an operand (on the web a long double literal is a quad, with more bits).
Wide ToFixed(long double v) {
  assert(std::fabs(v) < 0x1p56L && "SteppedAbscissa holds values below 2^56 only");
  if (v == 0) return 0;
  int exponent = 0;
  const long double fraction = std::frexp(v, &exponent);
  // A 64-bit integer (or 2^64 after rounding up), exactly, in any long double format.
  const Wide significand = static_cast<Wide>(std::rint(std::ldexp(fraction, 64)));
  const int shift = exponent - 64 + SteppedAbscissa::kFractionBits;
  if (shift >= 0) return significand << shift;
  assert((significand & ((Wide{1} << -shift) - 1)) == 0 &&
         "start, step and end of a SteppedAbscissa must be multiples of 2^-70");
  return significand >> -shift;
}

}  // namespace

SteppedAbscissa::SteppedAbscissa(long double start, long double step, long double end)
    : value_(ToFixed(StoreReal(start))), step_(ToFixed(step)), end_(ToFixed(end)) {
  assert(step_ > 0 && "SteppedAbscissa walks upwards");
}

void SteppedAbscissa::AdvanceInFull() {
  // x + step is exact in the fixed point: both are multiples of its unit, and rounding only ever
  // clears low bits. It is rounded as the unit rounds the sum, then as a store rounds that.
  const Wide sum = value_ + step_;
  const Wide before = value_;
  run_low_ = 1;
  run_high_ = 0;
  if (sum == 0) {
    value_ = 0;
    return;
  }
  const Rounded64 working = RoundTo64(Magnitude(sum));
  // To the 40 bits of a store: a fixed cut below the top bit.
  constexpr int kDropped = 64 - Real::kSignificandBits;
  uint64_t kept = working.significand >> kDropped;
  const uint64_t dropped = working.significand & ((uint64_t{1} << kDropped) - 1);
  const bool tie = dropped == (uint64_t{1} << (kDropped - 1));
  kept += dropped > (uint64_t{1} << (kDropped - 1)) - (kept & 1);
  // A short sum had no bits below the cut; a long one keeps a shift of at least 24.
  const int shift = working.shift + kDropped;
  const UWide stored = shift >= 0 ? UWide{kept} << shift : UWide{kept >> -shift};
  value_ = sum < 0 ? -static_cast<Wide>(stored) : static_cast<Wide>(stored);
  // The binade of x, as magnitudes [2^(length-1), 2^length): a run holds while x and x + step
  // are both in it, with the same sign.
  const UWide magnitude = Magnitude(before);
  const int length = BitLength(magnitude);
  if (tie || before == 0 || length >= 127 || BitLength(Magnitude(sum)) != length ||
      (sum < 0) != (before < 0)) {
    return;
  }
  const Wide low = Wide{1} << (length - 1), high = Wide{1} << length;
  run_delta_ = value_ - before;
  run_low_ = before > 0 ? low : 1 - high;
  run_high_ = before > 0 ? high : 1 - low;
}

long double SteppedAbscissa::Value() const {
  // A stored value has at most 40 significant bits: shifted into 63 bits it loses none, and the
  // unit scales it back exactly by a power of two that a double holds.
  const UWide magnitude = Magnitude(value_);
  const int shift = std::max(0, BitLength(magnitude) - 63);
  const uint64_t power_bits = static_cast<uint64_t>(shift - kFractionBits + 1023) << 52;
  double power = 0.0;
  std::memcpy(&power, &power_bits, sizeof power);
  return static_cast<long double>(static_cast<int64_t>(value_ >> shift)) * power;
}

SteppedAbscissa::Factor SteppedAbscissa::Unpacked(long double k) {
  assert(std::isfinite(k) && "a factor of RoundedProduct must be finite");
  if (k == 0) return {0, 0, false, 0.0};
  int exponent = 0;
  const long double fraction = std::frexp(std::fabs(k), &exponent);  // in [1/2, 1)
  // Rounded to the working precision as an operand of the unit is; a carry gives 2^64.
  const long double significand = std::rint(std::ldexp(fraction, 64));
  const double approximate = static_cast<double>(std::ldexp(k, -kFractionBits));
  if (significand == 0x1p64L) return {uint64_t{1} << 63, exponent - 63, k < 0, approximate};
  return {static_cast<uint64_t>(significand), exponent - 64, k < 0, approximate};
}

int64_t SteppedAbscissa::ExactRoundedProduct(const Factor& k) const {
  if (value_ == 0 || k.significand == 0) return 0;
  const bool negative = (value_ < 0) != k.negative;
  const UWide x = Magnitude(value_);
  const int zeros = TrailingZeros(x);
  // At most 40 bits times 64: exact in 128, then rounded as the unit rounds the product.
  const Rounded64 product = RoundTo64((x >> zeros) * k.significand);
  const int exponent = product.shift + zeros - kFractionBits + k.exponent;
  // |k x| = product.significand * 2^exponent, the significand in [2^63, 2^64). Round saturates
  // from 2^63 - 1 on, so at any exponent from 0 up; below 2^-65 it is below one half.
  if (exponent >= 0) {
    return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  if (exponent < -64) return 0;
  const int shift = -exponent;
  const uint64_t whole = shift == 64 ? 0 : product.significand >> shift;
  const uint64_t fraction = product.significand << (64 - shift);  // left-aligned
  const bool saturated = whole >= (uint64_t{1} << 63) - 1;
  const uint64_t magnitude = whole + (fraction > (uint64_t{1} << 63) - (whole & 1));
  if (saturated) {
    return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  const int64_t rounded = static_cast<int64_t>(magnitude);
  return negative ? -rounded : rounded;
}

}  // namespace conic
