/*
 * Converts a solved surface to doubles in its canonical frame, chooses a clipping box, and samples
 * the curves that a figure draws on it. MakeSolid comes first: SolidLines reads the semi-axes and
 * box it leaves in the Solid, and the parameter ranges of the curves are matched to that box, so a
 * change to one needs the same change in the other. Each polyline also records the plane it lies
 * in. The viewing direction matters only for the outlines of the ellipsoid and the elliptic
 * cylinder.
 */
#include "figure3d/solid.h"

#include <cassert>
#include <cmath>
#include <functional>

namespace conic::figure3d {
namespace {

using surface::Kind;

// The deviation is 1 - cos(π/64), about 0.0012 of the radius. The count goes to UnitCircle, so it
// must be 4 times a power of two.
constexpr int kCircleSteps = 64;  // a section ellipse; its polygon stays within 0.12% of it
// An even count puts a point at the middle of a symmetric range, which is the vertex of a parabola
// or of a hyperbola's branch.
constexpr int kCurveSteps = 48;   // an open section: a hyperbola's branch, a parabola

// Prefers the exact root where the solution has one, and otherwise takes the fallback worked out
// from the denominators.
double Param(const std::optional<exact::Root>& value, double fallback) {
  return value ? value->ToDouble() : fallback;
}

Vec3 Unit(int axis) {
  Vec3 v;
  v[axis] = 1;
  return v;
}

Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The vector must not be zero, or the division yields no usable direction.
Vec3 Normalised(Vec3 v) { return (1 / std::sqrt(Dot(v, v))) * v; }

// Builds the polylines of one solid: each curve lies in a plane of the canonical frame.
class Lines {
 public:
  // Keeps a reference to the caller's vector, which must outlive this object; each method appends
  // finished polylines to it.
  explicit Lines(std::vector<Polyline>& out) : out_(out) {}

  // The curve t -> (u(t), v(t)) in the plane X_k = w (u, v the other two axes in order), for t
  // from t0 to t1.
  void Curve(int k, double w, const std::function<std::array<double, 2>(double)>& at, double t0,
             double t1, Stroke stroke = Stroke::kSection, int steps = kCurveSteps) {
    Polyline line = InPlane(k, w, stroke);
    for (int i = 0; i <= steps; ++i) {
      // The product with i is formed in double before the division by steps, so no integer
      // division occurs. Both ends are sampled, giving steps + 1 points.
      const auto uv = at(t0 + (t1 - t0) * i / steps);
      line.points.push_back(Point(k, w, uv));
    }
    out_.push_back(std::move(line));
  }

  // The ellipse u²/ra² + v²/rb² = 1 in the plane X_k = w.
  void Ellipse(int k, double w, double ra, double rb) {
    Polyline line = InPlane(k, w, Stroke::kSection);
    for (const auto& cs : UnitCircle(kCircleSteps))
      line.points.push_back(Point(k, w, {ra * cs[0], rb * cs[1]}));
    // Repeating the first point closes the curve with identical coordinates: 64 steps give 65
    // points.
    line.points.push_back(line.points.front());
    out_.push_back(std::move(line));
  }

  // Both branches of u²/ra² − v²/rb² = 1 in the plane X_k = w, for |v| ≤ rb·t.
  void Hyperbola(int k, double w, double ra, double rb, double t) {
    // With v = rb·s and u = ±ra·√(1 + s²) the equation holds for every s, using a square root in
    // place of hyperbolic functions. At s = 1.5, u is about 1.803·ra.
    for (const double side : {1.0, -1.0})
      Curve(
          k, w,
          [&](double s) {
            return std::array{side * ra * std::sqrt(1 + s * s), rb * s};
          },
          -t, t);
  }

  // The sections by the planes X = 0 and Y = 0 of a surface about the Z axis, each in two halves:
  // at(r, side, t) for r the semi-axis across Z in that plane (b in X = 0, a in Y = 0) and side
  // ±1, for t from t0 to t1.
  void AxialSections(double a, double b,
                     const std::function<std::array<double, 2>(double, double, double)>& at,
                     double t0, double t1) {
    // The first coordinate from `at` runs across Z, along Y in the plane X = 0 and along X in the
    // plane Y = 0; the second is Z in both.
    for (const int k : {0, 1}) {
      const double r = k == 0 ? b : a;
      for (const double side : {1.0, -1.0})
        Curve(
            k, 0, [&](double t) { return at(r, side, t); }, t0, t1);
    }
  }

  // The segment from `from` to `to` in the plane normal·P = offset.
  void Segment(Vec3 from, Vec3 to, Vec3 normal, double offset, Stroke stroke) {
    // The caller must pass a plane that contains the segment; it is stored as given and not
    // checked.
    Polyline line{stroke, {}, normal, offset};
    // A straight line still gets 25 points, because the SVG tests visibility point by point and
    // can then change to dashes partway along.
    for (int i = 0; i <= kCurveSteps / 2; ++i) {
      const double t = static_cast<double>(i) / (kCurveSteps / 2);
      line.points.push_back(from + t * (to - from));
    }
    out_.push_back(std::move(line));
  }

  // The four edges of the parallelogram corner, corner + e1, corner + e1 + e2, corner + e2.
  void Parallelogram(Vec3 corner, Vec3 e1, Vec3 e2) {
    // The edges must not be parallel, since their cross product would then be zero and have no
    // direction.
    const Vec3 normal = Normalised(Cross(e1, e2));
    const double offset = Dot(normal, corner);
    const Vec3 c[4] = {corner, corner + e1, corner + e1 + e2, corner + e2};
    // The remainder takes the fourth edge back to the first corner.
    for (int i = 0; i < 4; ++i) Segment(c[i], c[(i + 1) % 4], normal, offset, Stroke::kEdge);
  }

 private:
  static Polyline InPlane(int k, double w, Stroke stroke) { return {stroke, {}, Unit(k), w}; }
  static Vec3 Point(int k, double w, std::array<double, 2> uv) {
    Vec3 p;
    p[k] = w;
    // For k = 0 the pair goes to (Y, Z), for k = 1 to (X, Z) and for k = 2 to (X, Y).
    p[k == 0 ? 1 : 0] = uv[0];
    p[k == 2 ? 1 : 2] = uv[1];
    return p;
  }
  std::vector<Polyline>& out_;
};

// The ellipsoid's outline seen along `view`: where its normal (X/a², Y/b², Z/c²) is square to the
// view. On the unit sphere U = (X/a, Y/b, Z/c) that is the great circle square to m below.
Polyline EllipsoidOutline(const Solid& s, Vec3 view) {
  // The normal is square to the view when X·vx/a² + Y·vy/b² + Z·vz/c² = 0. In terms of U this is
  // U·(vx/a, vy/b, vz/c) = 0, so m is that vector at unit length.
  const Vec3 m = Normalised({view.x / s.a, view.y / s.b, view.z / s.c});
  // The helper must not be parallel to m. If |m.x| is at least 0.6, |m.y| is at most 0.8 for a
  // unit vector, so the Y axis is a sound choice.
  const Vec3 helper = std::fabs(m.x) < 0.6 ? Unit(0) : Unit(1);
  const Vec3 e1 = Normalised(Cross(m, helper));
  // m and e1 are unit vectors at right angles, so e2 has unit length without another division.
  const Vec3 e2 = Cross(m, e1);
  // U·m = 0 written in X, Y, Z gives this normal, which is not of unit length; the plane passes
  // through O′, hence offset 0.
  Polyline line{Stroke::kOutline, {}, {m.x / s.a, m.y / s.b, m.z / s.c}, 0};
  for (const auto& cs : UnitCircle(2 * kCircleSteps)) {
    const Vec3 u = cs[0] * e1 + cs[1] * e2;
    line.points.push_back({s.a * u.x, s.b * u.y, s.c * u.z});
  }
  line.points.push_back(line.points.front());
  return line;
}

// The two generators of an elliptic cylinder that outline it seen along `view`.
void CylinderOutline(const Solid& s, Vec3 view, Lines& lines) {
  // As for the ellipsoid, but in two dimensions: (X/a, Y/b) must be square to (mx, my). Seen along
  // X, my is 0 and the generators stand at Y = ±b.
  const double mx = view.x / s.a, my = view.y / s.b;
  const double length = std::sqrt(mx * mx + my * my);
  if (length < 1e-12) return;  // seen along its axis: the outline is the ellipse itself
  for (const double side : {1.0, -1.0}) {
    const double ux = -side * my / length, uy = side * mx / length;
    const Vec3 bottom{s.a * ux, s.b * uy, s.lo.z}, top{s.a * ux, s.b * uy, s.hi.z};
    // The plane holds the generator and the Z axis, so its normal is the generator's foot turned
    // by a right angle and its offset is 0.
    lines.Segment(bottom, top, Normalised({-bottom.y, bottom.x, 0}), 0, Stroke::kOutline);
  }
}

}  // namespace

double Quadric::Value(Vec3 p) const {
  double v = lambda.x * p.x * p.x + lambda.y * p.y * p.y + lambda.z * p.z * p.z + constant;
  // A linear_axis of -1 means there is no linear term. The test is needed because Vec3 would take
  // the index -1 as z.
  if (linear_axis >= 0) v += 2 * linear * p[linear_axis];
  return v;
}

// The partial derivatives of Value, not scaled to unit length.
Vec3 Quadric::Gradient(Vec3 p) const {
  Vec3 g{2 * lambda.x * p.x, 2 * lambda.y * p.y, 2 * lambda.z * p.z};
  if (linear_axis >= 0) g[linear_axis] += 2 * linear;
  return g;
}

Vec3 Frame3::ToCanonical(Vec3 w) const { return DirectionToCanonical(w - origin); }

// The axes are unit vectors at right angles, so dot products with them undo the rotation.
Vec3 Frame3::DirectionToCanonical(Vec3 w) const {
  return {Dot(axis[0], w), Dot(axis[1], w), Dot(axis[2], w)};
}

std::vector<std::array<double, 2>> UnitCircle(int n) {
  // For n = 12, k would go from 3 to 1 with one halving, leaving a step of 45° instead of 30°.
  assert(n >= 4 && (n & (n - 1)) == 0 && "the circle is built from halved right angles");
  // cos and sin of 2π/n from the right angle by the half-angle formulas.
  double c = 0, s = 1;
  // Each pass halves the angle: n = 64 gives k = 16, 8, 4, 2, and four halvings take 90° to
  // 5.625°, a 64th of the circle. For n = 4 the loop does not run and the step stays a right
  // angle.
  for (int k = n / 4; k > 1; k /= 2) {
    const double half = std::sqrt((1 + c) / 2);
    s = s / (2 * half);
    c = half;
  }
  std::vector<std::array<double, 2>> points(n);
  double x = 1, y = 0;
  for (int i = 0; i < n; ++i) {
    const double r = std::sqrt(x * x + y * y);  // keeps the points on the circle to the last bit
    points[i] = {x / r, y / r};
    // The turned x waits in next_x because the new y still needs the old one.
    const double next_x = x * c - y * s;
    y = x * s + y * c;
    x = next_x;
  }
  return points;
}

Solid MakeSolid(const surface::Solution& sol) {
  Solid s;
  s.kind = sol.kind;
  for (int i = 0; i < 3; ++i) {
    s.frame.origin[i] = sol.origin[i].ToDouble();
    // The columns of the rotation become the frame's axis vectors, so the indices swap.
    for (int j = 0; j < 3; ++j) s.frame.axis[j][i] = sol.rotation_value[i][j];
    s.quadric.lambda[i] = sol.lambda_XYZ_value[i];
  }
  s.quadric.linear = sol.linear.ToDouble();
  s.quadric.linear_axis = sol.linear_axis;
  s.quadric.constant = sol.constant.ToDouble();
  const auto& den = sol.denominators_value;
  // A denominator that is not positive gives no real length, so 1 is used and later divisions and
  // box sizes stay finite.
  const auto root = [&](int i) { return den[i] > 0 ? std::sqrt(den[i]) : 1.0; };
  s.a = Param(sol.a, root(0));
  s.b = Param(sol.b, root(1));
  s.c = Param(sol.c, root(2));
  // p and q fall back to the denominator itself, not to its square root.
  s.p = Param(sol.p, den[0] > 0 ? den[0] : 1.0);
  s.q = Param(sol.q, den[1] > 0 ? den[1] : 1.0);
  const double a = s.a, b = s.b, c = s.c, p = s.p, q = s.q;
  switch (s.kind) {
    case Kind::Ellipsoid:
      s.lo = {-a, -b, -c};
      break;
    // The box ends at Z = ±1.5c, where X²/a² reaches 1 + 1.5² = 3.25; SolidLines runs its
    // parameter to the same 1.5.
    case Kind::HyperboloidOneSheet: {
      const double r = std::sqrt(1 + 1.5 * 1.5);
      s.lo = {-a * r, -b * r, -1.5 * c};
      break;
    }
    // At Z = ±2c, X²/a² is 4 - 1 = 3, hence the factor √3.
    case Kind::HyperboloidTwoSheets:
      s.lo = {-a * std::sqrt(3.0), -b * std::sqrt(3.0), -2 * c};
      break;
    case Kind::Cone:
      s.lo = {-1.5 * a, -1.5 * b, -1.5 * c};
      break;
    // The height follows the larger parameter, and X² = 2pZ and Y² = 2qZ give the sides at the
    // rim. For p = 1 and q = 2 the height is 4, X reaches about 2.83 and Y reaches 4.
    case Kind::EllipticParaboloid: {
      const double h = 2 * std::max(p, q);
      s.lo = {-std::sqrt(2 * p * h), -std::sqrt(2 * q * h), 0};
      s.hi = {std::sqrt(2 * p * h), std::sqrt(2 * q * h), h};
      break;
    }
    // At X = 2√(pm) the term X²/(2p) is 2m, and likewise for Y, so the surface over this rectangle
    // fits Z between -2m and 2m.
    case Kind::HyperbolicParaboloid: {
      const double m = std::max(p, q);
      s.lo = {-2 * std::sqrt(p * m), -2 * std::sqrt(q * m), -2 * m};
      break;
    }
    case Kind::EllipticCylinder:
      s.lo = {-a, -b, -std::max(a, b)};
      break;
    case Kind::HyperbolicCylinder:
      s.lo = {-a * std::sqrt(1 + 1.5 * 1.5), -1.5 * b, -std::max(a, b)};
      break;
    // X = Y²/(2p) reaches 2p at Y = ±2p, and the box starts at the vertex line X = 0.
    case Kind::ParabolicCylinder:
      s.lo = {0, -2 * p, -2 * p};
      s.hi = {2 * p, 2 * p, 2 * p};
      break;
    // The planes are Y = ±X/a, so the half-side in Y is h/a: a = 2 gives h = 3 and 1.5 in Y.
    case Kind::IntersectingPlanes: {
      const double h = 1.5 * std::max(a, 1.0);
      s.lo = {-h, -h / a, -h};
      break;
    }
    case Kind::ParallelPlanes:
      s.lo = {-2 * a, -a, -2 * a};
      break;
    // These kinds have no length of their own to follow, so the box has a fixed size.
    case Kind::CoincidentPlanes:
    case Kind::ImaginaryIntersectingPlanes:
      s.lo = {-2, -2, -2};
      break;
    case Kind::ImaginaryCone:
    case Kind::ImaginaryEllipsoid:
    case Kind::ImaginaryEllipticCylinder:
    case Kind::ImaginaryParallelPlanes:
      s.lo = {-1, -1, -1};
      break;
  }
  // The central kinds' boxes are symmetric about O′.
  if (s.kind != Kind::EllipticParaboloid && s.kind != Kind::ParabolicCylinder)
    s.hi = {-s.lo.x, -s.lo.y, -s.lo.z};
  // The imaginary cone keeps its one point O′ and the imaginary intersecting planes keep a line,
  // so both count as real.
  s.real = s.kind != Kind::ImaginaryEllipsoid && s.kind != Kind::ImaginaryEllipticCylinder &&
           s.kind != Kind::ImaginaryParallelPlanes;
  s.point = s.kind == Kind::ImaginaryCone;
  // Taken after hi is filled in, since it looks at both corners.
  s.extent = 0;
  for (int i = 0; i < 3; ++i)
    s.extent = std::max({s.extent, std::fabs(s.lo[i]), std::fabs(s.hi[i])});
  return s;
}

std::vector<Polyline> SolidLines(const Solid& s, Vec3 view) {
  std::vector<Polyline> out;
  Lines lines(out);
  const double a = s.a, b = s.b, c = s.c, p = s.p, q = s.q;
  switch (s.kind) {
    case Kind::Ellipsoid: {
      lines.Ellipse(2, 0, a, b);
      lines.Ellipse(1, 0, a, c);
      lines.Ellipse(0, 0, b, c);
      // At Z = ±c/2 the ellipse shrinks by √(1 - 1/4).
      const double r = std::sqrt(0.75);
      for (const double z : {-c / 2, c / 2}) lines.Ellipse(2, z, a * r, b * r);
      out.push_back(EllipsoidOutline(s, view));
      break;
    }
    case Kind::HyperboloidOneSheet:
      // The sections at Z = t·c have semi-axes scaled by √(1 + t²), for example 1.25 at t = 0.75.
      for (const double t : {-1.5, -0.75, 0.0, 0.75, 1.5}) {
        const double r = std::sqrt(1 + t * t);
        lines.Ellipse(2, t * c, a * r, b * r);
      }
      lines.AxialSections(
          a, b,
          [&](double r, double side, double t) {
            return std::array{side * r * std::sqrt(1 + t * t), c * t};
          },
          -1.5, 1.5);
      break;
    case Kind::HyperboloidTwoSheets:
      // Here t scales the ellipse, and its sign only chooses the sheet: |t| = 0.75 lies at 1.25c
      // and |t| = √3 at 2c, the end of the box.
      for (const double t : {-std::sqrt(3.0), -0.75, 0.75, std::sqrt(3.0)}) {
        const double z = (t < 0 ? -c : c) * std::sqrt(1 + t * t);
        lines.Ellipse(2, z, a * std::fabs(t), b * std::fabs(t));
      }
      lines.AxialSections(
          a, b,
          [&](double r, double side, double t) {
            return std::array{r * t, side * c * std::sqrt(1 + t * t)};
          },
          -std::sqrt(3.0), std::sqrt(3.0));
      break;
    case Kind::Cone:
      // No t = 0, where the ellipse would shrink to the apex.
      for (const double t : {-1.5, -0.75, 0.75, 1.5})
        lines.Ellipse(2, t * c, a * std::fabs(t), b * std::fabs(t));
      lines.AxialSections(
          a, b,
          [&](double r, double side, double t) {
            return std::array{side * r * t, c * t};
          },
          -1.5, 1.5);
      break;
    case Kind::EllipticParaboloid: {
      const double h = s.hi.z;
      for (const double z : {h / 3, 2 * h / 3, h})
        lines.Ellipse(2, z, std::sqrt(2 * p * z), std::sqrt(2 * q * z));
      lines.Curve(
          0, 0,
          [&](double t) {
            return std::array{t, t * t / (2 * q)};
          },
          s.lo.y, s.hi.y);
      lines.Curve(
          1, 0,
          [&](double t) {
            return std::array{t, t * t / (2 * p)};
          },
          s.lo.x, s.hi.x);
      break;
    }
    case Kind::HyperbolicParaboloid: {
      const double hx = s.hi.x, hy = s.hi.y;
      for (const double x : {-hx, -hx / 2, 0.0, hx / 2, hx})
        lines.Curve(
            0, x,
            [&](double t) {
              return std::array{t, x * x / (2 * p) - t * t / (2 * q)};
            },
            -hy, hy);
      for (const double y : {-hy, 0.0, hy})
        lines.Curve(
            1, y,
            [&](double t) {
              return std::array{t, t * t / (2 * p) - y * y / (2 * q)};
            },
            -hx, hx);
      // The plane Z = 0 cuts the surface in the lines Y = ±X·√(q/p). As hy/hx is that same ratio,
      // they run from corner to corner of the box.
      for (const double side : {1.0, -1.0})
        lines.Segment({-hx, -side * hy, 0}, {hx, side * hy, 0}, Unit(2), 0, Stroke::kSection);
      break;
    }
    case Kind::EllipticCylinder:
      for (const double z : {s.lo.z, 0.0, s.hi.z}) lines.Ellipse(2, z, a, b);
      CylinderOutline(s, view, lines);
      break;
    case Kind::HyperbolicCylinder:
      for (const double z : {s.lo.z, 0.0, s.hi.z}) lines.Hyperbola(2, z, a, b, 1.5);
      // The generators through the two vertices X = ±a, both in the plane Y = 0.
      for (const double side : {1.0, -1.0})
        lines.Segment({side * a, 0, s.lo.z}, {side * a, 0, s.hi.z}, Unit(1), 0, Stroke::kGenerator);
      break;
    case Kind::ParabolicCylinder:
      for (const double z : {s.lo.z, 0.0, s.hi.z})
        lines.Curve(
            2, z,
            [&](double t) {
              return std::array{t * t / (2 * p), t};
            },
            s.lo.y, s.hi.y);
      lines.Segment({0, 0, s.lo.z}, {0, 0, s.hi.z}, Unit(1), 0, Stroke::kGenerator);
      break;
    case Kind::IntersectingPlanes: {
      const double h = s.hi.x;
      for (const double side : {1.0, -1.0}) {
        // One plane Y = side·X/a: the first edge crosses the box along X and Y, the second runs
        // its full height.
        lines.Parallelogram({-h, -side * h / a, -h}, {2 * h, side * 2 * h / a, 0}, {0, 0, 2 * h});
        lines.Segment({-h, -side * h / a, 0}, {h, side * h / a, 0}, Unit(2), 0, Stroke::kSection);
      }
      // The line the two planes share, which is the Z axis.
      lines.Segment({0, 0, -h}, {0, 0, h}, Unit(0), 0, Stroke::kGenerator);
      break;
    }
    case Kind::ParallelPlanes:
    case Kind::CoincidentPlanes: {
      const double h = s.hi.x;
      for (const double y :
           s.kind == Kind::ParallelPlanes ? std::vector{-a, a} : std::vector{0.0}) {
        lines.Parallelogram({-h, y, -h}, {2 * h, 0, 0}, {0, 0, 2 * h});
        lines.Segment({-h, y, 0}, {h, y, 0}, Unit(2), 0, Stroke::kSection);
        lines.Segment({0, y, -h}, {0, y, h}, Unit(0), 0, Stroke::kSection);
      }
      break;
    }
    // The only real points are those of the Z axis, so that line is the whole drawing.
    case Kind::ImaginaryIntersectingPlanes:
      lines.Segment({0, 0, s.lo.z}, {0, 0, s.hi.z}, Unit(0), 0, Stroke::kGenerator);
      break;
    case Kind::ImaginaryCone:
    case Kind::ImaginaryEllipsoid:
    case Kind::ImaginaryEllipticCylinder:
    case Kind::ImaginaryParallelPlanes:
      break;
  }
  return out;
}

}  // namespace conic::figure3d
