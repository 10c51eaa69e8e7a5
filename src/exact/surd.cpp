#include "exact/surd.h"

#include <stdexcept>
#include <vector>

#include "exact/approx.h"
#include "exact/print_terms.h"
#include "exact/square_split.h"

namespace conic::exact {

namespace {

// The terms of (a + b√d)/c.
Terms TermsOf(const Surd& s, Integer* denominator) {
  *denominator = s.den();
  Terms terms;
  if (!s.num_a().IsZero()) terms.push_back({s.num_a()});
  if (!s.num_b().IsZero()) terms.push_back({s.num_b(), {}, s.d()});
  return terms;
}

}  // namespace

void Surd::Normalize() {
  if (c_.Sign() < 0) {
    a_ = -a_;
    b_ = -b_;
    c_ = -c_;
  }
  if (b_.IsZero()) {
    if (!(d_ == 1)) d_ = 1;
  } else if (d_ == 1) {
    a_ += b_;
    b_ = 0;
  }
  if (c_ == 1) return;
  Integer g = gcd(a_, c_);
  if (g == 1) return;
  if (!b_.IsZero()) {
    g = gcd(g, b_);
    if (g == 1) return;
  }
  a_ /= g;
  b_ /= g;
  c_ /= g;
}

Surd Surd::Parts(Integer a, Integer b, Integer c, Integer d) {
  Surd s;
  s.a_ = std::move(a);
  s.b_ = std::move(b);
  s.c_ = std::move(c);
  s.d_ = std::move(d);
  s.Normalize();
  return s;
}

Surd::Surd(const Rational& r) : a_(Numerator(r)), c_(Denominator(r)) {}

Surd::Surd(const Rational& a, const Rational& b, const Integer& d) {
  if (d < 1) throw std::logic_error("a surd needs d >= 1");
  if (a.IsInteger() && b.IsInteger()) {
    // Integer parts are over 1 already: no common denominator to find, nothing to reduce.
    a_ = Numerator(a);
    b_ = Numerator(b);
    d_ = d;
    Normalize();
    return;
  }
  const Integer da = Denominator(a), db = Denominator(b);
  const Integer c = lcm(da, db);
  *this = Parts(Numerator(a) * (c / da), Numerator(b) * (c / db), c, d);
}

// Boost's rational division reduces by gcds even over 1; most surds here are integral.
Rational Surd::a() const {
  return c_ == 1 || a_.IsZero() ? Rational(a_) : Rational(a_) / Rational(c_);
}
Rational Surd::b() const {
  return c_ == 1 || b_.IsZero() ? Rational(b_) : Rational(b_) / Rational(c_);
}
Rational Surd::Norm() const { return Rational(NormNumerator()) / Rational(c_ * c_); }

Surd Surd::Sqrt(const Rational& r) {
  const RationalRoot root = SqrtOfRational(r);
  if (root.kernel == 1) return Surd(root.factor);
  return Surd(0, root.factor, root.kernel);
}

const Integer& CommonField(const Surd& x, const Surd& y) {
  if (x.IsRational()) return y.d();
  if (y.IsRational() || x.d() == y.d()) return x.d();
  throw std::logic_error("surds of different fields combined");
}

int Surd::Sign() const {
  const int sa = a_.Sign(), sb = b_.Sign();
  if (sb == 0) return sa;
  if (sa == 0 || sa == sb) return sb;
  // Opposite signs: the larger of a^2 and b^2 d wins (they are never equal, d being squarefree).
  return NormNumerator().Sign() > 0 ? sa : sb;
}

// Integer parts over the product of the denominators, reduced once at the end.
Surd operator+(const Surd& x, const Surd& y) {
  Surd s;
  s.d_ = CommonField(x, y);
  if (x.c_ == y.c_) {
    s.a_ = x.a_ + y.a_;
    s.b_ = x.b_ + y.b_;
    s.c_ = x.c_;
  } else {
    s.a_ = x.a_ * y.c_ + y.a_ * x.c_;
    s.b_ = x.b_ * y.c_ + y.b_ * x.c_;
    s.c_ = x.c_ * y.c_;
  }
  s.Normalize();
  return s;
}

Surd operator-(const Surd& x, const Surd& y) {
  Surd s;
  s.d_ = CommonField(x, y);
  if (x.c_ == y.c_) {
    s.a_ = x.a_ - y.a_;
    s.b_ = x.b_ - y.b_;
    s.c_ = x.c_;
  } else {
    s.a_ = x.a_ * y.c_ - y.a_ * x.c_;
    s.b_ = x.b_ * y.c_ - y.b_ * x.c_;
    s.c_ = x.c_ * y.c_;
  }
  s.Normalize();
  return s;
}

namespace {

bool IsWhole(const Surd& s) { return s.IsRational() && s.den() == 1; }

}  // namespace

// x·k for an integer k: with g = gcd(k, c), (k/g)(a + b√d)/(c/g) is already in lowest terms,
// since a prime of c/g that divided both parts would divide a, b and c.
Surd Surd::TimesInteger(const Integer& k) const {
  if (k.IsZero()) return 0;
  if (k == 1) return *this;
  if (k == -1) return -*this;
  const Integer g = c_ == 1 ? Integer(1) : gcd(k, c_);
  if (g == 1) return Same(a_ * k, b_ * k, c_, d_);
  const Integer m = k / g;
  return Same(a_ * m, b_ * m, c_ / g, d_);
}

Surd operator*(const Surd& x, const Surd& y) {
  if (IsWhole(y)) return x.TimesInteger(y.a_);
  if (IsWhole(x)) return y.TimesInteger(x.a_);
  Surd s;
  s.d_ = CommonField(x, y);
  if (x.IsRational()) {
    s.a_ = x.a_ * y.a_;
    s.b_ = x.a_ * y.b_;
  } else if (y.IsRational()) {
    s.a_ = x.a_ * y.a_;
    s.b_ = x.b_ * y.a_;
  } else {
    s.a_ = x.a_ * y.a_ + x.b_ * y.b_ * s.d_;
    s.b_ = x.a_ * y.b_ + x.b_ * y.a_;
  }
  s.c_ = x.c_ * y.c_;
  s.Normalize();
  return s;
}

Surd operator/(const Surd& x, const Surd& y) {
  if (y.IsZero()) throw std::logic_error("division of a surd by zero");
  // 1/(a/c) = c/a, in lowest terms already.
  if (y.IsRational()) return x * Surd::Same(y.a_.Sign() < 0 ? -y.c_ : y.c_, 0, abs(y.a_), 1);
  // 1/((a + b√d)/c) = c(a - b√d)/(a² - b²d)
  const Surd inverse = Surd::Parts(y.c_ * y.a_, -(y.c_ * y.b_), y.NormNumerator(), y.d_);
  return x * inverse;
}

std::string Surd::Print(Syntax syntax) const {
  std::string out;
  Print(out, syntax);
  return out;
}

void Surd::Print(std::string& out, Syntax syntax) const {
  if (a_.IsSmall() && b_.IsSmall() && c_.IsSmall() && d_.IsSmall()) {
    return AppendSmallSurd(out, {a_.Small(), b_.Small(), c_.Small(), d_.Small()}, syntax);
  }
  AppendGeneral(out, *this, syntax);
}

void AppendGeneral(std::string& out, const Surd& s, Syntax syntax, bool grouped) {
  Integer denominator;
  const Terms terms = TermsOf(s, &denominator);
  if (grouped) {
    out += Grouped(PrintTerms(terms, denominator, syntax), IsOneFactor(terms, denominator));
  } else {
    AppendTerms(out, terms, denominator, syntax);
  }
}

std::string Surd::PrintGrouped(Syntax syntax) const {
  std::string out;
  if (a_.IsSmall() && b_.IsSmall() && c_.IsSmall() && d_.IsSmall()) {
    AppendSmallSurd(out, {a_.Small(), b_.Small(), c_.Small(), d_.Small()}, syntax, true);
  } else {
    AppendGeneral(out, *this, syntax, true);
  }
  return out;
}

Approx ApproxOf(const Surd& s) {
  // Division by 1 is exact, so skipping it changes no bit.
  const bool whole = s.den() == 1;
  const auto over_c = [&](const Approx& x) { return whole ? x : Approx(x / ApproxOf(s.den())); };
  if (s.IsRational()) return over_c(ApproxOf(s.num_a()));
  const Approx root = SquareRoot(ApproxOf(s.d()));
  if (s.num_a().Sign() * s.num_b().Sign() >= 0) {
    return over_c(ApproxOf(s.num_a()) + ApproxOf(s.num_b()) * root);
  }
  // a + b√d with opposite signs cancels; (a^2 - b^2 d)/(a - b√d) does not.
  return over_c(ApproxOf(s.NormNumerator()) / (ApproxOf(s.num_a()) - ApproxOf(s.num_b()) * root));
}

}  // namespace conic::exact
