// The parabolic kinds (I2 = 0): the null direction v of the form is the X axis, w = v turned by
// 90° the Y axis, and in x = s·v + t·w the equation has no s² and no st.
#include "solve/frame.h"
#include "solve/reduce.h"

namespace conic::solve {

using exact::Denominator;
using exact::gcd;
using exact::Numerator;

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
    const Integer g = gcd(exact::abs(i1), exact::abs(i2));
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

}  // namespace conic::solve
