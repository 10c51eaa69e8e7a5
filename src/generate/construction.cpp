#include "generate/construction.h"

#include <cassert>

namespace conic::generate {

namespace {

bool IsSquare(long v, long& root) {
  for (root = 0; root * root < v; ++root) {
  }
  return root * root == v;
}

}  // namespace

Canonical CanonicalOf(Kind kind, const Rational& a_squared, const Rational& b_squared,
                      const Rational& p) {
  switch (kind) {
    case Kind::Ellipse:
      return {1 / a_squared, 1 / b_squared, 0, -1};
    case Kind::Hyperbola:
      return {1 / a_squared, -1 / b_squared, 0, -1};
    case Kind::Parabola:  // Y² = 2pX
      return {0, 1, -p, 0};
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

Polynomial Expand(const Construction& c) {
  const Canonical& e = c.canonical;
  const long m = c.rotation.m, n = c.rotation.n, r2 = c.rotation.r_squared();
  // r·X = a1 x + b1 y + c1 and r·Y = a2 x + b2 y + c2.
  const Rational a1 = m, b1 = n, c1 = -(m * c.x0 + n * c.y0);
  const Rational a2 = -n, b2 = m, c2 = n * c.x0 - m * c.y0;
  const Rational q1 = e.lambda1 / r2, q2 = e.lambda2 / r2;
  Rational h = 0;  // 2g / r, the factor of r·X in the linear term
  if (e.g != 0) {
    long r = 0;
    const bool rational = IsSquare(r2, r);
    assert(rational && "a linear X term on a frame with irrational cos and sin");
    (void)rational;
    h = 2 * e.g / r;
  }
  const std::array<Rational, 6> q = {
      q1 * a1 * a1 + q2 * a2 * a2,
      2 * (q1 * a1 * b1 + q2 * a2 * b2),
      q1 * b1 * b1 + q2 * b2 * b2,
      2 * (q1 * a1 * c1 + q2 * a2 * c2) + h * a1,
      2 * (q1 * b1 * c1 + q2 * b2 * c2) + h * b1,
      q1 * c1 * c1 + q2 * c2 * c2 + h * c1 + e.k,
  };
  Integer lcm = 1;
  for (const Rational& v : q) lcm = exact::lcm(lcm, denominator(v));
  Polynomial poly;
  Integer gcd = 0;
  for (int i = 0; i < 6; ++i) {
    poly[i] = numerator(q[i]) * (lcm / denominator(q[i]));
    gcd = exact::gcd(gcd, poly[i]);
  }
  assert(gcd != 0 && "an equation without a single non-zero coefficient");
  for (Integer& v : poly) v /= gcd;
  for (const Integer& v : poly) {
    if (v == 0) continue;
    if (v < 0)
      for (Integer& w : poly) w = -w;
    break;
  }
  return poly;
}

}  // namespace conic::generate
