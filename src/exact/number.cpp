#include "exact/number.h"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <unordered_map>
#include <vector>

#include "exact/approx.h"
#include "exact/print_terms.h"

namespace conic::exact {

Integer Gcd(const Integer& x, const Integer& y) {
  const auto &bx = x.backend(), &by = y.backend();
  if (bx.size() == 1 && by.size() == 1) return Integer(std::gcd(bx.limbs()[0], by.limbs()[0]));
  return boost::multiprecision::gcd(x, y);
}

Integer Quotient(const Integer& x, const Integer& y) {
  const auto &bx = x.backend(), &by = y.backend();
  if (bx.size() == 1 && by.size() == 1 && by.limbs()[0] != 0) {
    Integer q(bx.limbs()[0] / by.limbs()[0]);
    if ((x.sign() < 0) != (y.sign() < 0)) q = -q;
    return q;
  }
  return x / y;
}

std::optional<int64_t> AsInt64(const Integer& n) {
  const auto& b = n.backend();
  if (b.size() != 1) return std::nullopt;
  const uint64_t m = b.limbs()[0];
  if (n.sign() >= 0) {
    if (m > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<int64_t>(m);
  }
  if (m > static_cast<uint64_t>(INT64_MAX) + 1) return std::nullopt;
  return static_cast<int64_t>(0 - m);
}

int Sign(const Rational& r) { return r.sign(); }
Integer Numerator(const Rational& r) { return boost::multiprecision::numerator(r); }
Integer Denominator(const Rational& r) { return boost::multiprecision::denominator(r); }
bool IsInteger(const Rational& r) { return Denominator(r) == 1; }

std::string Print(const Rational& r, Syntax syntax) {
  std::vector<Term> terms;
  if (!r.is_zero()) terms.push_back({Numerator(r), ""});
  return PrintTerms(terms, Denominator(r), syntax);
}

Approx ApproxOf(const Integer& n) {
  // Limb by limb: the exact scaling by 2^bits and the conversion of one limb are all it takes.
  constexpr int kBits = sizeof(boost::multiprecision::limb_type) * 8;
  const auto& backend = n.backend();
  // One limb converts exactly: 64 bits fit in the 96 of the significand.
  if (backend.size() == 1) {
    const Approx x(backend.limbs()[0]);
    return n.sign() < 0 ? Approx(-x) : x;
  }
  Approx x = 0;
  for (unsigned i = backend.size(); i-- > 0;) {
    x = boost::multiprecision::ldexp(x, kBits) + Approx(backend.limbs()[i]);
  }
  return n.sign() < 0 ? Approx(-x) : x;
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
