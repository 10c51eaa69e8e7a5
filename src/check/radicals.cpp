#include "check/radicals.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "exact/number.h"
#include "exact/square_split.h"

namespace conic::check {

using exact::Integer;
using exact::Rational;
using exact::Root;
using exact::Surd;

Radicals::Radicals(const Rational& r) {
  if (!r.IsZero()) terms_.emplace(Integer(1), r);
}

void Radicals::Add(const Integer& kernel, const Rational& c) {
  if (c.IsZero()) return;
  const auto [at, added] = terms_.try_emplace(kernel, c);
  if (!added) {
    at->second = at->second + c;
    if (at->second.IsZero()) terms_.erase(at);
  }
}

// A product's terms may cancel, so the bound holds for results only: at most kMaxTerms² terms on
// the way.
Radicals Bounded(Radicals x) {
  if (x.terms_.size() > Radicals::kMaxTerms)
    throw std::logic_error("too many radicals in one value");
  return x;
}

Radicals Radicals::Nested(const Root& x) {
  Radicals r;
  r.nested_ = x;
  return r;
}

Radicals Radicals::Of(const Surd& s) {
  Radicals r(s.a());
  if (!s.IsRational()) r.Add(s.d(), s.b());
  return r;
}

Radicals Radicals::Of(const Root& x) {
  if (x.IsSurd()) return Of(x.AsSurd());
  if (!x.u().IsRational()) return Nested(x);
  // The normal form keeps an integer radicand squarefree.
  Radicals root_of_u;
  root_of_u.Add(x.u().num_a(), 1);
  return Of(x.p()) + Of(x.q()) * root_of_u;
}

std::optional<Root> Radicals::ToRoot() const {
  if (nested_) return nested_;
  Rational rational;
  std::vector<std::pair<Integer, Rational>> radicals;
  for (const auto& [kernel, c] : terms_) {
    if (kernel == 1) {
      rational = c;
    } else {
      radicals.emplace_back(kernel, c);
    }
  }
  switch (radicals.size()) {
    case 0:
      return Root(rational);
    case 1:
      return Root(Surd(rational, radicals[0].second, radicals[0].first));
    case 2: {
      const auto& [d, b] = radicals[0];
      const auto& [u, c] = radicals[1];
      return Root::Make(Surd(rational, b, d), Surd(c), Surd(Rational(u)));
    }
    case 3: {
      // a + b√d + c√u + e√m = a + b√d + (c + (e/g)√d)·√u when √d√u = g√m, g = gcd(d, u).
      const auto& [d, b] = radicals[0];
      const auto& [u, c] = radicals[1];
      const auto& [m, e] = radicals[2];
      const Integer g = gcd(d, u);
      if (d / g * (u / g) != m) return std::nullopt;
      return Root::Make(Surd(rational, b, d), Surd(c, e / Rational(g), d), Surd(Rational(u)));
    }
    default:
      return std::nullopt;
  }
}

Radicals Radicals::operator-() const {
  if (nested_) return Nested(-*nested_);
  Radicals r = *this;
  for (auto& term : r.terms_) term.second = -term.second;
  return r;
}

namespace {

// Root arithmetic for an operand with a nested radical.
template <class Op>
Radicals OverRoots(const Radicals& x, const Radicals& y, Op op) {
  const std::optional<Root> rx = x.ToRoot(), ry = y.ToRoot();
  if (!rx || !ry) throw std::logic_error("a nested radical with radicals no root holds");
  return Radicals::Of(op(*rx, *ry));
}

}  // namespace

Radicals operator+(const Radicals& x, const Radicals& y) {
  if (x.nested_ || y.nested_)
    return OverRoots(x, y, [](const Root& a, const Root& b) { return a + b; });
  Radicals r = x;
  for (const auto& [kernel, c] : y.terms_) r.Add(kernel, c);
  return Bounded(std::move(r));
}

Radicals operator*(const Radicals& x, const Radicals& y) {
  if (x.nested_ || y.nested_)
    return OverRoots(x, y, [](const Root& a, const Root& b) { return a * b; });
  Radicals r;
  for (const auto& [k1, c1] : x.terms_) {
    for (const auto& [k2, c2] : y.terms_) {
      // √k1·√k2 = g·√((k1/g)(k2/g)), squarefree again, with g = gcd(k1, k2).
      const Integer g = gcd(k1, k2);
      r.Add(k1 / g * (k2 / g), c1 * c2 * Rational(g));
    }
  }
  return Bounded(std::move(r));
}

Radicals Radicals::Inverse() const {
  if (IsZero()) throw std::domain_error("division by zero");
  if (nested_) return Of(nested_->Inverse());
  // Rationalise the denominator one prime at a time: with the radicals of a prime p gathered,
  // D = A + B√p, and D·(A − B√p) = A² − pB² has none of p's; the product is not zero, as no
  // conjugate of a non-zero number is.
  Radicals numerator(1), denominator = *this;
  while (true) {
    Integer kernel = 1;
    for (const auto& term : denominator.terms_) {
      if (term.first != 1) kernel = term.first;
    }
    if (kernel == 1) break;
    const std::optional<uint64_t> small = exact::AsUint64(kernel);
    if (!small) throw std::logic_error("a radical too large to rationalise");
    const uint64_t p = exact::PrimeFactors(*small).front();
    Radicals conjugate = denominator;
    for (auto& [k, c] : conjugate.terms_) {
      if (k % Integer(p) == 0) c = -c;
    }
    numerator = numerator * conjugate;
    denominator = denominator * conjugate;
  }
  return numerator * Radicals(Rational(1) / denominator.terms_.at(Integer(1)));
}

}  // namespace conic::check
