#include "surface/solution.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "surface/roots.h"
#include "surface/vectors.h"

namespace conic::surface {
namespace {

// One root with its eigenvector (not yet of unit length).
struct Eigen {
  Surd lambda;
  Vec v;
};

Surd Abs(const Surd& s) { return s.Sign() < 0 ? -s : s; }

// F(x) = xᵀAx + 2bᵀx + a44.
Rational Value(const Solution& s, const Point& x) {
  Rational f = s.extended[3][3];
  for (int i = 0; i < 3; ++i) {
    f += 2 * s.extended[i][3] * x[i];
    for (int j = 0; j < 3; ++j) f += s.matrix[i][j] * x[i] * x[j];
  }
  return f;
}

Point Linear(const Solution& s) { return {s.extended[0][3], s.extended[1][3], s.extended[2][3]}; }

void Invariants(Solution& s) {
  const Coefficients& k = s.coefficients;
  s.matrix = {{{k.a11, k.a12, k.a13}, {k.a12, k.a22, k.a23}, {k.a13, k.a23, k.a33}}};
  s.extended = {{{k.a11, k.a12, k.a13, k.a14},
                 {k.a12, k.a22, k.a23, k.a24},
                 {k.a13, k.a23, k.a33, k.a34},
                 {k.a14, k.a24, k.a34, k.a44}}};
  const Matrix& a = s.matrix;
  const auto& e = s.extended;
  s.I1 = a[0][0] + a[1][1] + a[2][2];
  s.I2 = a[0][0] * a[1][1] - a[0][1] * a[0][1] + a[0][0] * a[2][2] - a[0][2] * a[0][2] +
         a[1][1] * a[2][2] - a[1][2] * a[1][2];
  s.I3 = Determinant(a);
  // det of the 4×4 by the last row: each minor a 3×3 of the first three rows.
  s.I4 = 0;
  for (int j = 0; j < 4; ++j) {
    if (e[3][j].IsZero()) continue;
    Matrix minor;
    for (int r = 0; r < 3; ++r)
      for (int c = 0, cc = 0; c < 4; ++c)
        if (c != j) minor[r][cc++] = e[r][c];
    const Rational term = e[3][j] * Determinant(minor);
    s.I4 += (j % 2 == 1) ? term : -term;  // the sign (−1)^(3 + j)
  }
  s.K2 = 0;
  s.K3 = 0;
  for (int i = 0; i < 3; ++i) {
    s.K2 += e[i][i] * e[3][3] - e[i][3] * e[i][3];
    for (int j = i + 1; j < 3; ++j) {
      const Matrix m = {
          {{e[i][i], e[i][j], e[i][3]}, {e[i][j], e[j][j], e[j][3]}, {e[i][3], e[j][3], e[3][3]}}};
      s.K3 += Determinant(m);
    }
  }
}

// The signs of the roots by Descartes' rule on 1, −I1, I2, −I3 (all roots are real).
void RootSigns(Solution& s) {
  int changes = 0, last = 1;
  for (const Rational& c : {-s.I1, s.I2, -s.I3}) {
    if (c.Sign() == 0) continue;
    if (c.Sign() != last) ++changes;
    last = c.Sign();
  }
  s.zero = s.I3.IsZero() ? (s.I2.IsZero() ? 2 : 1) : 0;
  s.positive = changes;
  s.negative = 3 - changes - s.zero;
}

Kind Classify(Solution& s) {
  if (s.zero == 0) {
    const bool definite = s.positive == 3 || s.negative == 3;
    const int i4 = s.I4.Sign();
    if (definite)
      return i4 < 0 ? Kind::Ellipsoid : i4 > 0 ? Kind::ImaginaryEllipsoid : Kind::ImaginaryCone;
    return i4 > 0 ? Kind::HyperboloidOneSheet : i4 < 0 ? Kind::HyperboloidTwoSheets : Kind::Cone;
  }
  if (s.zero == 1) {
    if (!s.I4.IsZero())
      return s.I2.Sign() > 0 ? Kind::EllipticParaboloid : Kind::HyperbolicParaboloid;
    s.uses_K3 = true;
    if (s.I2.Sign() > 0) {
      const int sign = (s.I1 * s.K3).Sign();
      return sign < 0   ? Kind::EllipticCylinder
             : sign > 0 ? Kind::ImaginaryEllipticCylinder
                        : Kind::ImaginaryIntersectingPlanes;
    }
    return s.K3.IsZero() ? Kind::IntersectingPlanes : Kind::HyperbolicCylinder;
  }
  s.uses_K3 = true;
  if (!s.K3.IsZero()) return Kind::ParabolicCylinder;
  s.uses_K2 = true;
  const int sign = s.K2.Sign();
  return sign < 0   ? Kind::ParallelPlanes
         : sign > 0 ? Kind::ImaginaryParallelPlanes
                    : Kind::CoincidentPlanes;
}

Vec Row(const Matrix& a, int i, const Surd& lambda) {
  Vec r = {Surd(a[i][0]), Surd(a[i][1]), Surd(a[i][2])};
  r[i] -= lambda;
  return r;
}

// The eigenvector of a simple root: the cross product of two independent rows of A − λE.
Vec NullVector(const Matrix& a, const Surd& lambda) {
  const Vec r0 = Row(a, 0, lambda), r1 = Row(a, 1, lambda), r2 = Row(a, 2, lambda);
  for (const auto& [u, v] : {std::pair{&r0, &r1}, {&r0, &r2}, {&r1, &r2}}) {
    const Vec c = Cross(*u, *v);
    if (!IsZero(c)) return Simplest(c);
  }
  throw std::logic_error("a simple root of the characteristic equation with no eigenvector");
}

Rational Height(const Vec& v) {
  Rational h = 0;
  for (const Surd& e : v) h = std::max(h, abs(e.a()));
  return h;
}

bool IsSquare(const Surd& length2) { return Surd::Sqrt(length2.a()).IsRational(); }

// A rational pair orthogonal to a rational v of rational length n: the other columns of the
// reflection that takes ±n·eᵢ to v (i where |vᵢ| is largest, so that w = v ∓ n·eᵢ is not
// small), H = nI − 2n·w·wᵀ/(w·w), whose columns are orthogonal, each of length n.
Vec ReflectedColumn(const Vec& v, int i, int j) {
  const Surd n = Surd::Sqrt(Dot(v, v).a());
  Vec w = v;
  w[i] -= v[i].Sign() > 0 ? n : -n;
  Vec column = {Surd(0), Surd(0), Surd(0)};
  column[j] = n;
  const Surd ww = Dot(w, w);
  if (ww.IsZero()) return column;
  for (int k = 0; k < 3; ++k) column[k] -= Surd(2) * n * w[j] * w[k] / ww;
  return Simplest(column);
}

// The simplest orthogonal pair spanning the plane orthogonal to a rational v: the one of
// v × (1, 0, 0), v × (0, 1, 0), v × (0, 0, 1) with the smallest entries, then v times that.
// When that pair's unit vectors are irrational but v's length is rational, a rational pair
// exists and is taken instead: (1, 2, 2) gives (2, 1, −2) and (2, −2, 1), not √2/2 and √2/6.
std::pair<Vec, Vec> OrthogonalPair(const Vec& v) {
  std::optional<Vec> best;
  for (int i = 0; i < 3; ++i) {
    Vec unit = {Surd(0), Surd(0), Surd(0)};
    unit[i] = 1;
    const Vec c = Cross(v, unit);
    if (IsZero(c)) continue;
    const Vec simple = Simplest(c);
    if (!best || Height(simple) < Height(*best)) best = simple;
  }
  if (!IsSquare(Dot(*best, *best)) && IsSquare(Dot(v, v))) {
    int i = 0;
    for (int k = 1; k < 3; ++k)
      if (abs(v[k].a()) > abs(v[i].a())) i = k;
    best = ReflectedColumn(v, i, i == 0 ? 1 : 0);
  }
  return {*best, Simplest(Cross(v, *best))};
}

std::array<Eigen, 3> Eigenvectors(const Matrix& a, const std::array<Surd, 3>& l) {
  if (l[0] == l[2]) {
    return {Eigen{l[0], {Surd(1), Surd(0), Surd(0)}}, Eigen{l[1], {Surd(0), Surd(1), Surd(0)}},
            Eigen{l[2], {Surd(0), Surd(0), Surd(1)}}};
  }
  if (l[0] == l[1] || l[1] == l[2]) {
    const int single = l[0] == l[1] ? 2 : 0, pair = l[0] == l[1] ? 0 : 1;
    const Vec v = NullVector(a, l[single]);
    auto [u, w] = OrthogonalPair(v);
    std::array<Eigen, 3> e;
    e[single] = {l[single], v};
    e[pair] = {l[pair], u};
    e[pair + 1] = {l[pair + 1], w};
    return e;
  }
  return {Eigen{l[0], NullVector(a, l[0])}, Eigen{l[1], NullVector(a, l[1])},
          Eigen{l[2], NullVector(a, l[2])}};
}

Surd Det(const Vec& x, const Vec& y, const Vec& z) { return Dot(x, Cross(y, z)); }

// The eigen indices for X, Y, Z: the two of `pair` by |λ| ascending (a ≥ b), then `last`.
std::array<int, 3> PairThen(const std::array<Eigen, 3>& e, int i, int j, int last) {
  if (Abs(e[i].lambda) > Abs(e[j].lambda)) std::swap(i, j);
  return {i, j, last};
}

// The axes of the canonical frame by kind: which root goes with X, Y and Z.
std::array<int, 3> Axes(const Solution& s, const std::array<Eigen, 3>& e, const Rational& k) {
  std::array<int, 3> order = {0, 1, 2};
  const auto sign = [&](int i) { return e[i].lambda.Sign(); };
  // The index of the root whose sign is `want`, alone of its sign among the nonzero ones, and
  // the other two.
  const auto lone = [&](int want) {
    for (int i = 0; i < 3; ++i) {
      int same = 0;
      for (int j = 0; j < 3; ++j) same += sign(j) == sign(i);
      if (sign(i) == want && same == 1) return i;
    }
    return -1;
  };
  const auto others = [](int i) { return std::pair{(i + 1) % 3, (i + 2) % 3}; };
  int zero = -1;
  for (int i = 0; i < 3; ++i)
    if (sign(i) == 0) zero = i;
  switch (s.kind) {
    case Kind::Ellipsoid:
    case Kind::ImaginaryEllipsoid:
    case Kind::ImaginaryCone:
      std::sort(order.begin(), order.end(),
                [&](int i, int j) { return Abs(e[i].lambda) < Abs(e[j].lambda); });
      return order;
    case Kind::HyperboloidOneSheet:
    case Kind::HyperboloidTwoSheets:
    case Kind::Cone: {
      // The lone sign is Z's: that of k for one sheet, of −k for two sheets; of the minority
      // for the cone.
      int z = s.kind == Kind::HyperboloidOneSheet    ? lone(k.Sign())
              : s.kind == Kind::HyperboloidTwoSheets ? lone(-k.Sign())
                                                     : (lone(1) >= 0 ? lone(1) : lone(-1));
      auto [i, j] = others(z);
      return PairThen(e, i, j, z);
    }
    default:
      break;
  }
  if (s.zero == 1) {
    auto [i, j] = others(zero);
    switch (s.kind) {
      case Kind::HyperbolicParaboloid:
      case Kind::IntersectingPlanes:
        if (sign(i) < 0) std::swap(i, j);
        return {i, j, zero};
      case Kind::HyperbolicCylinder:
        if (sign(i) != -k.Sign()) std::swap(i, j);
        return {i, j, zero};
      default:
        return PairThen(e, i, j, zero);
    }
  }
  int y = 0;
  for (int i = 0; i < 3; ++i)
    if (sign(i) != 0) y = i;
  auto [x, z] = others(y);
  return {x, y, z};
}

Root UnitEntry(const Surd& entry, const Surd& norm2) { return Root::Make(0, entry / norm2, norm2); }

// The plane a·x + d = 0 in its simplest form: coprime integers with the first nonzero > 0 when
// rational, else divided by the first nonzero coefficient.
Plane MakePlane(const Vec& normal, const Surd& d) {
  const Vec n = Simplest(normal);
  Surd ratio = 1;
  for (int i = 0; i < 3; ++i)
    if (!normal[i].IsZero()) {
      ratio = n[i] / normal[i];
      break;
    }
  Surd dd = d * ratio;
  Surd whole = 1;  // clears the denominator of a rational d over a whole normal
  if (dd.IsRational() && n[0].IsRational() && n[1].IsRational() && n[2].IsRational())
    whole = Rational(Denominator(dd.a()));
  return {Root(n[0] * whole), Root(n[1] * whole), Root(n[2] * whole), Root(dd * whole)};
}

// The two planes of λX·X² + λY·Y² = 0 (λX > 0 > λY) through the line of centres, in the
// entered coordinates: the form restricted to the plane of the rational e_X', e_Y' orthogonal
// to the null vector n, a·s² + 2b·st + c·t², factored over Q(√(b² − ac)).
std::vector<Plane> CrossingPlanes(const Solution& s, const Vec& n) {
  const auto [p1, p2] = OrthogonalPair(n);
  const auto form = [&](const Vec& u, const Vec& v) {
    Surd r = 0;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) r += Surd(s.matrix[i][j]) * u[i] * v[j];
    return r;
  };
  const Surd a = form(p1, p1), b = form(p1, p2), c = form(p2, p2);
  // s = p1·y/|p1|², t = p2·y/|p2|² for y in the plane.
  const Vec ds = Times(Surd(1) / Dot(p1, p1), p1), dt = Times(Surd(1) / Dot(p2, p2), p2);
  std::vector<Vec> normals;
  if (a.IsZero()) {
    normals = {dt, Plus(Times(2 * b, ds), Times(c, dt))};
  } else {
    const Surd root = Surd::Sqrt((b * b - a * c).a());
    normals = {Plus(Times(a, ds), Times(b + root, dt)), Plus(Times(a, ds), Times(b - root, dt))};
  }
  std::vector<Plane> planes;
  for (const Vec& normal : normals) planes.push_back(MakePlane(normal, -Dot(normal, Of(s.origin))));
  return planes;
}

void Origin(Solution& s, const std::array<Eigen, 3>& e) {
  const Point b = Linear(s);
  const Point minus_b = {-b[0], -b[1], -b[2]};
  if (s.zero == 0) {
    s.origin = SolveLinear(s.matrix, minus_b);
    return;
  }
  if (s.zero == 1) {
    Vec nv;
    for (const Eigen& x : e)
      if (x.lambda.IsZero()) nv = x.v;
    const Point n = {nv[0].a(), nv[1].a(), nv[2].a()};
    Matrix m = s.matrix;  // A + n nᵀ, invertible: n spans the kernel of A
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) m[i][j] += n[i] * n[j];
    const Rational nb = n[0] * b[0] + n[1] * b[1] + n[2] * b[2];
    const Rational nn = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
    if (nb.IsZero()) {  // the line of centres: its point nearest the origin
      s.origin = SolveLinear(m, minus_b);
      return;
    }
    // The vertex: the gradient there is along n, t·n with t = n·b/|n|²; then along n onto
    // the surface.
    const Rational t = nb / nn;
    Point x = SolveLinear(m, {t * n[0] - b[0], t * n[1] - b[1], t * n[2] - b[2]});
    const Rational shift = -Value(s, x) / (2 * nb);
    for (int i = 0; i < 3; ++i) x[i] += shift * n[i];
    s.origin = x;
    return;
  }
  Vec uv;
  for (const Eigen& x : e)
    if (!x.lambda.IsZero()) uv = x.v;
  const Point u = {uv[0].a(), uv[1].a(), uv[2].a()};
  const Rational lambda = s.I1;
  const Rational ub = u[0] * b[0] + u[1] * b[1] + u[2] * b[2];
  const Rational uu = u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
  Point x;
  for (int i = 0; i < 3; ++i) x[i] = -ub / (lambda * uu) * u[i];
  Point w;
  for (int i = 0; i < 3; ++i) w[i] = b[i] - ub / uu * u[i];
  const Rational ww = w[0] * w[0] + w[1] * w[1] + w[2] * w[2];
  if (!ww.IsZero()) {  // the parabolic cylinder: along w to the line of vertices
    const Rational c = s.extended[3][3] - ub * ub / (lambda * uu);
    for (int i = 0; i < 3; ++i) x[i] -= c / (2 * ww) * w[i];
  }
  s.origin = x;
}

// The textbook form divides the equation by its scale, one quantity of the surface with a sign, and
// then has squares of the signs `squares`: X²/a² + Y²/b² − Z²/c² = 1 divides by −k.
struct Division {
  enum Of { kConstant, kLambdaY, kLambdaZ, kLinear } of;
  int sign;
  std::array<int, 3> squares = {1, 1, 1};
};

Division DivisionOf(Kind kind) {
  switch (kind) {
    case Kind::Ellipsoid:
    case Kind::EllipticCylinder:
      return {Division::kConstant, -1};
    case Kind::ImaginaryEllipsoid:
    case Kind::ImaginaryEllipticCylinder:
      return {Division::kConstant, 1};
    case Kind::ImaginaryCone:
      return {Division::kLambdaZ, 1};
    case Kind::HyperboloidOneSheet:
      return {Division::kConstant, -1, {1, 1, -1}};
    case Kind::HyperboloidTwoSheets:
      return {Division::kConstant, 1, {1, 1, -1}};
    case Kind::Cone:
      return {Division::kLambdaZ, -1, {1, 1, -1}};
    case Kind::EllipticParaboloid:
      return {Division::kLinear, -1};
    case Kind::HyperbolicParaboloid:
      return {Division::kLinear, -1, {1, -1, 1}};
    case Kind::HyperbolicCylinder:
      return {Division::kConstant, -1, {1, -1, 1}};
    case Kind::ImaginaryIntersectingPlanes:
      return {Division::kLambdaY, 1};
    case Kind::IntersectingPlanes:
      return {Division::kLambdaY, -1, {1, -1, 1}};
    default:  // the parabolic cylinder and the plane pairs: Y² alone
      return {Division::kLambdaY, 1};
  }
}

// Dividing by the scale: the denominators of the textbook form, signs by the kind.
void Canonical(Solution& s) {
  const std::array<Surd, 3>& l = s.lambda_XYZ;
  const Surd k(s.constant);
  const Division division = DivisionOf(s.kind);
  const Root of[] = {k, l[1], l[2], s.linear};  // by Division::Of
  s.scale = division.sign > 0 ? of[division.of] : -of[division.of];
  for (int i = 0; i < 3; ++i) {
    if (l[i].IsZero()) continue;
    s.denominators[i] = Root(division.squares[i]) * s.scale / Root(l[i]);
  }
  switch (s.kind) {
    case Kind::ParabolicCylinder:
      s.p = -s.linear / Root(l[1]);
      s.denominators = {0, 0, 0};
      break;
    case Kind::ParallelPlanes:
    case Kind::ImaginaryParallelPlanes:
      // Y² = ±a²: a² = ∓k/λY.
      s.denominators = {0, Root(s.kind == Kind::ParallelPlanes ? -k / l[1] : k / l[1]), 0};
      break;
    case Kind::CoincidentPlanes:
      s.denominators = {0, 0, 0};
      break;
    default:
      break;
  }
}

void Properties(Solution& s, const std::array<Vec, 3>& axes) {
  const auto root_of = [](const Root& square) { return Root::Sqrt(square.AsSurd()); };
  switch (s.kind) {
    case Kind::Ellipsoid:
    case Kind::HyperboloidOneSheet:
    case Kind::HyperboloidTwoSheets:
      s.a = root_of(s.denominators[0]);
      s.b = root_of(s.denominators[1]);
      s.c = root_of(s.denominators[2]);
      s.centre = s.origin;
      break;
    case Kind::Cone:
    case Kind::ImaginaryEllipsoid:
    case Kind::ImaginaryCone:
      s.centre = s.origin;
      break;
    case Kind::EllipticParaboloid:
    case Kind::HyperbolicParaboloid:
      s.p = s.denominators[0];
      s.q = s.denominators[1];
      s.vertex = s.origin;
      break;
    case Kind::EllipticCylinder:
    case Kind::HyperbolicCylinder:
      s.a = root_of(s.denominators[0]);
      s.b = root_of(s.denominators[1]);
      s.centre_line = std::array<Root, 3>{s.rotation[0][2], s.rotation[1][2], s.rotation[2][2]};
      break;
    case Kind::ImaginaryEllipticCylinder:
    case Kind::IntersectingPlanes:
    case Kind::ImaginaryIntersectingPlanes:
      // X²/a² − Y² = 0: the planes Y = ±X/a of the canonical frame.
      if (s.kind == Kind::IntersectingPlanes) s.a = root_of(s.denominators[0]);
      s.centre_line = std::array<Root, 3>{s.rotation[0][2], s.rotation[1][2], s.rotation[2][2]};
      break;
    case Kind::ParabolicCylinder:
      break;
    case Kind::ParallelPlanes:
    case Kind::ImaginaryParallelPlanes:
    case Kind::CoincidentPlanes:
      if (s.kind == Kind::ParallelPlanes) s.a = root_of(s.denominators[1]);
      s.centre_plane = MakePlane(axes[1], -Dot(axes[1], Of(s.origin)));
      break;
  }
  if (s.kind == Kind::IntersectingPlanes) s.planes = CrossingPlanes(s, axes[2]);
  if (s.kind == Kind::ParallelPlanes) {
    // e_Y·(x − O′) = ±a, times |v_Y|: v_Y·x − v_Y·O′ ∓ a|v_Y| = 0.
    const Vec& u = axes[1];
    const Root offset = Root::Sqrt(s.denominators[1].AsSurd() * Dot(u, u));
    const Surd d = -Dot(u, Of(s.origin));
    s.planes = {Plane{u[0], u[1], u[2], Root(d) - offset},
                Plane{u[0], u[1], u[2], Root(d) + offset}};
  }
  if (s.kind == Kind::CoincidentPlanes) s.planes = {*s.centre_plane};

  const std::array<Surd, 3>& l = s.lambda_XYZ;
  switch (s.kind) {
    case Kind::Ellipsoid:
      if (l[0] == l[1] && l[1] == l[2]) {
        s.sphere = s.revolution = true;
      } else if (l[0] == l[1] || l[1] == l[2]) {
        s.revolution = true;
        s.revolution_axis = l[0] == l[1] ? 2 : 0;
      }
      break;
    case Kind::HyperboloidOneSheet:
    case Kind::HyperboloidTwoSheets:
    case Kind::Cone:
    case Kind::EllipticParaboloid:
    case Kind::EllipticCylinder:
      if (l[0] == l[1]) {
        s.revolution = true;
        s.revolution_axis = 2;
      }
      break;
    default:
      break;
  }
  switch (s.kind) {
    case Kind::HyperboloidOneSheet:
    case Kind::HyperbolicParaboloid:
    case Kind::Cone:
    case Kind::EllipticCylinder:
    case Kind::HyperbolicCylinder:
    case Kind::ParabolicCylinder:
    case Kind::IntersectingPlanes:
    case Kind::ParallelPlanes:
    case Kind::CoincidentPlanes:
      s.ruled = true;
      break;
    default:
      break;
  }
}

void Frame(Solution& s, std::array<Eigen, 3> e) {
  Origin(s, e);
  const Point b = Linear(s);
  const Point grad = [&] {
    Point g = Apply(s.matrix, s.origin);
    for (int i = 0; i < 3; ++i) g[i] += b[i];
    return g;
  }();
  s.constant = Value(s, s.origin);
  const std::array<int, 3> order = Axes(s, e, s.constant);
  std::array<Vec, 3> v = {e[order[0]].v, e[order[1]].v, e[order[2]].v};
  for (int i = 0; i < 3; ++i) s.lambda_XYZ[i] = e[order[i]].lambda;
  int free = 2;  // the axis whose sign makes the frame right-handed
  if (s.kind == Kind::EllipticParaboloid || s.kind == Kind::HyperbolicParaboloid) {
    // Z points so that 2βZ = −2·scale·Z with scale of the sign of λX: β = e_Z·gradient.
    if (Dot(v[2], Of(grad)).Sign() == s.lambda_XYZ[0].Sign()) v[2] = Times(-1, v[2]);
    free = 1;
  }
  if (s.kind == Kind::ParabolicCylinder) {
    Point w;
    const Vec& u = v[1];
    const Surd ub = Dot(u, Of(b)), uu = Dot(u, u);
    for (int i = 0; i < 3; ++i) w[i] = b[i] - (ub / uu).a() * u[i].a();
    v[0] = Simplest(Of(w));
    // X points to where the parabola opens: β = e_X·b of the sign opposite to λY.
    if (Dot(v[0], Of(b)).Sign() == s.lambda_XYZ[1].Sign()) v[0] = Times(-1, v[0]);
    v[2] = Simplest(Cross(v[0], v[1]));
  }
  if (Det(v[0], v[1], v[2]).Sign() < 0) v[free] = Times(-1, v[free]);
  for (int j = 0; j < 3; ++j) {
    const Surd norm2 = Dot(v[j], v[j]);
    for (int i = 0; i < 3; ++i) {
      s.rotation[i][j] = UnitEntry(v[j][i], norm2);
      s.rotation_value[i][j] = s.rotation[i][j].ToDouble();
    }
  }
  if (s.kind == Kind::EllipticParaboloid || s.kind == Kind::HyperbolicParaboloid) {
    s.linear_axis = 2;
    s.linear = UnitEntry(Dot(v[2], Of(grad)), Dot(v[2], v[2]));  // e_Z·gradient
    s.constant = 0;
  } else if (s.kind == Kind::ParabolicCylinder) {
    s.linear_axis = 0;
    s.linear = UnitEntry(Dot(v[0], Of(b)), Dot(v[0], v[0]));  // e_X·b
    s.constant = 0;
  }
  Canonical(s);
  Properties(s, v);
  for (int i = 0; i < 3; ++i) {
    s.lambda_XYZ_value[i] = s.lambda_XYZ[i].ToDouble();
    s.denominators_value[i] = s.denominators[i].ToDouble();
  }
  s.scale_value = s.scale.ToDouble();
}

// The frame when no root is rational, in doubles beside the exact centre. Such roots are three
// distinct and nonzero (0 would be rational), so the surface is central: only those kinds' order
// of axes is needed.
void ApproximateFrame(Solution& s) {
  const Point b = Linear(s);
  s.origin = SolveLinear(s.matrix, {-b[0], -b[1], -b[2]});
  s.constant = Value(s, s.origin);
  s.centre = s.origin;
  const std::array<double, 3>& l = s.trigonometric->value;
  const double k = s.constant.ToDouble();
  const auto sign = [](double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
  std::array<int, 3> order = {0, 1, 2};
  const auto by_size = [&](int i, int j) { return std::abs(l[i]) < std::abs(l[j]); };
  if (s.kind == Kind::Ellipsoid || s.kind == Kind::ImaginaryEllipsoid ||
      s.kind == Kind::ImaginaryCone) {
    std::sort(order.begin(), order.end(), by_size);
  } else {
    // The lone sign goes to Z: that of k (one sheet), of −k (two sheets), the minority's (cone).
    const int positives = (l[0] > 0) + (l[1] > 0) + (l[2] > 0);
    const int lone = s.kind == Kind::HyperboloidOneSheet    ? sign(k)
                     : s.kind == Kind::HyperboloidTwoSheets ? -sign(k)
                                                            : (positives == 1 ? 1 : -1);
    int z = 0;
    for (int i = 0; i < 3; ++i)
      if (sign(l[i]) == lone) z = i;
    int i = (z + 1) % 3, j = (z + 2) % 3;
    if (by_size(j, i)) std::swap(i, j);
    order = {i, j, z};
  }
  std::array<std::array<double, 3>, 3> v;
  for (int c = 0; c < 3; ++c) {
    const double lambda = l[order[c]];
    std::array<std::array<double, 3>, 3> rows;
    for (int r = 0; r < 3; ++r)
      for (int q = 0; q < 3; ++q)
        rows[r][q] = s.matrix[r][q].ToDouble() - (r == q ? lambda : 0);
    // The longest cross product of two rows is the best conditioned eigenvector.
    std::array<double, 3> best{};
    double best_norm = -1;
    for (const auto& [r1, r2] : {std::pair{0, 1}, {0, 2}, {1, 2}}) {
      const auto& u = rows[r1];
      const auto& w = rows[r2];
      const std::array<double, 3> c3 = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2],
                                        u[0] * w[1] - u[1] * w[0]};
      const double n = std::sqrt(c3[0] * c3[0] + c3[1] * c3[1] + c3[2] * c3[2]);
      if (n > best_norm) {
        best_norm = n;
        best = c3;
      }
    }
    double first = 0;
    for (double e : best)
      if (first == 0 && std::abs(e) > 1e-12 * best_norm) first = e;
    for (int r = 0; r < 3; ++r) v[c][r] = best[r] / best_norm * (first < 0 ? -1 : 1);
    s.lambda_XYZ_value[c] = lambda;
  }
  const double det = v[0][0] * (v[1][1] * v[2][2] - v[1][2] * v[2][1]) -
                     v[0][1] * (v[1][0] * v[2][2] - v[1][2] * v[2][0]) +
                     v[0][2] * (v[1][0] * v[2][1] - v[1][1] * v[2][0]);
  if (det < 0)
    for (double& e : v[2]) e = -e;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) s.rotation_value[r][c] = v[c][r];
  const std::array<double, 3>& lx = s.lambda_XYZ_value;
  const Division division = DivisionOf(s.kind);
  // By Division::Of; a central surface has no linear term.
  const double of[] = {k, lx[1], lx[2], 0};
  s.scale_value = division.sign * of[division.of];
  for (int i = 0; i < 3; ++i) s.denominators_value[i] = division.squares[i] * s.scale_value / lx[i];
  s.ruled = s.kind == Kind::HyperboloidOneSheet || s.kind == Kind::Cone;
}

}  // namespace

Solution Solve(const Coefficients& coefficients) {
  if (!coefficients.IsSecondOrder())
    throw std::invalid_argument("the quadratic part of a surface's equation is zero");
  Solution s;
  s.coefficients = coefficients;
  Invariants(s);
  RootSigns(s);
  s.kind = Classify(s);
  Integer scale = 1;
  for (const auto& row : s.matrix)
    for (const Rational& r : row) scale = exact::lcm(scale, Denominator(r));
  CubicRoots roots = CharacteristicRoots(s.I1, s.I2, s.I3, scale);
  s.exact = roots.exact;
  if (!roots.exact) {
    s.trigonometric = std::move(roots.trigonometric);
    ApproximateFrame(s);
    return s;
  }
  s.rational_root = roots.rational_root;
  s.lambda = roots.lambda;
  Frame(s, Eigenvectors(s.matrix, s.lambda));
  return s;
}

}  // namespace conic::surface
