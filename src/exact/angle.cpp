#include "exact/angle.h"

#include "exact/approx.h"

namespace conic::exact {

namespace {

// arctan t for 0 <= t <= 1. Three halvings, t -> t/(1 + √(1 + t²)), bring t below
// tan(π/32) < 0.1, where the Taylor series gains two decimal digits a term; it stops once a term
// is below 2^-100 of the sum. Each of the few dozen operations rounds to 96 bits.
Approx ArctanOfFraction(Approx t) {
  for (int i = 0; i < 3; ++i) t = t / (1 + SquareRoot(1 + t * t));
  const Approx t2 = t * t;
  Approx power = t, sum = t;
  const Approx bound = boost::multiprecision::ldexp(Approx(1), -100);
  for (int k = 1;; ++k) {
    power *= -t2;
    const Approx term = power / (2 * k + 1);
    sum += term;
    if (boost::multiprecision::abs(term) < bound * sum) break;
  }
  return boost::multiprecision::ldexp(sum, 3);
}

const Approx& QuarterPi() {
  static const Approx quarter_pi = ArctanOfFraction(Approx(1));
  return quarter_pi;
}

}  // namespace

double DirectionDegrees(const Surd& tan, bool backwards) {
  const int sign = tan.Sign();
  if (sign == 0) return backwards ? 180.0 : 0.0;
  Approx t = ApproxOf(tan);
  if (sign < 0) t = -t;
  // arctan t = π/2 − arctan(1/t) above 1; the angle in units of π/4, then in degrees.
  Approx quarters = t > 1 ? Approx(2 - ArctanOfFraction(1 / t) / QuarterPi())
                          : Approx(ArctanOfFraction(t) / QuarterPi());
  if (sign < 0) quarters = -quarters;
  if (backwards) quarters += sign > 0 ? -4 : 4;
  return NearestDouble(quarters * 45);
}

}  // namespace conic::exact
