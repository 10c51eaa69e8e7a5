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
  void Advance();

  // x, and Round(x), as the loop holds them.
  long double Value() const;
  int64_t Rounded() const;

  // A finite long double factor k, taken apart once for RoundedProduct.
  struct Factor {
    uint64_t significand;  // with at most 64 bits, as the working precision holds it
    int exponent;          // of its last bit
    bool negative;
  };
  static Factor Unpacked(long double k);

  // Round(k * x): the product rounded to the working precision (64 bits, to nearest, ties to
  // even) as the unit rounds it, then to the nearest integer, saturating as Round does.
  int64_t RoundedProduct(const Factor& k) const;

 private:
  __int128 value_;
  __int128 step_;
  __int128 end_;
};

}  // namespace conic
