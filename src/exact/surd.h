// Surd: an element a + b*sqrt(d) of the field Q(sqrt d), d a squarefree integer > 1 (d = 1 for a
// plain rational, with b = 0). Two surds combine only over the same d, or when one is rational.
#pragma once

#include <string>

#include "exact/number.h"

namespace conic::exact {

class Surd {
 public:
  Surd() = default;
  Surd(const Surd&) = default;
  Surd(Surd&&) noexcept = default;
  Surd& operator=(const Surd&) = default;
  Surd& operator=(Surd&&) noexcept = default;
  // Four checks for heap parts: cheaper inline than as a call, which the compiler would
  // otherwise make of it in the larger functions.
  [[gnu::always_inline]] ~Surd() {}
  Surd(int n) : a_(n) {}    // NOLINT: integers and rationals are surds
  Surd(const Rational& r);  // NOLINT
  // a + b*sqrt(d); d must be a squarefree integer >= 1.
  Surd(const Rational& a, const Rational& b, const Integer& d);

  // a + b√d for integers a, b with b ≠ 0 and d a squarefree integer > 1: the normal form as it
  // stands, with nothing to reduce.
  static Surd Integral(Integer a, Integer b, const Integer& d) {
    return Same(std::move(a), std::move(b), 1, d);
  }
  // sqrt(r) for r >= 0, square factors taken out.
  static Surd Sqrt(const Rational& r);

  Rational a() const;
  Rational b() const;
  const Integer& d() const { return d_; }
  // The value is (num_a + num_b √d)/den with gcd(num_a, num_b, den) = 1 and den > 0: the form
  // the arithmetic works in, since integer products need none of the gcds of rational ones.
  const Integer& num_a() const { return a_; }
  const Integer& num_b() const { return b_; }
  const Integer& den() const { return c_; }
  bool IsRational() const { return b_.IsZero(); }
  bool IsZero() const { return a_.IsZero() && b_.IsZero(); }
  int Sign() const;
  Surd Conjugate() const { return Same(a_, -b_, c_, d_); }
  Rational Norm() const;  // (a+b√d)(a-b√d)
  // Norm() times the squared denominator: an integer with the sign of the norm, and a perfect
  // square exactly when the norm is the square of a rational.
  Integer NormNumerator() const { return a_ * a_ - b_ * b_ * d_; }

  Surd operator-() const { return Same(-a_, -b_, c_, d_); }
  // *this = -*this, in place: the normal form only changes its signs.
  void Negate() {
    a_ = -a_;
    b_ = -b_;
  }
  friend Surd operator+(const Surd& x, const Surd& y);
  friend Surd operator-(const Surd& x, const Surd& y);
  friend Surd operator*(const Surd& x, const Surd& y);
  friend Surd operator/(const Surd& x, const Surd& y);
  Surd& operator+=(const Surd& y) { return *this = *this + y; }
  Surd& operator-=(const Surd& y) { return *this = *this - y; }
  Surd& operator*=(const Surd& y) { return *this = *this * y; }
  Surd& operator/=(const Surd& y) { return *this = *this / y; }
  friend bool operator==(const Surd& x, const Surd& y) {
    return x.a_ == y.a_ && x.b_ == y.b_ && x.c_ == y.c_ && x.d_ == y.d_;
  }
  friend bool operator<(const Surd& x, const Surd& y) { return (x - y).Sign() < 0; }
  friend bool operator>(const Surd& x, const Surd& y) { return (x - y).Sign() > 0; }
  friend bool operator<=(const Surd& x, const Surd& y) { return (x - y).Sign() <= 0; }
  friend bool operator>=(const Surd& x, const Surd& y) { return (x - y).Sign() >= 0; }

  std::string Print(Syntax syntax) const;
  // The same, appended to `out`.
  void Print(std::string& out, Syntax syntax) const;
  // Print, in parentheses unless it reads as one factor (a non-negative integer or k√d).
  std::string PrintGrouped(Syntax syntax) const;
  double ToDouble() const;

 private:
  // (a + b√d)/c brought to the normal form.
  static Surd Parts(Integer a, Integer b, Integer c, Integer d);
  void Normalize();
  // (a + b√d)/c already in the normal form.
  static Surd Same(Integer a, Integer b, Integer c, const Integer& d) {
    Surd s;
    s.a_ = std::move(a);
    s.b_ = std::move(b);
    s.c_ = std::move(c);
    if (!s.b_.IsZero()) s.d_ = d;
    return s;
  }
  Surd TimesInteger(const Integer& k) const;

  Integer a_;
  Integer b_;
  Integer c_ = 1;
  Integer d_ = 1;
};

// The common d of two surds, or 1 when both are rational; throws std::logic_error when they
// lie in different fields.
const Integer& CommonField(const Surd& x, const Surd& y);

}  // namespace conic::exact
