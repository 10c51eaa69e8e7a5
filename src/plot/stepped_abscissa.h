// SteppedAbscissa: the values of `for (Real x = start; x <= end; x = x + step)`, bit for bit, in
// integer arithmetic. Each pass of that loop rounds x + step to the working precision (64 bits)
// and then to a stored real (40 bits), so every x depends on the one before; through long double
// each of those dependent steps crosses the floating-point unit and memory twice, the larger part
// of the cost of a loop over 64,001 abscissas. Here x is a 128-bit multiple of 2^-70 instead, and
// the products with x that the loop rounds to screen rows are formed from integers as well.
#pragma once

#include <cstdint>

namespace conic {

class SteppedAbscissa {
 public:
  // Units of the fixed point: start, step and end must be multiples of 2^-70 (0.01L is one, as
  // is every long double from 2^-7 up to 2^56) below 2^56 in magnitude, and step positive.
  static constexpr int kFractionBits = 70;

  SteppedAbscissa(long double start, long double step, long double end);

  bool InRange() const { return value_ <= end_; }
  void Advance() {
    // While x and x + step lie in one binade, x is a multiple of both roundings' last bit there
    // (its significand has 40 bits, its 64-bit one ends in 24 zeros), so rounding x + step moves
    // x by the step rounded on that grid, the same for every x of the binade; unless the 40-bit
    // rounding meets a tie, which x's last bit breaks. Such a run of equal steps is taken from
    // the one step computed in full that started it.
    if (value_ >= run_low_ && value_ + step_ < run_high_) {
      value_ += run_delta_;
    } else {
      AdvanceInFull();
    }
  }

  // x, and Round(x), as the loop holds them.
  long double Value() const;
  int64_t Rounded() const {
    // value = whole + part / 2^70 with 0 <= part < 2^70, whole the floor (also below zero).
    const __int128 whole = value_ >> kFractionBits;
    const __int128 part = value_ & ((__int128{1} << kFractionBits) - 1);
    const __int128 half = __int128{1} << (kFractionBits - 1);
    return static_cast<int64_t>(whole + (part > half - (whole & 1)));
  }

  // A finite long double factor k, taken apart once for RoundedProduct.
  struct Factor {
    uint64_t significand;  // with at most 64 bits, as the working precision holds it
    int exponent;          // of its last bit
    bool negative;
    double approximate;  // k * 2^-kFractionBits to 53 bits, for the products far from a half
  };
  static Factor Unpacked(long double k);

  // Round(k * x): the product rounded to the working precision (64 bits, to nearest, ties to
  // even) as the unit rounds it, then to the nearest integer, saturating as Round does.
  int64_t RoundedProduct(const Factor& k) const {
    // x has at most 40 bits, exact as a double (put together from two halves: a 128-bit
    // conversion costs more than the rest); k x to 53 bits is within 2^-51 |k x| of the product
    // the unit rounds to 64 bits. A product that far from a half rounds as that one does.
    const __int128 high = value_ >> 32;
    if (high >= -(__int128{1} << 62) && high < (__int128{1} << 62)) {
      const double x = static_cast<double>(static_cast<int64_t>(high)) * 0x1p32 +
                       static_cast<double>(static_cast<uint32_t>(value_));
      const double product = x * k.approximate;
      if (product > -0x1p50 && product < 0x1p50) {
        const double shifted = product + 0.5;  // exact below 2^50
        int64_t nearest = static_cast<int64_t>(shifted);
        if (static_cast<double>(nearest) > shifted) --nearest;        // the floor of the shifted
        const double above = shifted - static_cast<double>(nearest);  // in [0, 1)
        const double margin = (product < 0 ? -product : product) * 0x1p-50 + 0x1p-40;
        if (above > margin && 1 - above > margin) return nearest;
      }
    }
    return ExactRoundedProduct(k);
  }

 private:
  void AdvanceInFull();
  int64_t ExactRoundedProduct(const Factor& k) const;

  __int128 value_;
  __int128 step_;
  __int128 end_;
  // Within one binade the stored sums advance by one fixed amount (see Advance): the last one
  // computed, and the values from which it holds, [run_low_, run_high_) for x and x + step.
  __int128 run_delta_ = 0;
  __int128 run_low_ = 1;
  __int128 run_high_ = 0;
};

}  // namespace conic
