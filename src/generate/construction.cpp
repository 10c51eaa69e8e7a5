#include "generate/construction.h"

#include <cassert>

namespace conic::generate {

Canonical CanonicalOf(Kind kind, const Rational& a_squared, const Rational& b_squared,
                      const Rational& p_r) {
  switch (kind) {
    case Kind::Ellipse:
      return {1 / a_squared, 1 / b_squared, 0, -1};
    case Kind::Hyperbola:
      return {1 / a_squared, -1 / b_squared, 0, -1};
    case Kind::Parabola:  // Y² = 2pX
      return {0, 1, -p_r, 0};
    case Kind::Point:
      return {1 / a_squared, 1 / b_squared, 0, 0};
    case Kind::IntersectingLines:
      return {1 / a_squared, -1 / b_squared, 0, 0};
    case Kind::ParallelLines:  // Y² = a²
      return {0, 1, 0, -a_squared};
    case Kind::CoincidentLines:
      return {0, 1, 0, 0};
    case Kind::ImaginaryEllipse:
      return {1 / a_squared, 1 / b_squared, 0, 1};
    case Kind::ImaginaryParallelLines:  // Y² = −a²
      return {0, 1, 0, a_squared};
  }
  assert(false && "a kind without a canonical equation");
  return {};
}

namespace {

// The six coefficients of x², xy, y², x, y and 1, rational, in the order of solve::OfTerms.
std::array<Rational, 6> Terms(const Construction& c) {
  const Canonical& e = c.canonical;
  const long m = c.rotation.m, n = c.rotation.n, r2 = c.rotation.r_squared();
  // r·X = a1 x + b1 y + c1 and r·Y = a2 x + b2 y + c2.
  const Rational a1 = m, b1 = n, c1 = -(m * c.x0 + n * c.y0);
  const Rational a2 = -n, b2 = m, c2 = n * c.x0 - m * c.y0;
  const Rational q1 = e.lambda1 / r2, q2 = e.lambda2 / r2;
  const Rational h = 2 * e.g_r / r2;  // 2g/r, the factor of r·X in the linear term
  return {
      q1 * a1 * a1 + q2 * a2 * a2,
      2 * (q1 * a1 * b1 + q2 * a2 * b2),
      q1 * b1 * b1 + q2 * b2 * b2,
      2 * (q1 * a1 * c1 + q2 * a2 * c2) + h * a1,
      2 * (q1 * b1 * c1 + q2 * b2 * c2) + h * b1,
      q1 * c1 * c1 + q2 * c2 * c2 + h * c1 + e.k,
  };
}

// The smallest integer multiple of the values with no common factor, the first non-zero one
// positive.
template <size_t N>
std::array<Integer, N> Primitive(const std::array<Rational, N>& q) {
  Integer lcm = 1;
  for (const Rational& v : q) lcm = exact::lcm(lcm, Denominator(v));
  std::array<Integer, N> out;
  Integer gcd = 0;
  for (size_t i = 0; i < N; ++i) {
    out[i] = Numerator(q[i]) * (lcm / Denominator(q[i]));
    gcd = exact::gcd(gcd, out[i]);
  }
  assert(gcd != 0 && "an equation without a single non-zero coefficient");
  for (Integer& v : out) v /= gcd;
  for (const Integer& v : out) {
    if (v == 0) continue;
    if (v < 0)
      for (Integer& w : out) w = -w;
    break;
  }
  return out;
}

}  // namespace

exact::Surd Construction::P() const {
  const long r2 = rotation.r_squared();
  return exact::Surd(p_r) * exact::Surd::Sqrt(r2) / exact::Surd(Rational(r2));
}

std::optional<solve::Coefficients> Expand(const Construction& c, long bound) {
  const std::array<Integer, 6> t = Primitive(Terms(c));
  for (const Integer& v : t)
    if (abs(v) > bound) return std::nullopt;
  return solve::OfTerms(t[0], t[1], t[2], t[3], t[4], t[5]);
}

QuadraticPart QuadraticPartOf(const Construction& c) {
  const std::array<Rational, 6> q = Terms(c);
  QuadraticPart part{Primitive(std::array<Rational, 3>{q[0], q[1], q[2]}), 0};
  for (int i = 0; i < 3; ++i) {
    if (q[i] == 0) continue;
    part.scale = Rational(part.form[i]) / q[i];
    break;
  }
  return part;
}

}  // namespace conic::generate
