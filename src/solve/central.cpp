// The central curves (I2 ≠ 0): the eigenvectors give the axes, the centre is the one solution of
// the linear part, and the ellipse and the hyperbola are one focal construction with c² = a² ∓ b².
#include <array>
#include <utility>
#include <vector>

#include "solve/frame.h"
#include "solve/reduce.h"

namespace conic::solve {

namespace {

using exact::Denominator;
using exact::gcd;
using exact::Numerator;

// The canonical X axis: the smaller |λ| for the elliptic kinds (a >= b), the real axis of the
// hyperbola, the positive λ for intersecting lines. f is the free term after the translation.
void ChooseAxes(Solution& s, const Rational& f) {
  bool x_is_first;
  switch (s.kind) {
    case Kind::Hyperbola:
      x_is_first = -f > 0;
      break;
    case Kind::IntersectingLines:
      x_is_first = true;
      break;
    default:
      x_is_first = s.I1 < 0;
      break;
  }
  s.lambda_X = x_is_first ? s.lambda1 : s.lambda2;
  s.lambda_Y = x_is_first ? s.lambda2 : s.lambda1;
}

// φ from the eigenvector of λX; with B = 0 the axes are x and y already, in one order or the other.
void Rotate(Solution& s) {
  const Coefficients& k = s.coefficients;
  if (k.B == 0) {
    if (s.lambda_X == Surd(k.A)) {
      s.rotated = false;
      s.tan_phi = Surd(0);
      s.cos_phi = 1;
      s.sin_phi = 0;
    } else {
      s.rotated = true;  // X along y: φ = 90°
      s.tan_phi.reset();
      s.cos_phi = 0;
      s.sin_phi = 1;
    }
  } else {
    const Surd t = (s.lambda_X - Surd(k.A)) / Surd(k.B);  // (1, t) is an eigenvector of λX
    s.rotated = true;
    s.tan_phi = t;
    s.cos_phi = Root::Sqrt(Surd(1) / (Surd(1) + t * t));
    s.sin_phi = s.cos_phi * Root(t);
  }
  SetBasis(s);
}

// O′ = (x0, y0) in both frames and the equation λX X² + λY Y² + f = 0 it leaves.
void Translate(Solution& s, const Rational& x0, const Rational& y0, const Rational& f) {
  s.origin = {x0, y0};
  // O′ turned into the rotated frame, (x0 cos φ + y0 sin φ, -x0 sin φ + y0 cos φ), with sin φ =
  // t cos φ: one product of roots for each, where -D′/λX and -E′/λY take a division.
  if (s.tan_phi) {
    const Surd& t = *s.tan_phi;
    s.origin_rotated = {Root(Surd(x0) + Surd(y0) * t) * s.cos_phi,
                        Root(Surd(y0) - Surd(x0) * t) * s.cos_phi};
  } else {
    s.origin_rotated = {y0, -x0};  // cos φ = 0, sin φ = 1
  }
  s.reduced_XX = s.lambda_X;
  s.reduced_YY = s.lambda_Y;
  s.reduced_X = 0;
  s.reduced_F = f;
}

// The greatest common divisor of two nonzero rationals (gcd of the numerators over the lcm of
// the denominators), or 1 unless both are rational.
Rational CommonFactor(const Surd& x, const Surd& y) {
  if (!x.IsRational() || !y.IsRational()) return 1;
  const Integer n = gcd(exact::abs(Numerator(x.a())), exact::abs(Numerator(y.a())));
  const Integer d = exact::lcm(Denominator(x.a()), Denominator(y.a()));
  return Rational(n) / Rational(d);
}

// The denominators a2, b2 of the canonical equation and its scale.
void Divide(Solution& s, const Rational& f) {
  const Surd lx = s.lambda_X, ly = s.lambda_Y;
  // λX λY = I2, so dividing by one eigenvalue is multiplying by the other over I2.
  const Surd f_over_i2 = Surd(f / s.I2);
  switch (s.kind) {
    case Kind::Ellipse:
      s.a2 = -f_over_i2 * ly;  // -f/λX
      s.b2 = -f_over_i2 * lx;  // -f/λY
      s.scale = -f;
      break;
    case Kind::ImaginaryEllipse:
      s.a2 = f_over_i2 * ly;
      s.b2 = f_over_i2 * lx;
      s.scale = f;
      break;
    case Kind::Point: {
      // λX X² + λY Y² = 0 divided by ±I2 = ±λX λY: the denominators are the eigenvalues, over
      // their common factor when they are rational (X²/3 + Y²/2 = 0, X² + Y² = 0).
      const int sign = lx.Sign();
      const Rational g = CommonFactor(lx, ly);
      s.a2 = Surd(sign) * ly / Surd(g);
      s.b2 = Surd(sign) * lx / Surd(g);
      s.scale = sign * s.I2 / g;
      break;
    }
    case Kind::Hyperbola:
      s.a2 = -f_over_i2 * ly;
      s.b2 = f_over_i2 * lx;
      s.scale = -f;
      break;
    default: {  // IntersectingLines, like the point
      const Rational g = CommonFactor(lx, ly);
      s.a2 = -ly / Surd(g);
      s.b2 = lx / Surd(g);
      s.scale = -s.I2 / g;
      break;
    }
  }
}

// The ellipse (c² = a² − b², sign -1) and the hyperbola (c² = a² + b², sign +1): semi-axes, foci,
// vertices, directrices and axes. `e2` is the eccentricity squared, c²/a². Only the ellipse meets
// its Y axis, and a circle has one focus, its centre, and neither directrices nor axes.
void AddFocalElements(Solution& s, int sign, const Surd& e2) {
  const SquaredBasis sq = SquaresOf(s);
  s.a = Root::Sqrt(s.a2);
  s.b = Root::Sqrt(s.b2);
  const Surd c2 = sign < 0 ? s.a2 - s.b2 : s.a2 + s.b2;
  s.c = Root::Sqrt(c2);
  s.eccentricity = Root::Sqrt(e2);
  Along along_c;
  if (s.is_circle) {
    s.foci.push_back(*s.centre);
  } else {
    along_c = AlongOf(s, sq, c2);
    AddPointPair(s.foci, s, *s.c, along_c, Axis::X);
  }
  AddPointPair(s.vertices, s, *s.a, AlongOf(s, sq, s.a2), Axis::X);
  if (sign < 0) AddPointPair(s.vertices, s, *s.b, AlongOf(s, sq, s.b2), Axis::Y);
  if (s.is_circle) return;
  for (InBoth<Line>& line : Directrices(s, s.a2, along_c.cos))
    s.directrices.push_back(std::move(line));
  AddCentralAxes(s);
}

// The two lines through O′ along the null directions of the form, in the original frame, each
// with the sign of its slope in the canonical frame. A(x - x0) + (B ± √(B² - AC))(y - y0) = 0.
struct NullLine {
  Line line;
  int canonical_slope_sign;
};

std::array<NullLine, 2> NullLines(const Solution& s) {
  const Coefficients& k = s.coefficients;
  const Surd &x0 = s.origin.x.AsSurd(), &y0 = s.origin.y.AsSurd();
  // √(B² - AC) is a surd of its own field, usually not that of the eigenvalues.
  const Surd root = k.A != 0 || k.C != 0 ? Surd::Sqrt(-s.I2) : Surd(0);
  std::array<NullLine, 2> result;
  for (int sign : {1, -1}) {
    // Direction (dx, dy) = (m, -A) of A·x + m·y = const, m = B ± √(-I2); with A = 0 the roles
    // of x and y swap; with A = C = 0 the lines are x = x0 and y = y0.
    Surd dx, dy;
    Line line;
    if (k.A != 0) {
      const Surd m = sign > 0 ? Surd(k.B) + root : Surd(k.B) - root;
      line = MakeLine(k.A, m, Surd(-k.A) * x0 - m * y0);
      dx = m;
      dy = -k.A;
    } else if (k.C != 0) {
      const Surd m = sign > 0 ? Surd(k.B) + root : Surd(k.B) - root;
      line = MakeLine(m, k.C, Surd(-k.C) * y0 - m * x0);
      dx = k.C;
      dy = -m;
    } else if (sign > 0) {
      line = MakeLine(1, 0, -x0);
      dx = 0;
      dy = 1;
    } else {
      line = MakeLine(0, 1, -y0);
      dx = 1;
      dy = 0;
    }
    // The canonical slopes of the two lines are b/a and -b/a, never 0: the second line's sign
    // is the first's negated.
    if (sign < 0) {
      result[1] = {std::move(line), -result[0].canonical_slope_sign};
      continue;
    }
    // The canonical components of v = (dx, dy) are X = v·e1, Y = v·e2. With
    // M - (I1/2)·I = ((λX - λY)/2)(e1e1ᵀ - e2e2ᵀ) and e2 = e1 turned by 90°,
    // XY = -(B(dx² - dy²) - (A - C)·dx·dy)/(λX - λY): one field, no rotation.
    const Surd form = Surd(k.B) * (dx * dx - dy * dy) - Surd(k.A - k.C) * dx * dy;
    const int gap = (s.lambda_X - s.lambda_Y).Sign();
    result[0] = {std::move(line), -form.Sign() * gap};
  }
  if (result[0].canonical_slope_sign < 0) std::swap(result[0], result[1]);
  return result;
}

// Y = ±(b/a) X, i.e. (b/a) X ∓ Y = 0, with the slope squared b²/a²: the hyperbola's asymptotes,
// the intersecting lines themselves.
void AddNullLines(std::vector<InBoth<Line>>& target, const Solution& s, const Surd& slope2) {
  const Root slope = Root::Sqrt(slope2);
  const std::array<NullLine, 2> null_lines = NullLines(s);
  target.push_back({MakeLine(slope, -1, 0), null_lines[0].line});
  target.push_back({MakeLine(slope, 1, 0), null_lines[1].line});
}

}  // namespace

void SolveCentral(Solution& s) {
  const Coefficients& k = s.coefficients;
  const Rational x0 = (k.B * k.E - k.C * k.D) / s.I2;
  const Rational y0 = (k.B * k.D - k.A * k.E) / s.I2;
  const Rational f = s.I3 / s.I2;  // the free term after the translation
  ChooseAxes(s, f);
  Rotate(s);
  Translate(s, x0, y0, f);
  Divide(s, f);
  s.centre = InBoth<Point>{{0, 0}, s.origin};
  if (s.kind == Kind::Point || s.kind == Kind::ImaginaryEllipse) return;

  // With λX λY = I2 and λX² = I1 λX - I2, b²/a² = ±λX/λY comes to ±((I1/I2) λX - 1), and e² =
  // 1 ∓ b²/a² to 2 - (I1/I2) λX for the ellipse and the hyperbola alike: a product and a
  // difference where the quotients of a², b² and c² take a division each.
  const Surd i1_lx_over_i2 = Surd(s.I1 / s.I2) * s.lambda_X;
  switch (s.kind) {
    case Kind::Ellipse:
      AddFocalElements(s, -1, Surd(2) - i1_lx_over_i2);
      break;
    case Kind::Hyperbola:
      AddFocalElements(s, 1, Surd(2) - i1_lx_over_i2);
      AddNullLines(s.asymptotes, s, Surd(1) - i1_lx_over_i2);  // b²/a² = -λX/λY
      break;
    default:  // IntersectingLines
      AddNullLines(s.lines, s, Surd(1) - i1_lx_over_i2);
      AddCentralAxes(s);
      break;
  }
}

}  // namespace conic::solve
