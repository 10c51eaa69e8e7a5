// The stored real number of the system: a 40-bit significand, no negative zero, no infinity or
// NaN. Arithmetic happens in long double (the working precision); every store into a Real rounds
// to nearest, ties to even. Also Round, the one real-to-integer conversion of the graph stage.
#pragma once

#include <cstdint>

namespace conic {

class Real {
 public:
  // Significand bits kept by a store, and the limits of the stored exponent range.
  static constexpr int kSignificandBits = 40;

  Real() = default;
  // Implicit on purpose: `Real x = a * b + c;` forms the right side in long double and rounds once.
  Real(long double value);  // NOLINT(google-explicit-constructor)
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
// range stay true and are clipped by the graphics layer. Saturates at the int64 limits.
int64_t Round(long double v);

}  // namespace conic
