#include "exact/surd.h"

#include <stdexcept>
#include <vector>

#include "exact/approx.h"
#include "exact/print_terms.h"
#include "exact/square_split.h"

namespace conic::exact {

namespace {

Integer Lcm(const Integer& x, const Integer& y) { return Quotient(x, Gcd(x, y)) * y; }

// The terms of (a + b√d)/c.
std::vector<Term> TermsOf(const Surd& s, Syntax syntax, Integer* denominator) {
  *denominator = s.den();
  std::vector<Term> terms;
  if (!s.num_a().is_zero()) terms.push_back({s.num_a(), ""});
  if (!s.num_b().is_zero()) terms.push_back({s.num_b(), RadicalOf(s.d(), syntax)});
  return terms;
}

}  // namespace

Surd Surd::Parts(Integer a, Integer b, Integer c, Integer d) {
  if (c.sign() < 0) {
    a = -a;
    b = -b;
    c = -c;
  }
  if (b.is_zero()) {
    d = 1;
  } else if (d == 1) {
    a += b;
    b = 0;
  }
  Integer g = c == 1 ? Integer(1) : Gcd(a, c);
  if (g != 1 && !b.is_zero()) g = Gcd(g, b);
  if (g != 1) {
    a = Quotient(a, g);
    b = Quotient(b, g);
    c = Quotient(c, g);
  }
  Surd s;
  s.a_ = std::move(a);
  s.b_ = std::move(b);
  s.c_ = std::move(c);
  s.d_ = std::move(d);
  return s;
}

Surd::Surd(const Rational& r) : a_(Numerator(r)), c_(Denominator(r)) {}

Surd::Surd(const Rational& a, const Rational& b, const Integer& d) {
  if (d < 1) throw std::logic_error("a surd needs d >= 1");
  const Integer da = Denominator(a), db = Denominator(b);
  const Integer c = Lcm(da, db);
  *this = Parts(Numerator(a) * (c / da), Numerator(b) * (c / db), c, d);
}

// Boost's rational division reduces by gcds even over 1; most surds here are integral.
Rational Surd::a() const {
  return c_ == 1 || a_.is_zero() ? Rational(a_) : Rational(a_) / Rational(c_);
}
Rational Surd::b() const {
  return c_ == 1 || b_.is_zero() ? Rational(b_) : Rational(b_) / Rational(c_);
}
Rational Surd::Norm() const { return Rational(NormNumerator()) / Rational(c_ * c_); }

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
  return NormNumerator().sign() > 0 ? sa : sb;
}

// Integer parts over the product of the denominators, reduced once at the end.
Surd operator+(const Surd& x, const Surd& y) {
  const Integer d = CommonField(x, y);
  if (x.c_ == y.c_) return Surd::Parts(x.a_ + y.a_, x.b_ + y.b_, x.c_, d);
  return Surd::Parts(x.a_ * y.c_ + y.a_ * x.c_, x.b_ * y.c_ + y.b_ * x.c_, x.c_ * y.c_, d);
}

Surd operator-(const Surd& x, const Surd& y) { return x + (-y); }

Surd operator*(const Surd& x, const Surd& y) {
  const Integer d = CommonField(x, y);
  if (x.IsRational()) return Surd::Parts(x.a_ * y.a_, x.a_ * y.b_, x.c_ * y.c_, d);
  if (y.IsRational()) return Surd::Parts(x.a_ * y.a_, x.b_ * y.a_, x.c_ * y.c_, d);
  return Surd::Parts(x.a_ * y.a_ + x.b_ * y.b_ * d, x.a_ * y.b_ + x.b_ * y.a_, x.c_ * y.c_, d);
}

Surd operator/(const Surd& x, const Surd& y) {
  if (y.IsZero()) throw std::logic_error("division of a surd by zero");
  // 1/((a + b√d)/c) = c(a - b√d)/(a² - b²d)
  const Surd inverse = Surd::Parts(y.c_ * y.a_, -(y.c_ * y.b_), y.NormNumerator(), y.d_);
  return x * inverse;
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
  // Division by 1 is exact, so skipping it changes no bit.
  const bool whole = s.den() == 1;
  const auto over_c = [&](const Approx& x) { return whole ? x : Approx(x / ApproxOf(s.den())); };
  if (s.IsRational()) return over_c(ApproxOf(s.num_a()));
  // One solution has one d: its root is worked out once.
  thread_local Integer cached_d = 0;
  thread_local Approx cached_root;
  if (s.d() != cached_d) {
    cached_root = SquareRoot(ApproxOf(s.d()));
    cached_d = s.d();
  }
  const Approx& root = cached_root;
  if (s.num_a().sign() * s.num_b().sign() >= 0) {
    return over_c(ApproxOf(s.num_a()) + ApproxOf(s.num_b()) * root);
  }
  // a + b√d with opposite signs cancels; (a^2 - b^2 d)/(a - b√d) does not.
  return over_c(ApproxOf(s.NormNumerator()) / (ApproxOf(s.num_a()) - ApproxOf(s.num_b()) * root));
}

}  // namespace conic::exact
