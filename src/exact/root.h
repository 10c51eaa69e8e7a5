// Root: a value p + q*sqrt(u) with p, q, u in one field Q(sqrt d) and u >= 0, the square root of a
// surd and what the solution builds from it. Kept in a normal form, so equal values have equal
// parts: sqrt(u) is denested where it denests (sqrt(3 + 2√2) = 1 + √2, sqrt(2 + √3) =
// √2(1 + √3)/2), rational square factors come out of it (2√2, not √8), and u is then either 0
// (q = 0: a surd, which also covers a + b√k with rational a and b), a squarefree integer k > 1
// other than d when p or q is irrational in Q(√d), or an irrational surd with integer parts.
// Squarefree as far as SplitSquare finds: beyond 64 bits k or d may keep a square factor, and a
// k that differs from d by a square, √k being a surd of Q(√d), is folded into that surd.
#pragma once

#include <string>
#include <utility>

#include "exact/surd.h"

namespace conic::exact {

class Root {
 public:
  Root() = default;
  Root(const Root&) = default;
  Root(Root&&) noexcept = default;
  Root& operator=(const Root&) = default;
  Root& operator=(Root&&) noexcept = default;
  // Twelve checks for heap parts, inline for the same reason as Surd's.
  [[gnu::always_inline]] ~Root() {}
  Root(int n) : p_(n) {}                // NOLINT: the smaller types are roots
  Root(const Rational& r) : p_(r) {}    // NOLINT
  Root(const Surd& s) : p_(s) {}        // NOLINT
  Root(Surd&& s) : p_(std::move(s)) {}  // NOLINT

  // p + q*sqrt(u), normalised. Throws std::logic_error for u < 0 or parts of different fields.
  static Root Make(const Surd& p, const Surd& q, const Surd& u);
  // Make(0, 1, u).
  static Root Sqrt(const Surd& u);

  const Surd& p() const { return p_; }
  const Surd& q() const { return q_; }
  const Surd& u() const { return u_; }
  bool IsSurd() const { return q_.IsZero(); }
  bool IsRational() const { return IsSurd() && p_.IsRational(); }
  bool IsZero() const { return IsSurd() && p_.IsZero(); }
  bool IsInteger() const { return IsRational() && p_.a().IsInteger(); }
  // The surd itself; throws std::logic_error unless IsSurd().
  const Surd& AsSurd() const;
  int Sign() const;
  // x^2 as a surd, for x = q*sqrt(u) or a surd (throws std::logic_error otherwise).
  Surd Square() const;

  Root operator-() const;
  // Sums need the same sqrt(u) or a surd on one side; products also allow two pure roots
  // q1√u1 * q2√u2 = q1q2√(u1u2), and a pure root times b√k of another field. Anything else
  // throws std::logic_error.
  friend Root operator+(const Root& x, const Root& y);
  friend Root operator-(const Root& x, const Root& y);
  friend Root operator*(const Root& x, const Root& y);
  friend Root operator/(const Root& x, const Root& y);
  Root Inverse() const;
  friend bool operator==(const Root& x, const Root& y) {
    return x.p_ == y.p_ && x.q_ == y.q_ && x.u_ == y.u_;
  }
  friend bool operator!=(const Root& x, const Root& y) { return !(x == y); }
  // Equal values. The normal form is unique for values built alike, but two radicands can differ
  // by the square of an irrational surd (√(u t²) against t√u): this decides x = y even then,
  // exactly, for any two roots over one field.
  friend bool SameValue(const Root& x, const Root& y);

  // q√u with q irrational prints as one radical, sign(q)·c·√(q²u/c²) with the square content c²
  // taken out (sin φ = -√(2 - √2)/2), so the printed radicand need not be u.
  std::string Print(Syntax syntax) const;
  // The same, appended to `out`: a printer writing many values into one buffer.
  void Print(std::string& out, Syntax syntax) const;
  // Print, in parentheses unless it reads as one factor (a non-negative integer or k√m).
  std::string PrintGrouped(Syntax syntax) const;
  double ToDouble() const;

 private:
  // p + q√u for a u already in normal form: only the folds that a new p or q can bring.
  static Root FromNormal(Surd p, Surd q, const Surd& u);
  // The d of the field Q(√d) that p, q and an irrational u lie in.
  Integer Field() const;

  Surd p_;
  Surd q_;
  Surd u_;
};

inline Root abs(const Root& x) { return x.Sign() < 0 ? -x : x; }

}  // namespace conic::exact
