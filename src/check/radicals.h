// Radicals: a number of an answer as the student writes it, a sum of rational multiples of square
// roots of squarefree integers (c + c₁√k₁ + c₂√k₂ + …) in any order and with any radicals, closed
// under +, −, × and division. exact::Root adds only along one radicand, so "(√15 − √3)/2" would
// fail in it halfway although its value, √3·(√5 − 1)/2, is a Root; here the sum is kept whole and
// made a Root at the end. A value with a radical under a radical (√(2 − √2)/2) is kept as the Root
// itself and computed with Root's arithmetic, which throws std::logic_error where its radicals do
// not combine; so does a sum that grows past kMaxTerms radicals.
#pragma once

#include <map>
#include <optional>

#include "exact/root.h"

namespace conic::check {

class Radicals {
 public:
  static constexpr std::size_t kMaxTerms = 64;

  Radicals() = default;
  Radicals(int n) : Radicals(exact::Rational(n)) {}  // NOLINT: integers and rationals are radicals
  Radicals(const exact::Rational& r);                // NOLINT
  // The value of a root: its terms when its radicand is an integer, the root itself when nested.
  static Radicals Of(const exact::Root& x);

  bool IsZero() const { return terms_.empty() && !nested_; }
  // The same value as one Root, or nothing when no Root holds it: more than three radicals, or
  // three of which no two multiply into the third (√2 + √3 + √5).
  std::optional<exact::Root> ToRoot() const;

  Radicals operator-() const;
  friend Radicals operator+(const Radicals& x, const Radicals& y);
  friend Radicals operator-(const Radicals& x, const Radicals& y) { return x + (-y); }
  friend Radicals operator*(const Radicals& x, const Radicals& y);
  // Throws std::domain_error for 0.
  Radicals Inverse() const;

 private:
  static Radicals Of(const exact::Surd& s);
  // c·√k, k squarefree.
  void Add(const exact::Integer& kernel, const exact::Rational& c);
  static Radicals Nested(const exact::Root& x);
  friend Radicals Bounded(Radicals x);

  // kernel → coefficient, none zero; the kernel 1 holds the rational part.
  std::map<exact::Integer, exact::Rational> terms_;
  // Set for a nested value, which terms_ then does not hold.
  std::optional<exact::Root> nested_;
};

}  // namespace conic::check
