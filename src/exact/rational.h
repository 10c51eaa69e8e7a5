// Rational: n/d in lowest terms with d > 0, of two Integers. Sums and products reduce by the gcds
// of the smaller parts (of the denominators, and of each numerator with the other's denominator),
// so the intermediate values stay as small as the result allows; integers skip all of it.
#pragma once

#include <compare>
#include <concepts>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

#include "exact/integer.h"
#include "exact/syntax.h"

namespace conic::exact {

class Rational {
 public:
  Rational() = default;
  template <std::integral T>
  Rational(T n) : num_(n) {}                     // NOLINT: integers are rationals
  Rational(const Integer& n) : num_(n) {}        // NOLINT
  Rational(Integer&& n) : num_(std::move(n)) {}  // NOLINT
  // n/d reduced; d = 0 throws std::overflow_error.
  Rational(const Integer& n, const Integer& d);
  // "n" or "n/d" in decimal digits, reduced; throws std::runtime_error for anything else.
  explicit Rational(std::string_view text);
  explicit Rational(const char* text) : Rational(std::string_view(text)) {}
  explicit Rational(const std::string& text) : Rational(std::string_view(text)) {}

  friend const Integer& Numerator(const Rational& r) { return r.num_; }
  friend const Integer& Denominator(const Rational& r) { return r.den_; }
  int Sign() const { return num_.Sign(); }
  bool IsZero() const { return num_.IsZero(); }
  bool IsInteger() const { return den_.IsSmall() && den_.Small() == 1; }
  // "n" or "n/d".
  std::string str() const;
  std::string Print(Syntax syntax) const;
  // The nearest double, computed in software arithmetic only, so every platform gives the same.
  double ToDouble() const;

  friend Rational operator+(const Rational& x, const Rational& y) {
    if (x.IsInteger() && y.IsInteger()) return Rational(x.num_ + y.num_);
    return Add(x, y);
  }
  friend Rational operator-(const Rational& x, const Rational& y) {
    if (x.IsInteger() && y.IsInteger()) return Rational(x.num_ - y.num_);
    return Add(x, -y);
  }
  friend Rational operator*(const Rational& x, const Rational& y) {
    if (x.IsInteger() && y.IsInteger()) return Rational(x.num_ * y.num_);
    return Multiply(x, y);
  }
  // y = 0 throws std::overflow_error.
  friend Rational operator/(const Rational& x, const Rational& y) { return Divide(x, y); }
  Rational operator-() const { return Rational(-num_, den_, kReduced); }

  Rational& operator+=(const Rational& y) { return *this = *this + y; }
  Rational& operator-=(const Rational& y) { return *this = *this - y; }
  Rational& operator*=(const Rational& y) { return *this = *this * y; }
  Rational& operator/=(const Rational& y) { return *this = *this / y; }

  friend bool operator==(const Rational& x, const Rational& y) {
    return x.num_ == y.num_ && x.den_ == y.den_;
  }
  friend std::strong_ordering operator<=>(const Rational& x, const Rational& y) {
    if (x.den_ == y.den_) return x.num_ <=> y.num_;
    return Compare(x, y) <=> 0;
  }

 private:
  enum ReducedTag { kReduced };
  // n/d already in lowest terms with d > 0.
  Rational(Integer n, Integer d, ReducedTag) : num_(std::move(n)), den_(std::move(d)) {}

  static Rational Add(const Rational& x, const Rational& y);
  static Rational Multiply(const Rational& x, const Rational& y);
  static Rational Divide(const Rational& x, const Rational& y);
  static int Compare(const Rational& x, const Rational& y);

  Integer num_;
  Integer den_ = 1;
};

// n and d of n/d, found by qualified names too.
const Integer& Numerator(const Rational& r);
const Integer& Denominator(const Rational& r);
inline Rational abs(const Rational& r) { return r.Sign() < 0 ? -r : r; }

std::ostream& operator<<(std::ostream& out, const Rational& r);

}  // namespace conic::exact
