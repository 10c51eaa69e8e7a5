#include "support/solution_facts.h"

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
    if (!(x == y)) out << what << ": " << T(x) << " != " << T(y) << "\n";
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

}  // namespace

Coefficients Co(int a, int b, int c, int d, int e, int f) {
  return {Rational(a), Rational(b), Rational(c), Rational(d), Rational(e), Rational(f)};
}

std::string CheckFacts(const Solution& s) {
  Report r;
  try {
    CheckTransformBack(s, r);
    CheckRotation(s, r);
    CheckCanonicalForm(s, r);
    CheckFocalIdentities(s, r);
  } catch (const std::exception& error) {
    r.out << "exception: " << error.what() << "\n";
  }
  return r.out.str();
}

}  // namespace conic::solve::testing
