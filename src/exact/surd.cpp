#include "exact/surd.h"

#include <stdexcept>
#include <vector>

#include "exact/approx.h"
#include "exact/print_terms.h"

namespace conic::exact {

namespace {

Integer Lcm(const Integer& x, const Integer& y) { return x / boost::multiprecision::gcd(x, y) * y; }

// The terms of a + b√d over their common denominator.
std::vector<Term> TermsOf(const Surd& s, Syntax syntax, Integer* denominator) {
  *denominator = Lcm(Denominator(s.a()), Denominator(s.b()));
  std::vector<Term> terms;
  if (!s.a().is_zero()) terms.push_back({Numerator(s.a() * Rational(*denominator)), ""});
  if (!s.b().is_zero()) {
    terms.push_back({Numerator(s.b() * Rational(*denominator)), RadicalOf(s.d(), syntax)});
  }
  return terms;
}

}  // namespace

Surd::Surd(const Rational& a, const Rational& b, const Integer& d) : a_(a), b_(b), d_(d) {
  if (d_ < 1) throw std::logic_error("a surd needs d >= 1");
  if (d_ == 1 && !b_.is_zero()) {
    a_ += b_;
    b_ = 0;
  }
  if (b_.is_zero()) d_ = 1;
}

Surd Surd::Sqrt(const Rational& r) {
  const RationalRoot root = SqrtOfRational(r);
  if (root.kernel == 1) return Surd(root.factor);
  return Surd(0, root.factor, root.kernel);
}

Integer CommonField(const Surd& x, const Surd& y) {
  if (x.IsRational()) return y.d();
  if (y.IsRational() || x.d() == y.d()) return x.d();
  throw std::logic_error("surds of different fields combined");
}

int Surd::Sign() const {
  const int sa = a_.sign(), sb = b_.sign();
  if (sb == 0) return sa;
  if (sa == 0 || sa == sb) return sb;
  // Opposite signs: the larger of a^2 and b^2 d wins (they are never equal, d being squarefree).
  return a_ * a_ > b_ * b_ * Rational(d_) ? sa : sb;
}

// The rational cases skip the zero parts: rational arithmetic is the cost of the whole solution.
Surd operator+(const Surd& x, const Surd& y) {
  if (y.IsRational()) return Surd(x.a_ + y.a_, x.b_, x.d_);
  if (x.IsRational()) return Surd(x.a_ + y.a_, y.b_, y.d_);
  return Surd(x.a_ + y.a_, x.b_ + y.b_, CommonField(x, y));
}

Surd operator-(const Surd& x, const Surd& y) {
  if (y.IsRational()) return Surd(x.a_ - y.a_, x.b_, x.d_);
  if (x.IsRational()) return Surd(x.a_ - y.a_, -y.b_, y.d_);
  return Surd(x.a_ - y.a_, x.b_ - y.b_, CommonField(x, y));
}

Surd operator*(const Surd& x, const Surd& y) {
  if (x.IsRational()) {
    if (y.IsRational()) return Surd(x.a_ * y.a_);
    return Surd(x.a_ * y.a_, x.a_ * y.b_, y.d_);
  }
  if (y.IsRational()) return Surd(x.a_ * y.a_, x.b_ * y.a_, x.d_);
  const Integer d = CommonField(x, y);
  return Surd(x.a_ * y.a_ + x.b_ * y.b_ * Rational(d), x.a_ * y.b_ + x.b_ * y.a_, d);
}

Surd operator/(const Surd& x, const Surd& y) {
  if (y.IsZero()) throw std::logic_error("division of a surd by zero");
  if (y.IsRational()) {
    if (x.IsRational()) return Surd(x.a_ / y.a_);
    return Surd(x.a_ / y.a_, x.b_ / y.a_, x.d_);
  }
  const Rational norm = y.Norm();
  return x * Surd(y.a_ / norm, -y.b_ / norm, y.d_);
}

std::string Surd::Print(Syntax syntax) const {
  Integer denominator;
  const std::vector<Term> terms = TermsOf(*this, syntax, &denominator);
  return PrintTerms(terms, denominator, syntax);
}

std::string Surd::PrintGrouped(Syntax syntax) const {
  Integer denominator;
  const std::vector<Term> terms = TermsOf(*this, syntax, &denominator);
  return Grouped(PrintTerms(terms, denominator, syntax), IsOneFactor(terms, denominator));
}

Approx ApproxOf(const Surd& s) {
  if (s.IsRational()) return ApproxOf(s.a());
  const Approx root = boost::multiprecision::sqrt(Approx(s.d()));
  if (s.a().sign() * s.b().sign() >= 0) return ApproxOf(s.a()) + ApproxOf(s.b()) * root;
  // a + b√d with opposite signs cancels; (a^2 - b^2 d)/(a - b√d) does not.
  return ApproxOf(s.Norm()) / (ApproxOf(s.a()) - ApproxOf(s.b()) * root);
}

double Surd::ToDouble() const { return NearestDouble(ApproxOf(*this)); }

}  // namespace conic::exact
