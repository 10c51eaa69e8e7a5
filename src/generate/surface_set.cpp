#include "generate/surface_set.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <numeric>
#include <set>

#include "generate/random.h"
#include "generate/set_code.h"

namespace conic::generate {

namespace {

using Matrix = std::array<std::array<Rational, 3>, 3>;

// A candidate that misses the bound or repeats a task is drawn again; a kind that fails this
// often in a row has run out at the level.
constexpr int kAttempts = 4000;

// The quaternions of a level, one of ±q each (the first non-zero entry positive), with no common
// factor. Easy: none, or a turn about a coordinate axis by 90° or by cos = 3/5, 4/5; medium and
// hard: turns about oblique axes with the denominators 3, 6, 9 (medium) and 7, 11, 13 (hard).
std::vector<SurfaceRotation> Rotations(Level level) {
  std::vector<SurfaceRotation> out;
  if (level == Level::kEasy) {
    out.push_back({{1, 0, 0, 0}});
    for (int axis = 1; axis <= 3; ++axis)
      for (const auto& [a, b] : {std::pair{1, 1}, {1, -1}, {2, 1}, {2, -1}, {1, 2}, {1, -2}}) {
        SurfaceRotation r{{a, 0, 0, 0}};
        r.quaternion[axis] = b;
        out.push_back(r);
      }
    return out;
  }
  const std::set<long> norms =
      level == Level::kMedium ? std::set<long>{3, 6, 9} : std::set<long>{7, 11, 13};
  const long reach = level == Level::kMedium ? 2 : 3;
  for (long a = 0; a <= reach; ++a)
    for (long b = -reach; b <= reach; ++b)
      for (long c = -reach; c <= reach; ++c)
        for (long d = -reach; d <= reach; ++d) {
          const std::array<long, 4> q = {a, b, c, d};
          const auto first = std::find_if(q.begin(), q.end(), [](long v) { return v != 0; });
          if (first == q.end() || *first < 0) continue;
          if (!norms.count(a * a + b * b + c * c + d * d)) continue;
          if (std::gcd(std::gcd(a, b), std::gcd(c, d)) != 1) continue;
          // Two or more zero entries make a turn about a coordinate axis, the easy level's.
          if (std::count(q.begin() + 1, q.end(), 0) >= 2) continue;
          out.push_back({q});
        }
  return out;
}

// The level's largest |λ| and free term, and the denominators of O′'s coordinates.
struct Shape {
  long lambda;
  long free;
  std::vector<long> denominators;
};

Shape ShapeOf(Level level) {
  switch (level) {
    case Level::kEasy:
      return {6, 36, {1}};
    case Level::kMedium:
      return {9, 60, {1, 2}};
    case Level::kHard:
      return {12, 120, {2, 3, 4}};
  }
  return {6, 36, {1}};
}

// The signs of λ for X², Y², Z² (0: a zero root), the sign of the free term (0: none; +1 on the
// left side, as in λX² + … + k = 0), and the axis of the linear term.
struct Pattern {
  std::array<int, 3> lambda;
  int free;
  int linear_axis;
};

Pattern PatternOf(SurfaceKind kind) {
  switch (kind) {
    case SurfaceKind::Ellipsoid:
      return {{1, 1, 1}, -1, -1};
    case SurfaceKind::ImaginaryEllipsoid:
      return {{1, 1, 1}, 1, -1};
    case SurfaceKind::ImaginaryCone:
      return {{1, 1, 1}, 0, -1};
    case SurfaceKind::HyperboloidOneSheet:
      return {{1, 1, -1}, -1, -1};
    case SurfaceKind::HyperboloidTwoSheets:
      return {{1, 1, -1}, 1, -1};
    case SurfaceKind::Cone:
      return {{1, 1, -1}, 0, -1};
    case SurfaceKind::EllipticParaboloid:
      return {{1, 1, 0}, 0, 2};
    case SurfaceKind::HyperbolicParaboloid:
      return {{1, -1, 0}, 0, 2};
    case SurfaceKind::EllipticCylinder:
      return {{1, 1, 0}, -1, -1};
    case SurfaceKind::ImaginaryEllipticCylinder:
      return {{1, 1, 0}, 1, -1};
    case SurfaceKind::HyperbolicCylinder:
      return {{1, -1, 0}, -1, -1};
    case SurfaceKind::ParabolicCylinder:
      return {{0, 1, 0}, 0, 0};
    case SurfaceKind::IntersectingPlanes:
      return {{1, -1, 0}, 0, -1};
    case SurfaceKind::ImaginaryIntersectingPlanes:
      return {{1, 1, 0}, 0, -1};
    case SurfaceKind::ParallelPlanes:
      return {{0, 1, 0}, -1, -1};
    case SurfaceKind::ImaginaryParallelPlanes:
      return {{0, 1, 0}, 1, -1};
    case SurfaceKind::CoincidentPlanes:
      return {{0, 1, 0}, 0, -1};
  }
  return {{1, 1, 1}, -1, -1};
}

bool IsReal(SurfaceKind kind) {
  switch (kind) {
    case SurfaceKind::ImaginaryEllipsoid:
    case SurfaceKind::ImaginaryCone:
    case SurfaceKind::ImaginaryEllipticCylinder:
    case SurfaceKind::ImaginaryIntersectingPlanes:
    case SurfaceKind::ImaginaryParallelPlanes:
      return false;
    default:
      return true;
  }
}

// Non-zero roots of different sizes: a double one would make a surface of revolution, whose
// frame in the plane of its circles any pair of axes answers. (The plane pairs' double zero
// root is theirs by kind; the solver takes a rational pair in its plane, as their normal is.)
std::array<Rational, 3> DrawLambda(const Pattern& pattern, long reach, Random& rng) {
  std::array<long, 3> v{};
  for (;;) {
    for (int i = 0; i < 3; ++i) v[i] = pattern.lambda[i] * rng.Between(1, reach);
    bool distinct = true;
    for (int i = 0; i < 3; ++i)
      for (int j = i + 1; j < 3; ++j)
        if (v[i] != 0 && std::labs(v[i]) == std::labs(v[j])) distinct = false;
    if (distinct) break;
  }
  return {Rational(v[0]), Rational(v[1]), Rational(v[2])};
}

Rational DrawCoordinate(const Shape& shape, Random& rng) {
  const long den = rng.Pick(shape.denominators);
  return Rational(Integer(rng.Between(-3 * den, 3 * den)), Integer(den));
}

SurfaceConstruction Draw(SurfaceKind kind, Level level,
                         const std::vector<SurfaceRotation>& rotations, Random& rng) {
  const Shape shape = ShapeOf(level);
  const Pattern pattern = PatternOf(kind);
  SurfaceConstruction c;
  c.kind = kind;
  c.rotation = rng.Pick(rotations);
  c.lambda = DrawLambda(pattern, shape.lambda, rng);
  c.linear_axis = pattern.linear_axis;
  if (pattern.linear_axis >= 0) {
    const long g = rng.Between(1, 8);
    c.g = rng.OneIn(2) ? Rational(g) : Rational(-g);
  }
  if (pattern.free != 0) c.k = Rational(pattern.free * rng.Between(1, shape.free));
  for (Rational& v : c.origin) v = DrawCoordinate(shape, rng);
  // The hard level's O′ is never a lattice point.
  if (level == Level::kHard && c.origin[0].IsInteger() && c.origin[1].IsInteger() &&
      c.origin[2].IsInteger())
    c.origin[0] += Rational(1, 2);
  return c;
}

std::vector<SurfaceKind> KindsOfSet(const SurfaceRequest& request, Random& rng) {
  std::vector<SurfaceKind> real;
  for (SurfaceKind kind : AllSurfaceKinds())
    if (IsReal(kind)) real.push_back(kind);
  std::vector<SurfaceKind> bag;
  std::vector<SurfaceKind> kinds;
  for (int i = 0; i < request.count; ++i) {
    const std::optional<SurfaceKind>& wanted = request.kinds[i % request.kinds.size()];
    if (wanted) {
      kinds.push_back(*wanted);
      continue;
    }
    if (bag.empty()) {
      bag = real;
      for (size_t j = bag.size(); j > 1; --j) std::swap(bag[j - 1], bag[rng.Below(j)]);
    }
    kinds.push_back(bag.back());
    bag.pop_back();
  }
  return kinds;
}

}  // namespace

std::array<SurfaceKind, surface::kKinds> AllSurfaceKinds() {
  std::array<SurfaceKind, surface::kKinds> kinds;
  for (int i = 0; i < surface::kKinds; ++i) kinds[i] = static_cast<SurfaceKind>(i);
  return kinds;
}

std::optional<SurfaceKind> SurfaceKindFromName(std::string_view name) {
  for (SurfaceKind kind : AllSurfaceKinds())
    if (name == surface::JsonName(kind)) return kind;
  return std::nullopt;
}

Matrix RotationMatrix(const SurfaceRotation& rotation) {
  const auto [a, b, c, d] = rotation.quaternion;
  const long n = a * a + b * b + c * c + d * d;
  assert(n > 0 && "the zero quaternion turns nothing");
  const long m[3][3] = {
      {a * a + b * b - c * c - d * d, 2 * (b * c - a * d), 2 * (b * d + a * c)},
      {2 * (b * c + a * d), a * a - b * b + c * c - d * d, 2 * (c * d - a * b)},
      {2 * (b * d - a * c), 2 * (c * d + a * b), a * a - b * b - c * c + d * d},
  };
  Matrix r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r[i][j] = Rational(Integer(m[i][j]), Integer(n));
  return r;
}

std::optional<surface::Coefficients> ExpandSurface(const SurfaceConstruction& c, long bound) {
  const Matrix r = RotationMatrix(c.rotation);
  // A = R·Λ·Rᵀ; with X = Rᵀ(x − O′) the linear term 2g·X_axis is 2g·(R e_axis)·(x − O′).
  Matrix a;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      Rational s = 0;
      for (int k = 0; k < 3; ++k) s += r[i][k] * c.lambda[k] * r[j][k];
      a[i][j] = s;
    }
  std::array<Rational, 3> axis{};
  if (c.linear_axis >= 0)
    for (int i = 0; i < 3; ++i) axis[i] = r[i][c.linear_axis];
  std::array<Rational, 3> half;  // a14, a24, a34
  Rational free = c.k;
  for (int i = 0; i < 3; ++i) {
    Rational ao = 0;
    for (int j = 0; j < 3; ++j) ao += a[i][j] * c.origin[j];
    half[i] = c.g * axis[i] - ao;
    free += ao * c.origin[i] - 2 * c.g * axis[i] * c.origin[i];
  }
  const std::array<Rational, 10> terms = {a[0][0],     a[1][1],     a[2][2],     2 * a[0][1],
                                          2 * a[0][2], 2 * a[1][2], 2 * half[0], 2 * half[1],
                                          2 * half[2], free};
  Integer lcm = 1;
  for (const Rational& v : terms) lcm = exact::lcm(lcm, Denominator(v));
  std::array<Integer, 10> whole;
  Integer gcd = 0;
  for (size_t i = 0; i < terms.size(); ++i) {
    whole[i] = Numerator(terms[i]) * (lcm / Denominator(terms[i]));
    gcd = exact::gcd(gcd, whole[i]);
  }
  assert(gcd != 0 && "a surface without a single non-zero coefficient");
  int sign = 0;
  for (Integer& v : whole) {
    v /= gcd;
    if (sign == 0 && v != 0) sign = v < 0 ? -1 : 1;
  }
  for (Integer& v : whole) {
    if (sign < 0) v = -v;
    if (abs(v) > bound) return std::nullopt;
  }
  const Rational two = 2;
  return surface::Coefficients{whole[0],       whole[1],       whole[2],       whole[3] / two,
                               whole[4] / two, whole[5] / two, whole[6] / two, whole[7] / two,
                               whole[8] / two, whole[9]};
}

long SurfaceCoefficientBound(Level level) {
  switch (level) {
    case Level::kEasy:
      return 100;
    case Level::kMedium:
      return 300;
    case Level::kHard:
      return 1000;
  }
  return 100;
}

std::string SurfaceSetCode(const SurfaceRequest& request) {
  // Apart from the curves' codes: the same options name a different set.
  return HashedSetCode(request, {.salt = 0x5375726661636573ULL, .step = 0});
}

SurfaceSet GenerateSurfaces(const SurfaceRequest& request) {
  assert(request.count > 0 && request.variants > 0 && !request.kinds.empty());
  Random rng(request.seed);
  const std::vector<SurfaceKind> kinds = KindsOfSet(request, rng);
  const std::vector<SurfaceRotation> rotations = Rotations(request.level);
  const long bound = SurfaceCoefficientBound(request.level);
  std::set<std::array<std::string, 10>> seen;
  SurfaceSet set{request, {}};
  for (int v = 1; v <= request.variants; ++v) {
    std::vector<SurfaceTask>& variant = set.variants.emplace_back();
    for (int i = 0; i < request.count; ++i) {
      SurfaceTask task;
      task.variant = v;
      task.number = i + 1;
      task.kind = kinds[i];
      bool found = false;
      for (int attempt = 0; attempt < kAttempts && !found; ++attempt) {
        task.construction = Draw(kinds[i], request.level, rotations, rng);
        const std::optional<surface::Coefficients> e = ExpandSurface(task.construction, bound);
        // An equation without z reads as a curve's, to `conic solve` as to a student.
        if (!e || (e->a33.IsZero() && e->a13.IsZero() && e->a23.IsZero() && e->a34.IsZero()))
          continue;
        std::array<std::string, 10> key;
        const auto terms = e->InOrder();
        for (size_t j = 0; j < terms.size(); ++j) key[j] = terms[j]->Print(exact::Syntax::Json);
        if (!seen.insert(key).second) continue;
        task.equation = *e;
        found = true;
      }
      if (!found) throw TooFewSurfaces(kinds[i], request.level);
      variant.push_back(std::move(task));
    }
  }
  return set;
}

}  // namespace conic::generate
