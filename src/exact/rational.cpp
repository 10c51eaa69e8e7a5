#include "exact/rational.h"

#include <ostream>
#include <stdexcept>

namespace conic::exact {

namespace {

bool IsOne(const Integer& n) { return n.IsSmall() && n.Small() == 1; }

}  // namespace

Rational::Rational(const Integer& n, const Integer& d) {
  if (d.IsZero()) throw std::overflow_error("rational with a zero denominator");
  const Integer g = gcd(n, d);
  if (IsOne(g)) {
    num_ = n;
    den_ = d;
  } else {
    num_ = n / g;
    den_ = d / g;
  }
  if (den_.Sign() < 0) {
    num_ = -num_;
    den_ = -den_;
  }
}

Rational::Rational(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) {
    num_ = Integer(text);
  } else {
    *this = Rational(Integer(text.substr(0, slash)), Integer(text.substr(slash + 1)));
  }
}

std::string Rational::str() const {
  return IsInteger() ? num_.str() : num_.str() + "/" + den_.str();
}

std::ostream& operator<<(std::ostream& out, const Rational& r) { return out << r.str(); }

Rational Rational::Add(const Rational& x, const Rational& y) {
  // n + k·d is prime to d when n is.
  if (y.IsInteger()) return Rational(x.num_ + y.num_ * x.den_, x.den_, kReduced);
  if (x.IsInteger()) return Rational(y.num_ + x.num_ * y.den_, y.den_, kReduced);
  if (x.den_ == y.den_) {
    const Integer n = x.num_ + y.num_;
    const Integer g = gcd(n, x.den_);
    if (IsOne(g)) return Rational(n, x.den_, kReduced);
    return Rational(n / g, x.den_ / g, kReduced);
  }
  const Integer g = gcd(x.den_, y.den_);
  if (IsOne(g)) return Rational(x.num_ * y.den_ + y.num_ * x.den_, x.den_ * y.den_, kReduced);
  // Over lcm = x.den·(y.den/g): only a factor of g can be common to the sum and the lcm.
  const Integer xs = x.den_ / g, ys = y.den_ / g;
  const Integer t = x.num_ * ys + y.num_ * xs;
  const Integer g2 = gcd(t, g);
  if (IsOne(g2)) return Rational(t, x.den_ * ys, kReduced);
  return Rational(t / g2, xs * (y.den_ / g2), kReduced);
}

Rational Rational::Multiply(const Rational& x, const Rational& y) {
  // Each numerator is prime to its own denominator, so only the crossed pairs can share a factor.
  const Integer g1 = gcd(x.num_, y.den_), g2 = gcd(y.num_, x.den_);
  const Integer xn = IsOne(g1) ? x.num_ : x.num_ / g1, yd = IsOne(g1) ? y.den_ : y.den_ / g1;
  const Integer yn = IsOne(g2) ? y.num_ : y.num_ / g2, xd = IsOne(g2) ? x.den_ : x.den_ / g2;
  return Rational(xn * yn, xd * yd, kReduced);
}

Rational Rational::Divide(const Rational& x, const Rational& y) {
  if (y.IsZero()) throw std::overflow_error("rational division by zero");
  if (x.IsInteger() && y.IsInteger()) return Rational(x.num_, y.num_);
  // x · (y.den / y.num), the sign moved to the numerator.
  const Rational inverse =
      y.num_.Sign() < 0 ? Rational(-y.den_, -y.num_, kReduced) : Rational(y.den_, y.num_, kReduced);
  if (x.IsInteger() && inverse.IsInteger()) return Rational(x.num_ * inverse.num_);
  return Multiply(x, inverse);
}

int Rational::Compare(const Rational& x, const Rational& y) {
  const int sx = x.Sign(), sy = y.Sign();
  if (sx != sy) return sx < sy ? -1 : 1;
  const Integer &a = x.num_, &b = x.den_, &c = y.num_, &d = y.den_;
  if (a.IsSmall() && b.IsSmall() && c.IsSmall() && d.IsSmall()) {
    // Word by word the cross products fit in 128 bits.
    const __int128 left = static_cast<__int128>(a.Small()) * d.Small();
    const __int128 right = static_cast<__int128>(c.Small()) * b.Small();
    return (left > right) - (left < right);
  }
  const Integer left = a * d, right = c * b;
  return (left > right) - (left < right);
}

}  // namespace conic::exact
