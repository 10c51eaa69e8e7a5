/*
 * Computes rotated coefficients, points and lines from one Solution, whose angle, eigenvalues and
 * origin must already be filled in. SquaresOf feeds AlongOf, which yields unsigned component
 * lengths; AddPointPair gives them back the signs of cos φ and sin φ. The line builders work from
 * tan φ, where an empty tan_phi stands for cos φ = 0, and all end in MakeLine.
 */
#include "solve/frame.h"

#include <utility>

namespace conic::solve {

using exact::gcd;

Line MakeLine(Root a, Root b, Root c) {
  if (a.IsRational() && b.IsRational() && c.IsRational()) {
    // A rational surd is num_a/den in lowest terms, so num_a·(l/den) is its multiple by l.
    const Surd &sa = a.AsSurd(), &sb = b.AsSurd(), &sc = c.AsSurd();
    // The least common denominator, then the common factor, signed by the first nonzero of a and
    // b: −1/2, 3/4, 5/2 gives l = 4, integers −2, 3, 10 and g = −1, so 2, −3, −10. The three must
    // not all be zero, or g would be 0.
    Integer l = sa.den();
    for (const Surd* r : {&sb, &sc}) {
      const Integer& den = r->den();
      if (den != l) l = l / gcd(l, den) * den;
    }
    const Integer ia = sa.num_a() * (l / sa.den()), ib = sb.num_a() * (l / sb.den()),
                  ic = sc.num_a() * (l / sc.den());
    Integer g = gcd(gcd(ia, ib), ic);  // >= 0 whatever the signs
    if (ia < 0 || (ia == 0 && ib < 0)) g = -g;
    return {Rational(ia / g), Rational(ib / g), Rational(ic / g)};
  }
  return {std::move(a), std::move(b), std::move(c)};
}

Root SqrtOfProduct(const Surd& x, const Surd& y) {
  if (x.IsRational() && y.IsRational()) return Root::Sqrt(x) * Root::Sqrt(y);
  return Root::Sqrt(x * y);
}

void SetBasis(Solution& s) {
  s.e1.x = s.cos_phi;
  s.e1.y = s.sin_phi;
  s.e2.x = -s.sin_phi;
  s.e2.y = s.cos_phi;
  const Coefficients& k = s.coefficients;
  RotatedEquation& r = s.after_rotation;
  r.A = s.lambda_X;
  r.B = 0;
  r.C = s.lambda_Y;
  if (s.tan_phi) {
    // sin φ = t cos φ: D cos φ + E sin φ = (D + E t) cos φ, one product of roots for each.
    const Surd& t = *s.tan_phi;
    r.D = Root(Surd(k.D) + Surd(k.E) * t) * s.cos_phi;
    // −D sin φ + E cos φ with cos φ taken out.
    r.E = Root(Surd(k.E) - Surd(k.D) * t) * s.cos_phi;
  } else {
    r.D = Root(k.D) * s.cos_phi + Root(k.E) * s.sin_phi;
    r.E = Root(-k.D) * s.sin_phi + Root(k.E) * s.cos_phi;
  }
  // A rotation about the entered origin leaves the constant term alone.
  r.F = k.F;
}

SquaredBasis SquaresOf(const Solution& s) { return {s.cos_phi.Square(), s.sin_phi.Square()}; }

Along AlongOf(const Solution& s, const SquaredBasis& sq, const Surd& len2) {
  Along along;
  if (len2.IsZero()) return along;
  if (!s.cos_phi.IsZero()) along.cos = SqrtOfProduct(len2, sq.cos2);
  if (!s.sin_phi.IsZero()) along.sin = SqrtOfProduct(len2, sq.sin2);
  return along;
}

namespace {

// base + sign·step.
Root Offset(const Root& base, const Root& step, int sign) {
  if (step.IsZero()) return base;
  return sign > 0 ? base + step : base - step;
}

}  // namespace

void AddPointPair(std::vector<InBoth<Point>>& points, const Solution& s, const Root& length,
                  const Along& along, Axis axis) {
  // e1 = (cos φ, sin φ), e2 = (−sin φ, cos φ)
  const int cos_sign = s.cos_phi.Sign(), sin_sign = s.sin_phi.Sign();
  // Along Y the components swap and x takes the opposite sign of sin φ. With cos φ = 3/5, sin φ =
  // 4/5 and length 5, the steps are 4 and 3, giving O′ + (−4, 3), then O′ + (4, −3).
  const Root& step_x = axis == Axis::X ? along.cos : along.sin;
  const Root& step_y = axis == Axis::X ? along.sin : along.cos;
  const int sign_x = axis == Axis::X ? cos_sign : -sin_sign;
  const int sign_y = axis == Axis::X ? sin_sign : cos_sign;
  for (int i = 0; i < 2; ++i) {
    const int side = i == 0 ? 1 : -1;
    // Taken afresh on each pass, since growing the vector may move its elements.
    InBoth<Point>& point = points.emplace_back();
    Root& canonical = axis == Axis::X ? point.canonical.x : point.canonical.y;
    if (i == 0) {
      canonical = length;
    } else {
      canonical = -length;
    }
    point.original.x = Offset(s.origin.x, step_x, side * sign_x);
    point.original.y = Offset(s.origin.y, step_y, side * sign_y);
  }
}

Line LineXEquals(const Solution& s, const Root& k) {
  const Surd &x0 = s.origin.x.AsSurd(), &y0 = s.origin.y.AsSurd();
  if (!s.tan_phi) return MakeLine(0, 1, Root(-y0) - k);
  const Surd& t = *s.tan_phi;
  const Root k_over_cos = k.IsZero() ? Root(0) : k * s.cos_phi.Inverse();
  // x + t·y − (x0 + t·y0) − k/cos φ = 0; the origin's coordinates must be surds.
  return MakeLine(1, t, Root(-x0 - t * y0) - k_over_cos);
}

Line LineYZero(const Solution& s) {
  const Surd &x0 = s.origin.x.AsSurd(), &y0 = s.origin.y.AsSurd();
  if (!s.tan_phi) return MakeLine(1, 0, -x0);
  const Surd& t = *s.tan_phi;
  // For O′ = (2, 1) and t = 1/2 this is −x/2 + y + 0, which MakeLine turns into x − 2y = 0.
  return MakeLine(-t, 1, t * x0 - y0);
}

void AddCentralAxes(Solution& s) {
  s.axes.push_back({MakeLine(0, 1, 0), LineYZero(s)});
  s.axes.push_back({MakeLine(1, 0, 0), LineXEquals(s, 0)});
}

std::array<InBoth<Line>, 2> Directrices(const Solution& s, const Surd& a2, const Root& c_cos) {
  const Root k = Root(a2) / *s.c;
  // In the entered frame k / cos φ: a²/(c cos φ) = a²/√(c² cos² φ); with cos φ = 0, X = y - y0.
  const Surd &x0 = s.origin.x.AsSurd(), &y0 = s.origin.y.AsSurd();
  Root a = 0, b = 1, base = -y0, k_over_cos;  // cos φ = 0: k itself, c being √c²
  if (!s.tan_phi) k_over_cos = k;
  if (s.tan_phi) {
    const Surd& t = *s.tan_phi;
    a = 1;
    b = t;
    base = Root(-x0 - t * y0);
    // c_cos is a magnitude, so the sign of cos φ has to be put back. With a² = 25, c = 3, cos φ =
    // 3/5: 25 / (9/5) = 125/9.
    k_over_cos = Root(s.cos_phi.Sign()) * Root(a2) / c_cos;
  }
  return {{{MakeLine(1, 0, -k), MakeLine(a, b, base - k_over_cos)},
           {MakeLine(1, 0, k), MakeLine(a, b, base + k_over_cos)}}};
}

}  // namespace conic::solve
