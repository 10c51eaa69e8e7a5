#include "exact/number.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "exact/approx.h"
#include "exact/big_integer.h"
#include "exact/print_terms.h"

namespace conic::exact {

std::optional<uint64_t> AsUint64(const Integer& n) {
  if (n.Sign() < 0) return std::nullopt;
  if (n.IsSmall()) return static_cast<uint64_t>(n.Small());
  const BoostInt& big = n.Big()->value;
  if (big > UINT64_MAX) return std::nullopt;
  return big.convert_to<uint64_t>();
}

std::string Rational::Print(Syntax syntax) const {
  Terms terms;
  if (!IsZero()) terms.push_back({num_});
  return PrintTerms(terms, den_, syntax);
}

Approx ApproxOf(const Integer& n) {
  // A machine word converts exactly: 64 bits fit in the 96 of the significand.
  if (n.IsSmall()) return Approx(n.Small());
  // Limb by limb: the exact scaling by 2^bits and the conversion of one limb are all it takes.
  constexpr int kBits = sizeof(boost::multiprecision::limb_type) * 8;
  const auto& backend = n.Big()->value.backend();
  Approx x = 0;
  for (unsigned i = backend.size(); i-- > 0;) {
    x = boost::multiprecision::ldexp(x, kBits) + Approx(backend.limbs()[i]);
  }
  return n.Sign() < 0 ? Approx(-x) : x;
}

Approx ApproxOf(const Rational& r) {
  const Integer d = Denominator(r);
  return d == 1 ? ApproxOf(Numerator(r)) : Approx(ApproxOf(Numerator(r)) / ApproxOf(d));
}

double NearestDouble(const Approx& x) { return x.convert_to<double>(); }

Approx SquareRoot(const Approx& x) {
  // A double's root refined by one Newton step has about 106 correct bits, more than the 96
  // kept; Boost's own square root digit by digit costs several times as much. The double root
  // is the IEEE-754 operation, correctly rounded on every platform, so the result is the same.
  const double estimate = NearestDouble(x);
  if (!(estimate > 0) || !std::isfinite(estimate) || !std::isnormal(estimate)) {
    return boost::multiprecision::sqrt(x);
  }
  const Approx y0(std::sqrt(estimate));
  return (y0 + x / y0) / 2;
}

}  // namespace conic::exact
