/*
 * Exact arithmetic on triples, for building a frame without rounding. One group of functions works
 * on surds, the other on rational matrices and points, and Of carries a point from the second to
 * the first. Nothing is shared or changed in place.
 */
#include "surface/vectors.h"

namespace conic::surface {

Surd Dot(const Vec& u, const Vec& v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; }

Vec Cross(const Vec& u, const Vec& v) {
  return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

bool IsZero(const Vec& v) { return v[0].IsZero() && v[1].IsZero() && v[2].IsZero(); }

Vec Times(const Surd& k, const Vec& v) { return {k * v[0], k * v[1], k * v[2]}; }

Vec Plus(const Vec& u, const Vec& v) { return {u[0] + v[0], u[1] + v[1], u[2] + v[2]}; }

Vec Of(const Point& p) { return {Surd(p[0]), Surd(p[1]), Surd(p[2])}; }

Vec Simplest(const Vec& v) {
  const bool rational = v[0].IsRational() && v[1].IsRational() && v[2].IsRational();
  if (!rational) {
    for (const Surd& e : v)
      if (!e.IsZero()) return Times(Surd(1) / e, v);
    return v;
  }
  // (−1/2, 1/3, 0) has l = 6, scaled numerators −3, 2, 0 and g = 1; the sign −1 then gives (3, −2,
  // 0). A zero vector would leave g = 0 as the divisor, so v must be nonzero.
  Integer l = 1, g = 0;
  for (const Surd& e : v) l = exact::lcm(l, Denominator(e.a()));
  for (const Surd& e : v) g = exact::gcd(g, Numerator(e.a() * Rational(l)));
  int sign = 1;
  for (const Surd& e : v)
    if (!e.IsZero()) {
      sign = e.Sign();
      break;
    }
  return Times(Surd(Rational(l * sign) / Rational(g)), v);
}

Point Apply(const Matrix& m, const Point& v) {
  Point r;
  for (int i = 0; i < 3; ++i) r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
  return r;
}

Rational Determinant(const Matrix& m) {
  return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
         m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// Cramer's rule: x[j] is the determinant of m with column j replaced by rhs, over det, which must
// not be zero.
Point SolveLinear(const Matrix& m, const Point& rhs) {
  const Rational det = Determinant(m);
  Point x;
  for (int j = 0; j < 3; ++j) {
    Matrix c = m;
    for (int i = 0; i < 3; ++i) c[i][j] = rhs[i];
    x[j] = Determinant(c) / det;
  }
  return x;
}

}  // namespace conic::surface
