#include "generate/generator.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <optional>
#include <set>

#include "generate/random.h"
#include "generate/set_code.h"

namespace conic::generate {

namespace {

// So many draws in a row that were out of bounds or repeats mean the kind has run out.
constexpr int kMaxAttempts = 20000;
// Centres tried on one shape, and draws on one frame, before another is drawn: a shape or a frame
// whose tasks are all taken must not hold the draw up.
constexpr int kTriesPerShape = 16;
constexpr int kTriesPerRotation = 4096;

bool IsLinePair(Kind kind) {
  return kind == Kind::ParallelLines || kind == Kind::CoincidentLines ||
         kind == Kind::ImaginaryParallelLines;
}

bool IsEllipseLike(Kind kind) {
  return kind == Kind::Ellipse || kind == Kind::Point || kind == Kind::ImaginaryEllipse;
}

// A non-integer fraction k/d with d in {2, 3, 4} and 0 < k/d <= top.
Rational Fraction(Random& rng, long top) {
  for (;;) {
    const long d = rng.Between(2, 4);
    const long k = rng.Between(1, top * d);
    if (k % d != 0) return Rational(k, d);
  }
}

Rational SquareParameter(Level level, Random& rng) {
  switch (level) {
    case Level::kEasy:
      return rng.Between(1, 16);
    case Level::kMedium:
      return rng.Between(1, 12);
    case Level::kHard:
      // Up to 6: on the 7-24-25 frame only shapes with a large ratio of the axes keep the
      // quadratic part within ±1000.
      return Fraction(rng, 6);
  }
  return 1;
}

// p·r: with r = 1 (the easy level's frames) p itself; with r = 5 or √5 the p of Y² = 2pX is p_r/5
// or p_r/√5, and the equation in x and y keeps whole numbers as small as p_r. At the hard level
// p_r may be whole, as p = p_r/r is still a fraction or irrational (DrawShape turns down the few
// whole p of a 3-4-5 or larger triple): on the 7-24-25 frame whole p_r are most of what fits.
Rational FocalParameter(Level level, Random& rng) {
  switch (level) {
    case Level::kEasy:
      return rng.Between(1, 18);
    case Level::kMedium:
      return rng.Between(1, 10);
    case Level::kHard: {
      const long d = rng.Between(1, 4);
      return Rational(rng.Between(1, 4 * d), d);
    }
  }
  return 1;
}

// The frames of a level, each as likely as any other. tg φ = n/m: the easy level has no rotation,
// a quarter turn or 45° (the parabola only the four axis directions, so that p stays whole); the
// medium one the rotations of the problem books, tg φ = ±1, ±2, ±1/2, ±3, ±1/3, ±3/4, ±4/3 (cos φ
// is 1/√2, 2/√5, 3/√10 or 4/5); the hard one adds ±5/12, ±8/15, ±7/24 and their inverses. A
// parabola has both directions of each axis, as it opens one way.
std::vector<Rotation> MakeRotations(Kind kind, Level level) {
  if (level == Level::kEasy) {
    if (kind == Kind::Parabola) return {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    return {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
  }
  std::vector<Rotation> tangents = {{1, 1}, {1, 2}, {2, 1}, {1, 3}, {3, 1}, {4, 3}, {3, 4}};
  if (level == Level::kHard) {
    const std::vector<Rotation> more = {{12, 5}, {5, 12}, {15, 8}, {8, 15}, {24, 7}, {7, 24}};
    tangents.insert(tangents.end(), more.begin(), more.end());
  }
  std::vector<Rotation> out;
  for (const Rotation& t : tangents) {
    if (t.m == t.n) {  // tg φ = 1 and −1
      out.push_back({1, 1});
      out.push_back({1, -1});
    } else {
      out.push_back({t.m, t.n});
      out.push_back({t.m, -t.n});
    }
  }
  if (kind == Kind::Parabola) {
    const size_t half = out.size();
    for (size_t i = 0; i < half; ++i) out.push_back({-out[i].m, -out[i].n});
  }
  return out;
}

const std::vector<Rotation>& Rotations(Kind kind, Level level) {
  static const auto kTable = [] {
    std::array<std::array<std::vector<Rotation>, 3>, 2> table;
    for (int level = 0; level < 3; ++level) {
      table[0][level] = MakeRotations(Kind::Ellipse, static_cast<Level>(level));
      table[1][level] = MakeRotations(Kind::Parabola, static_cast<Level>(level));
    }
    return table;
  }();
  return kTable[kind == Kind::Parabola ? 1 : 0][static_cast<int>(level)];
}

// How far from the origin a centre may lie, along x and along y.
struct Reach {
  Rational x, y;
};

// The level's grid of centres within the reach: whole numbers at the easy level, whole numbers or
// halves at the medium one, fractions with 2, 3 or 4 below, not both whole, at the hard one.
void DrawCentre(Level level, const Reach& reach, Random& rng, Construction& c) {
  // The largest numerator k of k/d within a reach r >= 0.
  const auto steps = [](const Rational& r, long d) -> long {
    return (Numerator(r) * d / Denominator(r)).Small();
  };
  switch (level) {
    case Level::kEasy:
      c.x0 = rng.Between(-steps(reach.x, 1), steps(reach.x, 1));
      c.y0 = rng.Between(-steps(reach.y, 1), steps(reach.y, 1));
      return;
    case Level::kMedium: {
      const long d = rng.OneIn(2) ? 1 : 2;
      c.x0 = Rational(rng.Between(-steps(reach.x, d), steps(reach.x, d)), d);
      c.y0 = Rational(rng.Between(-steps(reach.y, d), steps(reach.y, d)), d);
      return;
    }
    case Level::kHard:
      do {
        const long d = rng.Between(2, 4);
        c.x0 = Rational(rng.Between(-steps(reach.x, d), steps(reach.x, d)), d);
        c.y0 = Rational(rng.Between(-steps(reach.y, d), steps(reach.y, d)), d);
      } while (Denominator(c.x0) == 1 && Denominator(c.y0) == 1);
      return;
  }
}

// The parameters that decide the canonical equation, on the construction's frame.
void DrawShape(Level level, Random& rng, Construction& c) {
  const bool scale_free =
      c.kind == Kind::IntersectingLines || (c.kind == Kind::Point && level != Level::kHard);
  if (scale_free) {
    // The same curve for every multiple of a² and b²: drawn in lowest terms, each ratio is one
    // shape, and a small ratio (1 for perpendicular lines), which fits every frame, is no more
    // likely than any other. The hard level's fractions already give a point ratios enough.
    const long top = level == Level::kMedium ? 12 : 16;
    do {
      c.a_squared = rng.Between(1, top);
      c.b_squared = rng.Between(1, top);
    } while (exact::gcd(Numerator(c.a_squared), Numerator(c.b_squared)) != 1 ||
             (c.kind == Kind::Point && c.a_squared == c.b_squared));
    if (c.kind == Kind::Point && c.a_squared < c.b_squared) std::swap(c.a_squared, c.b_squared);
    c.canonical = CanonicalOf(c.kind, c.a_squared, c.b_squared, 0);
    return;
  }
  c.a_squared = SquareParameter(level, rng);
  c.b_squared = SquareParameter(level, rng);
  if (IsLinePair(c.kind)) {
    if (level != Level::kHard) {
      // Y² = ±a² has a² alone to vary, and (rY)² ± a²r² = 0 a free term of a²r² or more: a²
      // ranges up to 24 where that fits the bound and no farther, so that every frame spreads its
      // pairs of lines evenly over the values it can take.
      const long top = std::min(24L, CoefficientBound(level) / c.rotation.r_squared());
      c.a_squared = rng.Between(1, top);
    } else {
      // (rY)² = a²r² with a fractional a²r² needs its denominator on v² = (rY)², over ±1000 on
      // the 7-24-25 frame: a²r² is whole instead, and a² = a²r²/r² a fraction all the same.
      const long r2 = c.rotation.r_squared();
      assert(r2 > 1 && "the hard level has no frame without a rotation");
      long s = 0;
      do {
        s = rng.Between(1, 24);
      } while (s % r2 == 0);
      c.a_squared = Rational(s, r2);
    }
  }
  if (IsEllipseLike(c.kind)) {
    // Equal axes would be a circle, whose frame has no rotation to find.
    while (c.a_squared == c.b_squared) c.b_squared = SquareParameter(level, rng);
    if (c.a_squared < c.b_squared) std::swap(c.a_squared, c.b_squared);
  }
  do {
    c.p_r = FocalParameter(level, rng);
  } while (level == Level::kHard && c.kind == Kind::Parabola && c.P().IsRational() &&
           c.P().a().IsInteger());
  c.canonical = CanonicalOf(c.kind, c.a_squared, c.b_squared, c.p_r);
}

template <size_t N>
bool WithinBound(const std::array<Integer, N>& values, long bound) {
  return std::all_of(values.begin(), values.end(),
                     [bound](const Integer& v) { return abs(v) <= bound; });
}

// The frames of one kind in a set, dealt from a shuffled bag that is refilled when empty: every
// frame of the level comes once before any comes again, so that each has its share of a class
// however the draws fall, and the tasks of one variant are seldom on the same frame.
class RotationBag {
 public:
  RotationBag(Kind kind, Level level) : all_(Rotations(kind, level)) {}

  Rotation Next(Random& rng) {
    if (bag_.empty()) {
      bag_ = all_;
      for (size_t i = bag_.size() - 1; i > 0; --i) std::swap(bag_[i], bag_[rng.Below(i + 1)]);
    }
    const Rotation r = bag_.back();
    bag_.pop_back();
    return r;
  }

 private:
  const std::vector<Rotation>& all_;
  std::vector<Rotation> bag_;
};

// Where the centre of a shape may lie so that its equation can fit the bound, or nothing when no
// centre can bring it within. The quadratic part A x² + Bxy + Cy² must fit, since no centre makes
// it smaller. For a central curve the linear terms −(2A x0 + B y0) and −(B x0 + 2C y0) must be
// within the bound M too, which keeps the centre within M(2|C| + |B|)/|4AC − B²| of the origin
// along x and M(2|A| + |B|)/|4AC − B²| along y; and the free term, Q(x0, y0) + F0 with F0 the
// free term at the centre and |Q(x0, y0)| = |x0(2A x0 + B y0) + y0(B x0 + 2C y0)|/2 at most
// M(|x0| + |y0|)/2, must be. Turning the hopeless shapes down, and drawing centres only where
// they can fit, saves the draws that would be tried in vain.
std::optional<Reach> CentreReach(const Construction& c, Level level, long bound) {
  const QuadraticPart part = QuadraticPartOf(c);
  if (!WithinBound(part.form, bound)) return std::nullopt;
  // The level's own reach: a pair of lines at the easy level has room for a farther centre,
  // (x − 7)² = 0 being still within ±50, and coincident lines need every such equation to have
  // enough for a class.
  const Rational most = level == Level::kEasy && IsLinePair(c.kind) ? 7 : 4;
  Reach reach{most, most};
  const Integer& a = part.form[0];
  const Integer& b = part.form[1];
  const Integer& cc = part.form[2];
  const Integer det = abs(4 * a * cc - b * b);
  if (det == 0) return reach;
  reach.x = std::min(most, Rational(bound * (2 * abs(cc) + abs(b))) / det);
  reach.y = std::min(most, Rational(bound * (2 * abs(a) + abs(b))) / det);
  if (abs(part.scale * c.canonical.k) > bound + bound * (reach.x + reach.y) / 2)
    return std::nullopt;
  // The hard level's centre is not both whole: it needs a quarter's room at least.
  if (level == Level::kHard && std::max(reach.x, reach.y) < Rational(1, 4)) return std::nullopt;
  return reach;
}

// One new task of a kind: the frame first, from its bag, then a shape that can fit the bound on
// that frame, then centres within its reach until the whole equation fits and is not yet in the
// set.
// Drawing in this order gives every frame its share, however few shapes it admits, and every
// admitted shape its share, however few centres it admits.
Task DrawTask(Kind kind, Level level, RotationBag& rotations, Random& rng,
              std::set<solve::Coefficients>& seen) {
  const long bound = CoefficientBound(level);
  Task task;
  task.kind = kind;
  Construction& c = task.construction;
  c.kind = kind;
  std::optional<Reach> reach;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    if (attempt % kTriesPerRotation == 0) {
      c.rotation = rotations.Next(rng);
      reach.reset();
    }
    if (!reach || attempt % kTriesPerShape == 0) {
      DrawShape(level, rng, c);
      reach = CentreReach(c, level, bound);
      if (!reach) continue;
    }
    DrawCentre(level, *reach, rng, c);
    std::optional<solve::Coefficients> equation = Expand(c, bound);
    if (equation && seen.insert(*equation).second) {
      task.equation = std::move(*equation);
      return task;
    }
  }
  throw TooFewTasks(kind, level);
}

// The kind of each task of a variant (the same in every variant, so that the variants are equal
// in difficulty).
std::vector<Kind> KindsOfVariant(const Request& request, Random& rng) {
  const auto shuffle = [&rng](std::vector<Kind>& kinds) {
    for (size_t i = kinds.size() - 1; i > 0; --i) std::swap(kinds[i], kinds[rng.Below(i + 1)]);
  };
  std::vector<Kind> real = {Kind::Ellipse, Kind::Hyperbola, Kind::Parabola};
  shuffle(real);
  // After the three real curves, the spread is drawn from a shuffled bag in which each real
  // curve is three times and each degenerate kind once, refilled when empty: a degenerate kind
  // comes back only after a whole bag, so no kind with few tasks at a level (coincident lines
  // at the easy one) has to fill several tasks of every variant.
  std::vector<Kind> bag;
  std::vector<Kind> kinds;
  size_t any = 0;
  for (int i = 0; i < request.count; ++i) {
    const std::optional<Kind>& wanted = request.kinds[i % request.kinds.size()];
    if (wanted) {
      kinds.push_back(*wanted);
      continue;
    }
    if (any < real.size()) {
      kinds.push_back(real[any++]);
      continue;
    }
    if (bag.empty()) {
      for (Kind kind : kAllKinds) {
        const bool curve =
            kind == Kind::Ellipse || kind == Kind::Hyperbola || kind == Kind::Parabola;
        bag.insert(bag.end(), curve ? 3 : 1, kind);
      }
      shuffle(bag);
    }
    kinds.push_back(bag.back());
    bag.pop_back();
  }
  return kinds;
}

}  // namespace

long CoefficientBound(Level level) {
  switch (level) {
    case Level::kEasy:
      return 50;
    case Level::kMedium:
      return 200;
    case Level::kHard:
      return 1000;
  }
  return 0;
}

std::string SetCode(const Request& request) {
  return HashedSetCode(request, {.salt = 0, .step = 0x9e3779b97f4a7c15ULL});
}

ProblemSet Generate(const Request& request) {
  assert(request.count > 0 && request.variants > 0 && !request.kinds.empty());
  Random rng(request.seed);
  const std::vector<Kind> kinds = KindsOfVariant(request, rng);
  std::set<solve::Coefficients> seen;
  std::map<Kind, RotationBag> bags;
  ProblemSet set{request, {}};
  for (int v = 1; v <= request.variants; ++v) {
    std::vector<Task>& variant = set.variants.emplace_back();
    for (int i = 0; i < request.count; ++i) {
      RotationBag& bag = bags.try_emplace(kinds[i], kinds[i], request.level).first->second;
      Task task = DrawTask(kinds[i], request.level, bag, rng, seen);
      task.variant = v;
      task.number = i + 1;
      variant.push_back(std::move(task));
    }
  }
  return set;
}

}  // namespace conic::generate
