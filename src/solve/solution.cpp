#include "solve/solution.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "exact/square_split.h"

namespace conic::solve {

namespace {

using exact::Denominator;
using exact::Gcd;
using exact::Numerator;

Integer Abs(const Integer& x) { return x < 0 ? Integer(-x) : x; }

// Rational lines become coprime integers with a positive leading coefficient; the others keep
// their coefficients.
Line MakeLine(Root a, Root b, Root c) {
  if (a.IsRational() && b.IsRational() && c.IsRational()) {
    // A rational surd is num_a/den in lowest terms, so num_a·(l/den) is its multiple by l.
    const Surd &sa = a.AsSurd(), &sb = b.AsSurd(), &sc = c.AsSurd();
    Integer l = sa.den();
    for (const Surd* r : {&sb, &sc}) {
      const Integer& den = r->den();
      if (den != l) l = l / Gcd(l, den) * den;
    }
    const Integer ia = sa.num_a() * (l / sa.den()), ib = sb.num_a() * (l / sb.den()),
                  ic = sc.num_a() * (l / sc.den());
    Integer g = Gcd(Gcd(ia, ib), ic);  // >= 0 whatever the signs
    if (ia < 0 || (ia == 0 && ib < 0)) g = -g;
    return {Rational(ia / g), Rational(ib / g), Rational(ic / g)};
  }
  return {std::move(a), std::move(b), std::move(c)};
}

// √(x·y) with x, y >= 0. For rationals the square factors come out of each factor apart, so
// they come out completely whenever each has 64-bit parts, however large the product.
Root SqrtOfProduct(const Surd& x, const Surd& y) {
  if (x.IsRational() && y.IsRational()) return Root::Sqrt(x) * Root::Sqrt(y);
  return Root::Sqrt(x * y);
}

// The points O′ + √len2·e and O′ − √len2·e for e = e1 (along X) or e2 (along Y), in both
// frames. The pair shares its square roots, so they are worked out once.
enum class Axis { X, Y };

// cos²φ and sin²φ, which every point and line off O′ needs.
struct SquaredBasis {
  Surd cos2, sin2;
};

SquaredBasis SquaresOf(const Solution& s) { return {s.cos_phi.Square(), s.sin_phi.Square()}; }

// √(len2·cos²φ) and √(len2·sin²φ), the magnitudes of √len2·cos φ and √len2·sin φ, each as one
// radical where forming the products would nest two; 0 where the factor is 0. The foci and the
// directrices share those of c².
struct Along {
  Root cos, sin;
};

Along AlongOf(const Solution& s, const SquaredBasis& sq, const Surd& len2) {
  Along along;
  if (len2.IsZero()) return along;
  if (!s.cos_phi.IsZero()) along.cos = SqrtOfProduct(len2, sq.cos2);
  if (!s.sin_phi.IsZero()) along.sin = SqrtOfProduct(len2, sq.sin2);
  return along;
}

// base + sign·step.
Root Offset(const Root& base, const Root& step, int sign) {
  if (step.IsZero()) return base;
  return sign > 0 ? base + step : base - step;
}

// The pair for length = √len2 and its components `along`, appended to `points`.
void AddPointPair(std::vector<InBoth<Point>>& points, const Solution& s, const Root& length,
                  const Along& along, Axis axis) {
  // e1 = (cos φ, sin φ), e2 = (−sin φ, cos φ)
  const int cos_sign = s.cos_phi.Sign(), sin_sign = s.sin_phi.Sign();
  const Root& step_x = axis == Axis::X ? along.cos : along.sin;
  const Root& step_y = axis == Axis::X ? along.sin : along.cos;
  const int sign_x = axis == Axis::X ? cos_sign : -sin_sign;
  const int sign_y = axis == Axis::X ? sin_sign : cos_sign;
  for (int i = 0; i < 2; ++i) {
    const int side = i == 0 ? 1 : -1;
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

// The line X = k (k a root) in the original frame: (x - x0) cos φ + (y - y0) sin φ = k, divided by
// cos φ (or by sin φ = 1 when cos φ = 0) so that no product of two radicals appears.
Line LineXEquals(const Solution& s, const Root& k) {
  const Surd &x0 = s.origin.x.AsSurd(), &y0 = s.origin.y.AsSurd();
  if (!s.tan_phi) return MakeLine(0, 1, Root(-y0) - k);
  const Surd& t = *s.tan_phi;
  const Root k_over_cos = k.IsZero() ? Root(0) : k * s.cos_phi.Inverse();
  return MakeLine(1, t, Root(-x0 - t * y0) - k_over_cos);
}

// The line Y = 0 in the original frame: -(x - x0) sin φ + (y - y0) cos φ = 0, likewise divided.
Line LineYZero(const Solution& s) {
  const Surd &x0 = s.origin.x.AsSurd(), &y0 = s.origin.y.AsSurd();
  if (!s.tan_phi) return MakeLine(1, 0, -x0);
  const Surd& t = *s.tan_phi;
  return MakeLine(-t, 1, t * x0 - y0);
}

// The directrices X = a²/c and X = -a²/c (a²/c = a/e) for a2 = a² in Q(√d) and c_cos =
// √(c² cos² φ), in both frames. The second is the first reflected through O′, so its roots are the
// first's negated.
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
    k_over_cos = Root(s.cos_phi.Sign()) * Root(a2) / c_cos;
  }
  return {{{MakeLine(1, 0, -k), MakeLine(a, b, base - k_over_cos)},
           {MakeLine(1, 0, k), MakeLine(a, b, base + k_over_cos)}}};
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
    r.E = Root(Surd(k.E) - Surd(k.D) * t) * s.cos_phi;
  } else {
    r.D = Root(k.D) * s.cos_phi + Root(k.E) * s.sin_phi;
    r.E = Root(-k.D) * s.sin_phi + Root(k.E) * s.cos_phi;
  }
  r.F = k.F;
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

// The greatest common divisor of two nonzero rationals (gcd of the numerators over the lcm of
// the denominators), or 1 unless both are rational.
Rational CommonFactor(const Surd& x, const Surd& y) {
  if (!x.IsRational() || !y.IsRational()) return 1;
  const Integer n = Gcd(Abs(Numerator(x.a())), Abs(Numerator(y.a())));
  const Integer d = exact::lcm(Denominator(x.a()), Denominator(y.a()));
  return Rational(n) / Rational(d);
}

void SolveCentral(Solution& s) {
  const Coefficients& k = s.coefficients;
  const Rational x0 = (k.B * k.E - k.C * k.D) / s.I2;
  const Rational y0 = (k.B * k.D - k.A * k.E) / s.I2;
  const Rational f = s.I3 / s.I2;  // the free term after the translation

  // The canonical X axis: the smaller |λ| for the elliptic kinds (a >= b), the real axis of the
  // hyperbola, the positive λ for intersecting lines.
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

  // With λX λY = I2 and λX² = I1 λX - I2, b²/a² = ±λX/λY comes to ±((I1/I2) λX - 1), and e² =
  // 1 ∓ b²/a² to 2 - (I1/I2) λX for the ellipse and the hyperbola alike: a product and a
  // difference where the quotients of a², b² and c² take a division each.
  const bool has_axes = s.kind != Kind::Point && s.kind != Kind::ImaginaryEllipse;
  const Surd i1_lx_over_i2 = has_axes ? Surd(s.I1 / s.I2) * lx : Surd(0);
  s.centre = InBoth<Point>{{0, 0}, s.origin};
  if (s.kind == Kind::Ellipse) {
    const SquaredBasis sq = SquaresOf(s);
    s.a = Root::Sqrt(s.a2);
    s.b = Root::Sqrt(s.b2);
    const Surd c2 = s.a2 - s.b2;
    s.c = Root::Sqrt(c2);
    s.eccentricity = Root::Sqrt(Surd(2) - i1_lx_over_i2);  // c²/a²
    Along along_c;
    if (s.is_circle) {
      s.foci.push_back(*s.centre);
    } else {
      along_c = AlongOf(s, sq, c2);
      AddPointPair(s.foci, s, *s.c, along_c, Axis::X);
    }
    AddPointPair(s.vertices, s, *s.a, AlongOf(s, sq, s.a2), Axis::X);
    AddPointPair(s.vertices, s, *s.b, AlongOf(s, sq, s.b2), Axis::Y);
    if (!s.is_circle) {
      for (InBoth<Line>& line : Directrices(s, s.a2, along_c.cos))
        s.directrices.push_back(std::move(line));
      s.axes.push_back({MakeLine(0, 1, 0), LineYZero(s)});
      s.axes.push_back({MakeLine(1, 0, 0), LineXEquals(s, 0)});
    }
  } else if (s.kind == Kind::Hyperbola) {
    const SquaredBasis sq = SquaresOf(s);
    s.a = Root::Sqrt(s.a2);
    s.b = Root::Sqrt(s.b2);
    const Surd c2 = s.a2 + s.b2;
    s.c = Root::Sqrt(c2);
    s.eccentricity = Root::Sqrt(Surd(2) - i1_lx_over_i2);  // c²/a²
    const Along along_c = AlongOf(s, sq, c2);
    AddPointPair(s.foci, s, *s.c, along_c, Axis::X);
    AddPointPair(s.vertices, s, *s.a, AlongOf(s, sq, s.a2), Axis::X);
    for (InBoth<Line>& line : Directrices(s, s.a2, along_c.cos))
      s.directrices.push_back(std::move(line));
    s.axes.push_back({MakeLine(0, 1, 0), LineYZero(s)});
    s.axes.push_back({MakeLine(1, 0, 0), LineXEquals(s, 0)});
  }
  if (s.kind == Kind::Hyperbola || s.kind == Kind::IntersectingLines) {
    // Y = ±(b/a) X, i.e. (b/a) X ∓ Y = 0.
    const Root slope = Root::Sqrt(Surd(1) - i1_lx_over_i2);  // b²/a² = -λX/λY
    const std::array<NullLine, 2> null_lines = NullLines(s);
    std::vector<InBoth<Line>>& target = s.kind == Kind::Hyperbola ? s.asymptotes : s.lines;
    target.push_back({MakeLine(slope, -1, 0), null_lines[0].line});
    target.push_back({MakeLine(slope, 1, 0), null_lines[1].line});
    if (s.kind == Kind::IntersectingLines) {
      s.axes.push_back({MakeLine(0, 1, 0), LineYZero(s)});
      s.axes.push_back({MakeLine(1, 0, 0), LineXEquals(s, 0)});
    }
  }
}

void SolveParabolic(Solution& s) {
  const Coefficients& k = s.coefficients;
  // The null direction v of the form and w = v turned by 90°, as coprime integers.
  Rational v1 = 1, v2 = 0;
  if (k.A != 0) {
    v1 = -k.B;
    v2 = k.A;
  }
  {
    const Integer l = exact::lcm(Denominator(v1), Denominator(v2));
    Integer i1 = Numerator(v1 * Rational(l)), i2 = Numerator(v2 * Rational(l));
    const Integer g = Gcd(Abs(i1), Abs(i2));
    v1 = Rational(i1 / g);
    v2 = Rational(i2 / g);
  }
  // α = (D, E)·v decides where a parabola opens: X points there (p > 0). Otherwise cos φ > 0.
  Rational alpha = k.D * v1 + k.E * v2;
  const bool flip = s.kind == Kind::Parabola ? alpha * s.I1 > 0 : (v1 < 0 || (v1 == 0 && v2 < 0));
  if (flip) {
    v1 = -v1;
    v2 = -v2;
    alpha = -alpha;
  }
  const Rational w1 = -v2, w2 = v1;
  const Rational n2 = v1 * v1 + v2 * v2;
  const Rational qw = s.I1 * n2;  // the form at w
  const Rational beta = k.D * w1 + k.E * w2;

  s.lambda_X = 0;
  s.lambda_Y = s.I1;
  s.rotated = !(v1 > 0 && v2 == 0);
  if (v1 != 0) {
    s.tan_phi = Surd(v2 / v1);
  } else {
    s.tan_phi.reset();
  }
  const Rational inv_n2 = Rational(1) / n2;
  s.cos_phi = Root::Make(0, v1, inv_n2);
  s.sin_phi = Root::Make(0, v2, inv_n2);
  SetBasis(s);

  // In x = s·v + t·w the equation is qw t² + 2α s + 2β t + F = 0; X = n(s - s0), Y = n(t - t0).
  const Rational t0 = -beta / qw;
  const Rational s0 = s.kind == Kind::Parabola ? (beta * beta / qw - k.F) / (2 * alpha) : 0;
  const Rational x0 = s0 * v1 + t0 * w1, y0 = s0 * v2 + t0 * w2;
  s.origin = {x0, y0};
  const Root n = Root::Sqrt(n2);
  s.origin_rotated = {Root(s0) * n, Root(t0) * n};
  s.reduced_XX = 0;
  s.reduced_YY = s.I1;
  s.scale = s.I1;

  if (s.kind == Kind::Parabola) {
    // qw (t - t0)² + 2α (s - s0) = 0 gives Y² = -2α/(I1 n) X.
    s.reduced_X = Root(alpha) / n;
    s.reduced_F = 0;
    const Root p = Root(-alpha / s.I1) / n;
    s.p = p;
    s.eccentricity = 1;
    s.vertex = InBoth<Point>{{0, 0}, s.origin};
    s.vertices.push_back(*s.vertex);
    // Focus O′ + (p/2) e1 = O′ - α/(2 I1 n²) v; directrix v·(x - O′) = -pn/2 = α/(2 I1).
    const Rational h = -alpha / (2 * s.I1 * n2);
    s.foci.push_back({{p / Root(2), 0}, {Rational(x0 + h * v1), Rational(y0 + h * v2)}});
    s.directrices.push_back(
        {MakeLine(1, 0, p / Root(2)), MakeLine(v1, v2, -(v1 * x0 + v2 * y0) - alpha / (2 * s.I1))});
    s.axes.push_back({MakeLine(0, 1, 0), MakeLine(w1, w2, -(w1 * x0 + w2 * y0))});
    return;
  }
  // qw (t - t0)² + F - β²/qw = 0 gives I1 Y² = β²/qw - F.
  const Rational rest = k.F - beta * beta / qw;
  s.reduced_X = 0;
  s.reduced_F = rest;
  const Rational y2 = -rest / s.I1;  // Y² = y2
  const Line middle = MakeLine(w1, w2, -(w1 * x0 + w2 * y0));
  if (s.kind == Kind::ParallelLines) {
    s.a2 = y2;
    s.a = Root::Sqrt(y2);
    for (int sign : {1, -1}) {
      // w·(x - O′) = ±a n
      const Root an = Root(sign) * SqrtOfProduct(y2, n2);
      s.lines.push_back(
          {MakeLine(0, 1, -Root(sign) * *s.a), MakeLine(w1, w2, Root(-(w1 * x0 + w2 * y0)) - an)});
    }
    s.axes.push_back({MakeLine(0, 1, 0), middle});
  } else if (s.kind == Kind::CoincidentLines) {
    s.lines.push_back({MakeLine(0, 1, 0), middle});
  } else {
    s.a2 = -y2;
  }
}

// Room for what the kind has, exactly: the elements are large, growing a vector moves them all,
// and most kinds leave most of the lists empty.
void ReserveFor(Solution& s) {
  const auto room = [](auto& list, std::size_t n) {
    if (n > 0) list.reserve(n);
  };
  const bool circle = s.is_circle;
  switch (s.kind) {
    case Kind::Ellipse:
      room(s.foci, circle ? 1 : 2);
      room(s.vertices, 4);
      room(s.directrices, circle ? 0 : 2);
      room(s.axes, circle ? 0 : 2);
      break;
    case Kind::Hyperbola:
      room(s.foci, 2);
      room(s.vertices, 2);
      room(s.directrices, 2);
      room(s.asymptotes, 2);
      room(s.axes, 2);
      break;
    case Kind::IntersectingLines:
      room(s.lines, 2);
      room(s.axes, 2);
      break;
    case Kind::Parabola:
      room(s.foci, 1);
      room(s.vertices, 1);
      room(s.directrices, 1);
      room(s.axes, 1);
      break;
    case Kind::ParallelLines:
      room(s.lines, 2);
      room(s.axes, 1);
      break;
    case Kind::CoincidentLines:
      room(s.lines, 1);
      break;
    default:
      break;
  }
}

}  // namespace

const char* JsonName(Kind kind) {
  switch (kind) {
    case Kind::Ellipse:
      return "ellipse";
    case Kind::ImaginaryEllipse:
      return "imaginary_ellipse";
    case Kind::Point:
      return "point";
    case Kind::Hyperbola:
      return "hyperbola";
    case Kind::IntersectingLines:
      return "intersecting_lines";
    case Kind::Parabola:
      return "parabola";
    case Kind::ParallelLines:
      return "parallel_lines";
    case Kind::CoincidentLines:
      return "coincident_lines";
    case Kind::ImaginaryParallelLines:
      return "imaginary_parallel_lines";
  }
  return "?";
}

Solution Solve(const Coefficients& coefficients) {
  const Coefficients& k = coefficients;
  if (k.A == 0 && k.B == 0 && k.C == 0) {
    throw std::invalid_argument("the coefficients of x^2, xy and y^2 are all zero");
  }
  Solution s;
  s.coefficients = k;
  s.matrix = {{{k.A, k.B}, {k.B, k.C}}};
  s.extended = {{{k.A, k.B, k.D}, {k.B, k.C, k.E}, {k.D, k.E, k.F}}};
  s.I1 = k.A + k.C;
  s.I2 = k.A * k.C - k.B * k.B;
  s.I3 =
      k.A * (k.C * k.F - k.E * k.E) - k.B * (k.B * k.F - k.D * k.E) + k.D * (k.B * k.E - k.C * k.D);
  s.K1 = (k.A * k.F - k.D * k.D) + (k.C * k.F - k.E * k.E);
  s.discriminant = (k.A - k.C) * (k.A - k.C) + 4 * k.B * k.B;
  s.sign_I2 = s.I2.sign();
  s.sign_I3 = s.I3.sign();
  s.sign_I1I3 = s.I1.sign() * s.I3.sign();
  s.sign_K1 = s.K1.sign();

  // The radicands are products and quotients of these numbers: their contents can far exceed 64
  // bits, but their square factors are made of the primes of these.
  const exact::SquareSeeds square_seeds([&k, &s](std::vector<Integer>& seeds) {
    if (!s.discriminant.is_zero()) {
      const exact::SquareSplit split = exact::SplitSquare(Numerator(s.discriminant));
      seeds = {split.root, split.kernel};
    }
    for (const Rational* r : std::initializer_list<const Rational*>{
             &k.A, &k.B, &k.C, &k.D, &k.E, &k.F, &s.I1, &s.I2, &s.I3, &s.K1}) {
      seeds.push_back(Numerator(*r));
      seeds.push_back(Denominator(*r));
    }
    seeds.push_back(Numerator(k.A - k.C));
  });

  const Surd root = Surd::Sqrt(s.discriminant);
  s.lambda1 = (Surd(s.I1) + root) / Surd(2);
  s.lambda2 = (Surd(s.I1) - root) / Surd(2);

  if (s.sign_I2 > 0) {
    s.kind = s.sign_I3 == 0    ? Kind::Point
             : s.sign_I1I3 < 0 ? Kind::Ellipse
                               : Kind::ImaginaryEllipse;
    s.is_circle = s.kind == Kind::Ellipse && k.A == k.C && k.B == 0;
  } else if (s.sign_I2 < 0) {
    s.kind = s.sign_I3 == 0 ? Kind::IntersectingLines : Kind::Hyperbola;
  } else if (s.sign_I3 != 0) {
    s.kind = Kind::Parabola;
  } else {
    s.kind = s.sign_K1 < 0    ? Kind::ParallelLines
             : s.sign_K1 == 0 ? Kind::CoincidentLines
                              : Kind::ImaginaryParallelLines;
  }
  ReserveFor(s);
  if (s.sign_I2 != 0) {
    SolveCentral(s);
  } else {
    SolveParabolic(s);
  }
  return s;
}

namespace {

std::string Square(const char* name, Syntax syntax) {
  return std::string(name) + (syntax == Syntax::Text ? "\u00b2" : "^2");
}

// name²/denominator, or name² alone over 1.
std::string OverSquare(const char* name, const Surd& denominator, Syntax syntax) {
  if (denominator == Surd(1)) return Square(name, syntax);
  if (syntax == Syntax::Latex) {
    // X²/(5/2) as \frac{2X^2}{5}: a fraction in a denominator would be set tiny.
    const Integer& den = denominator.den();
    if (den == 1) return "\\frac{" + Square(name, syntax) + "}{" + denominator.Print(syntax) + "}";
    const Surd top = denominator * Surd(Rational(den));
    if (top == Surd(1)) return den.str() + Square(name, syntax);
    return "\\frac{" + den.str() + Square(name, syntax) + "}{" + top.Print(syntax) + "}";
  }
  return Square(name, syntax) + "/" + denominator.PrintGrouped(syntax);
}

}  // namespace

std::string CanonicalEquation(const Solution& s, Syntax syntax) {
  const std::string minus = syntax == Syntax::Text ? "\u2212" : "-";
  switch (s.kind) {
    case Kind::Ellipse:
      return OverSquare("X", s.a2, syntax) + " + " + OverSquare("Y", s.b2, syntax) + " = 1";
    case Kind::ImaginaryEllipse:
      return OverSquare("X", s.a2, syntax) + " + " + OverSquare("Y", s.b2, syntax) + " = " + minus +
             "1";
    case Kind::Point:
      return OverSquare("X", s.a2, syntax) + " + " + OverSquare("Y", s.b2, syntax) + " = 0";
    case Kind::Hyperbola:
      return OverSquare("X", s.a2, syntax) + " " + minus + " " + OverSquare("Y", s.b2, syntax) +
             " = 1";
    case Kind::IntersectingLines:
      return OverSquare("X", s.a2, syntax) + " " + minus + " " + OverSquare("Y", s.b2, syntax) +
             " = 0";
    case Kind::Parabola: {
      const Root two_p = Root(2) * *s.p;
      // 6X, but 2√2·X (Text) and 2\sqrt{2}\,X, so that the root does not seem to cover X.
      const std::string coef_text = two_p.PrintGrouped(syntax);
      const bool radical = !two_p.IsRational();
      const std::string times = syntax == Syntax::Json ? "*"
                                : radical              ? (syntax == Syntax::Text ? "\u00b7" : "\\,")
                                                       : "";
      const std::string coef = two_p == Root(1) ? "" : coef_text + times;
      return Square("Y", syntax) + " = " + coef + "X";
    }
    case Kind::ParallelLines:
      return Square("Y", syntax) + " = " + s.a2.Print(syntax);
    case Kind::CoincidentLines:
      return Square("Y", syntax) + " = 0";
    case Kind::ImaginaryParallelLines:
      return Square("Y", syntax) + " = " + minus +
             (s.a2.IsRational() ? s.a2.Print(syntax) : s.a2.PrintGrouped(syntax));
  }
  return "";
}

}  // namespace conic::solve
