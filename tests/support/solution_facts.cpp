#include "support/solution_facts.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace conic::solve::testing {

namespace {

using exact::Syntax;

std::string T(const Root& r) { return r.Print(Syntax::Text); }

struct Report {
  std::ostringstream out;
  void Expect(bool ok, const std::string& what) {
    if (!ok) out << what << "\n";
  }
  void Equal(const Root& x, const Root& y, const std::string& what) {
    if (!SameValue(x, y)) out << what << ": " << T(x) << " != " << T(y) << "\n";
  }
};

// The canonical left-hand side minus its right-hand side as αX² + γY² + 2δX + φ, read off the
// documented textbook form of each kind.
struct Canonical {
  Root alpha, gamma, delta, phi;
};

Canonical CanonicalPolynomial(const Solution& s) {
  const Root a2 = s.a2, b2 = s.b2;
  switch (s.kind) {
    case Kind::Ellipse:
      return {Root(1) / a2, Root(1) / b2, 0, -1};
    case Kind::ImaginaryEllipse:
      return {Root(1) / a2, Root(1) / b2, 0, 1};
    case Kind::Point:
      return {Root(1) / a2, Root(1) / b2, 0, 0};
    case Kind::Hyperbola:
      return {Root(1) / a2, Root(-1) / b2, 0, -1};
    case Kind::IntersectingLines:
      return {Root(1) / a2, Root(-1) / b2, 0, 0};
    case Kind::Parabola:
      return {0, 1, -*s.p, 0};
    case Kind::ParallelLines:
      return {0, 1, 0, -a2};
    case Kind::CoincidentLines:
      return {0, 1, 0, 0};
    case Kind::ImaginaryParallelLines:
      return {0, 1, 0, a2};
  }
  return {};
}

void CheckTransformBack(const Solution& s, Report& r) {
  const Coefficients& k = s.coefficients;
  const Root c = s.cos_phi, sn = s.sin_phi;
  const Canonical g = CanonicalPolynomial(s);
  const Root cc = c * c, ss = sn * sn, cs = c * sn;
  // X = c x~ + s y~, Y = -s x~ + c y~ with x~ = x - x0, y~ = y - y0.
  const Root P = g.alpha * cc + g.gamma * ss;
  const Root Q = (g.alpha - g.gamma) * cs;
  const Root R = g.alpha * ss + g.gamma * cc;
  const Root dc = g.delta * c, ds = g.delta * sn;
  const Root x0 = s.origin.x, y0 = s.origin.y;
  const Root scale = s.scale;
  r.Equal(scale * P, k.A, "transformed back: A");
  r.Equal(scale * Q, k.B, "transformed back: B");
  r.Equal(scale * R, k.C, "transformed back: C");
  r.Equal(scale * (dc - P * x0 - Q * y0), k.D, "transformed back: D");
  r.Equal(scale * (ds - Q * x0 - R * y0), k.E, "transformed back: E");
  const Root f = P * x0 * x0 + Root(2) * Q * x0 * y0 + R * y0 * y0 - Root(2) * dc * x0 -
                 Root(2) * ds * y0 + g.phi;
  r.Equal(scale * f, k.F, "transformed back: F");
}

void CheckRotation(const Solution& s, Report& r) {
  const Coefficients& k = s.coefficients;
  const Root c = s.cos_phi, sn = s.sin_phi;
  r.Equal(c * c + sn * sn, 1, "cos^2 + sin^2");
  if (s.tan_phi) r.Equal(Root(*s.tan_phi) * c, sn, "tan");
  r.Expect(s.tan_phi.has_value() == !c.IsZero(), "tan defined exactly when cos != 0");
  r.Expect(s.rotated == !(c == Root(1)), "rotated exactly when phi != 0");
  if (s.kind != Kind::Parabola) {
    r.Expect(c.Sign() > 0 || (c.IsZero() && sn == Root(1)), "cos > 0 or phi = 90");
  }
  r.Equal(s.e1.x, c, "e1.x");
  r.Equal(s.e1.y, sn, "e1.y");
  r.Equal(s.e2.x, -sn, "e2.x");
  r.Equal(s.e2.y, c, "e2.y");
  // The form in the rotated basis.
  const Root A = k.A, B = k.B, C = k.C;
  const RotatedEquation& e = s.after_rotation;
  r.Equal(A * c * c + Root(2) * B * c * sn + C * sn * sn, e.A, "rotated A");
  r.Equal((C - A) * c * sn + B * (c * c - sn * sn), e.B, "rotated B");
  r.Equal(A * sn * sn - Root(2) * B * c * sn + C * c * c, e.C, "rotated C");
  r.Equal(Root(k.D) * c + Root(k.E) * sn, e.D, "rotated D");
  r.Equal(Root(-k.D) * sn + Root(k.E) * c, e.E, "rotated E");
  r.Equal(e.F, k.F, "rotated F");
  r.Equal(e.A, s.lambda_X, "rotated A is lambda_X");
  r.Equal(e.C, s.lambda_Y, "rotated C is lambda_Y");
  // The eigenvalues are the roots of the characteristic equation.
  for (const Surd& l : {s.lambda1, s.lambda2}) {
    r.Expect((l * l - Surd(s.I1) * l + Surd(s.I2)).IsZero(), "characteristic root");
  }
  r.Expect(s.lambda1 >= s.lambda2, "lambda1 >= lambda2");
  // O′ in the rotated frame.
  const Root x0 = s.origin.x, y0 = s.origin.y;
  r.Expect(s.origin.x.IsRational() && s.origin.y.IsRational(), "O′ rational");
  r.Equal(x0 * c + y0 * sn, s.origin_rotated.x, "x'0");
  r.Equal(Root(-1) * x0 * sn + y0 * c, s.origin_rotated.y, "y'0");
}

void CheckCanonicalForm(const Solution& s, Report& r) {
  switch (s.kind) {
    case Kind::Ellipse:
    case Kind::ImaginaryEllipse:
    case Kind::Point:
      r.Expect(s.b2.Sign() > 0 && s.a2 >= s.b2, "a2 >= b2 > 0");
      break;
    case Kind::Hyperbola:
    case Kind::IntersectingLines:
      r.Expect(s.a2.Sign() > 0 && s.b2.Sign() > 0, "a2, b2 > 0");
      break;
    case Kind::Parabola:
      r.Expect(s.p && s.p->Sign() > 0, "p > 0");
      break;
    case Kind::ParallelLines:
    case Kind::ImaginaryParallelLines:
      r.Expect(s.a2.Sign() > 0, "a2 > 0");
      break;
    case Kind::CoincidentLines:
      break;
  }
  r.Expect(s.scale != 0, "scale != 0");
}

// |PF|² = (eX - a)² on the curve: the identities between a, b, c, e and the directrix.
void CheckFocalIdentities(const Solution& s, Report& r) {
  if (s.kind != Kind::Ellipse && s.kind != Kind::Hyperbola) return;
  if (!s.a || !s.b || !s.c || !s.eccentricity) {
    r.Expect(false, "a, b, c, e set");
    return;
  }
  const Root a = *s.a, b = *s.b, c = *s.c, e = *s.eccentricity;
  const int side = s.kind == Kind::Ellipse ? 1 : -1;  // Y² = ±b²(1 - X²/a²)
  r.Equal(a * a, s.a2, "a^2");
  r.Equal(b * b, s.b2, "b^2");
  r.Equal(Root(1) - Root(side) * b * b / (a * a), e * e, "e^2 = 1 ∓ b^2/a^2");
  r.Equal(e * a, c, "c = ea");
  r.Equal(c * c + Root(side) * b * b, a * a, "c^2 ± b^2 = a^2");
  if (s.kind == Kind::Ellipse) {
    // The end of the minor axis is a from either focus: |PF1| + |PF2| = 2a.
    r.Equal(Root::Sqrt((c * c + b * b).AsSurd()), a, "|PF| at (0, b)");
  }
  if (s.is_circle) {
    r.Expect(s.foci.size() == 1 && s.directrices.empty() && c.IsZero(), "circle: one focus");
    return;
  }
  r.Expect(s.foci.size() == 2 && s.directrices.size() == 2, "two foci, two directrices");
  if (s.foci.size() != 2 || s.directrices.size() != 2) return;
  r.Equal(s.foci[0].canonical.x, c, "F1 = (c, 0)");
  r.Equal(s.foci[1].canonical.x, -c, "F2 = (-c, 0)");
  for (int i = 0; i < 2; ++i) {
    const Line& l = s.directrices[i].canonical;
    r.Expect(l.b.IsZero() && !l.a.IsZero(), "directrix X = const");
    // X = ±a/e
    r.Equal(Root(-1) * l.c / l.a, Root(i == 0 ? 1 : -1) * a / e, "directrix at a/e");
  }
}

// The original-frame elements are the canonical ones moved by x = x0 + X cos φ - Y sin φ,
// y = y0 + X sin φ + Y cos φ. Checked exactly where the exact types can form the products (every
// element when the discriminant is a perfect square), and always in doubles.
double D(const Root& r) { return r.ToDouble(); }

bool Near(double x, double y, double scale) {
  return std::fabs(x - y) <= 1e-9 * std::max({1.0, std::fabs(x), std::fabs(y), scale});
}

void CheckPoint(const Solution& s, const InBoth<Point>& p, const char* what, Report& r,
                FactStats& stats) {
  const double c = D(s.cos_phi), sn = D(s.sin_phi), x0 = D(s.origin.x), y0 = D(s.origin.y);
  const double X = D(p.canonical.x), Y = D(p.canonical.y);
  const double scale = std::fabs(x0) + std::fabs(y0) + std::fabs(X) + std::fabs(Y);
  r.Expect(Near(D(p.original.x), x0 + X * c - Y * sn, scale) &&
               Near(D(p.original.y), y0 + X * sn + Y * c, scale),
           std::string(what) + ": original point not the moved canonical one (doubles)");
  try {
    const Root x = s.origin.x + p.canonical.x * s.cos_phi - p.canonical.y * s.sin_phi;
    const Root y = s.origin.y + p.canonical.x * s.sin_phi + p.canonical.y * s.cos_phi;
    r.Equal(x, p.original.x, std::string(what) + ": x");
    r.Equal(y, p.original.y, std::string(what) + ": y");
    ++stats.exact;
  } catch (const std::logic_error&) {
    ++stats.inexact;
  }
}

// A canonical line αX + βY + γ = 0 and the original a·x + b·y + c = 0 are the same line: two
// points of the first, moved, lie on the second.
void CheckLine(const Solution& s, const InBoth<Line>& l, const char* what, Report& r,
               FactStats& stats) {
  const double c = D(s.cos_phi), sn = D(s.sin_phi), x0 = D(s.origin.x), y0 = D(s.origin.y);
  const double al = D(l.canonical.a), be = D(l.canonical.b), ga = D(l.canonical.c);
  const double a = D(l.original.a), b = D(l.original.b), cc = D(l.original.c);
  const double norm = std::hypot(a, b), cnorm = std::hypot(al, be);
  r.Expect(norm > 0 && cnorm > 0, std::string(what) + ": degenerate line");
  if (!(norm > 0 && cnorm > 0)) return;
  // The foot of the perpendicular from the canonical origin, and a point one unit along the line.
  const double fx = -al * ga / (cnorm * cnorm), fy = -be * ga / (cnorm * cnorm);
  for (double t : {0.0, 1.0}) {
    const double X = fx - be / cnorm * t, Y = fy + al / cnorm * t;
    const double x = x0 + X * c - Y * sn, y = y0 + X * sn + Y * c;
    // Rounding follows the largest term summed: the centre, the canonical point, the constant.
    const double scale =
        std::fabs(x0) + std::fabs(y0) + std::fabs(X) + std::fabs(Y) + std::fabs(cc) / norm;
    r.Expect(Near((a * x + b * y + cc) / norm, 0, scale),
             std::string(what) + ": moved canonical line is not the original (doubles)");
  }
  (void)stats;
}

void CheckElements(const Solution& s, Report& r, FactStats& stats) {
  if (s.centre) CheckPoint(s, *s.centre, "centre", r, stats);
  if (s.vertex) CheckPoint(s, *s.vertex, "vertex", r, stats);
  for (const auto& p : s.foci) CheckPoint(s, p, "focus", r, stats);
  for (const auto& p : s.vertices) CheckPoint(s, p, "vertex", r, stats);
  for (const auto& l : s.directrices) CheckLine(s, l, "directrix", r, stats);
  for (const auto& l : s.asymptotes) CheckLine(s, l, "asymptote", r, stats);
  for (const auto& l : s.axes) CheckLine(s, l, "axis", r, stats);
  for (const auto& l : s.lines) CheckLine(s, l, "line", r, stats);
  // The vertices lie on the curve: the canonical equation holds at their canonical coordinates.
  const Canonical g = CanonicalPolynomial(s);
  for (const auto& p : s.vertices) {
    const Root X = p.canonical.x, Y = p.canonical.y;
    r.Equal(g.alpha * X * X + g.gamma * Y * Y + Root(2) * g.delta * X + g.phi, 0,
            "vertex on the curve");
  }
  // The real lines of a degenerate curve multiply back to the entered form (up to a factor):
  // both canonical lines hold on the curve's points, so check that in the canonical frame their
  // product is the canonical polynomial.
  if (s.lines.size() == 2) {
    const Line& l1 = s.lines[0].canonical;
    const Line& l2 = s.lines[1].canonical;
    // (a1 X + b1 Y + c1)(a2 X + b2 Y + c2) ∝ αX² + γY² + φ.
    const Root xx = l1.a * l2.a, yy = l1.b * l2.b, xy = l1.a * l2.b + l1.b * l2.a;
    const Root x1 = l1.a * l2.c + l1.c * l2.a, y1 = l1.b * l2.c + l1.c * l2.b, k = l1.c * l2.c;
    r.Expect(xy.IsZero() && x1.IsZero() && y1.IsZero(), "line product has no XY, X, Y terms");
    r.Equal(xx * g.gamma, yy * g.alpha, "line product: X^2 : Y^2");
    r.Equal(k * g.gamma, yy * g.phi, "line product: 1 : Y^2");
  }
  if (s.kind == Kind::Hyperbola || s.kind == Kind::IntersectingLines) {
    // Asymptote directions are null directions of the form: along b·X - a·Y... i.e. direction
    // (-β, α) of αX + βY = 0 makes λX X² + λY Y² vanish.
    for (const auto& l : s.kind == Kind::Hyperbola ? s.asymptotes : s.lines) {
      const Root dx = -l.canonical.b, dy = l.canonical.a;
      r.Equal(Root(s.lambda_X) * dx * dx + Root(s.lambda_Y) * dy * dy, 0, "null direction");
    }
  }
}

}  // namespace

Coefficients Co(int a, int b, int c, int d, int e, int f) {
  return {Rational(a), Rational(b), Rational(c), Rational(d), Rational(e), Rational(f)};
}

std::string CheckFacts(const Solution& s, FactStats* stats) {
  Report r;
  FactStats local;
  try {
    CheckTransformBack(s, r);
    CheckRotation(s, r);
    CheckCanonicalForm(s, r);
    CheckFocalIdentities(s, r);
    CheckElements(s, r, stats ? *stats : local);
  } catch (const std::exception& error) {
    r.out << "exception: " << error.what() << "\n";
  }
  return r.out.str();
}

}  // namespace conic::solve::testing
