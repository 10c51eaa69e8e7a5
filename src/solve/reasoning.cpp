#include "solve/reasoning.h"

#include <stdexcept>

#include "exact/angle.h"

namespace conic::solve {

namespace {

double PhiDegrees(const Solution& s) {
  if (!s.rotated) return 0;
  if (!s.tan_phi) return s.sin_phi.Sign() > 0 ? 90 : -90;
  return exact::DirectionDegrees(*s.tan_phi, s.cos_phi.Sign() < 0);
}

void CompleteSquares(const Solution& s, Reasoning& r) {
  const Root& x0 = s.origin_rotated.x;
  const Root& y0 = s.origin_rotated.y;
  const RotatedEquation& e = s.after_rotation;
  // x′₀ = −D′/λ_X and y′₀ = −E′/λ_Y, so the coefficients in the brackets are −2x′₀ and −2y′₀.
  r.y_linear = Root(-2) * y0;
  r.y_square = s.lambda_Y.IsZero() ? Root(0) : Root(s.lambda_Y * y0.Square());
  if (s.sign_I2 != 0) {
    r.x_linear = Root(-2) * x0;
    r.x_square = Root(s.lambda_X * x0.Square());
  }
  r.rest = e.F - r.y_square;
  r.squares = true;
}

// The value of each term of Ax² + 2Bxy + Cy² + 2Dx + 2Ey + F at (x, y).
Substitution OnCurve(const Coefficients& k, const Rational& x, const Rational& y) {
  Substitution sub;
  sub.terms = {k.A * x * x, 2 * k.B * x * y, k.C * y * y, 2 * k.D * x, 2 * k.E * y, k.F};
  for (const Rational& t : sub.terms) sub.total += t;
  return sub;
}

Substitution Linear(const Rational& a, const Rational& b, const Rational& c, const Rational& x,
                    const Rational& y) {
  Substitution sub;
  sub.terms = {a * x, b * y, c};
  sub.total = sub.terms[0] + sub.terms[1] + sub.terms[2];
  return sub;
}

// factor with the entered left-hand side = factor · l₁ · l₂, when both lines are rational.
std::optional<Rational> Factor(const Solution& s) {
  if (s.lines.empty()) return std::nullopt;
  const Line& l1 = s.lines.front().original;
  const Line& l2 = s.lines.back().original;
  for (const Line* l : {&l1, &l2})
    if (!l->a.IsRational() || !l->b.IsRational() || !l->c.IsRational()) return std::nullopt;
  const Rational a1 = l1.a.AsSurd().a(), b1 = l1.b.AsSurd().a();
  const Rational a2 = l2.a.AsSurd().a(), b2 = l2.b.AsSurd().a();
  const Coefficients& k = s.coefficients;
  // The quadratic part of the product is a1a2 x² + (a1b2 + a2b1) xy + b1b2 y².
  if (a1 * a2 != 0) return k.A / (a1 * a2);
  if (a1 * b2 + a2 * b1 != 0) return 2 * k.B / (a1 * b2 + a2 * b1);
  return k.C / (b1 * b2);
}

}  // namespace

Reasoning Explain(const Solution& s) {
  Reasoning r;
  r.lambda_X_index = s.lambda_X == s.lambda1 ? 1 : 2;
  if (s.sign_I2 != 0) r.free_term = s.I3 / s.I2;
  const Coefficients& k = s.coefficients;
  if (k.B != 0) {
    r.a_minus_lambda_X = Surd(k.A) - s.lambda_X;
    r.cot_2phi = (k.A - k.C) / (2 * k.B);
  }
  r.phi_degrees = PhiDegrees(s);
  try {
    CompleteSquares(s, r);
  } catch (const std::logic_error&) {
    // A square the number types do not form as one radical: the written steps go without it.
    r.squares = false;
  }
  const Rational x0 = s.origin.x.AsSurd().a(), y0 = s.origin.y.AsSurd().a();
  r.check_on_curve =
      s.kind == Kind::Parabola || s.kind == Kind::Point || s.kind == Kind::CoincidentLines;
  if (r.check_on_curve) {
    r.check.push_back(OnCurve(k, x0, y0));
  } else {
    r.check.push_back(Linear(k.A, k.B, k.D, x0, y0));
    r.check.push_back(Linear(k.B, k.C, k.E, x0, y0));
  }
  r.factor = Factor(s);
  return r;
}

}  // namespace conic::solve
