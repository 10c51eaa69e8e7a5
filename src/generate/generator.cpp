#include "generate/generator.h"

#include <algorithm>
#include <cassert>
#include <set>

#include "generate/random.h"

namespace conic::generate {

namespace {

// So many draws in a row that were out of bounds or repeats mean the kind has run out.
constexpr int kMaxAttempts = 20000;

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
      return Fraction(rng, 4);
  }
  return 1;
}

Rational FocalParameter(Level level, Random& rng) {
  if (level == Level::kHard) return Fraction(rng, 3);
  return rng.Between(1, 6);
}

struct Triple {
  long m, n;
};

Rotation DrawRotation(Kind kind, Level level, Random& rng) {
  if (level == Level::kEasy) {
    // Axis-parallel frames, and 45° for every kind but the parabola: its linear term would carry
    // √2 and its p could not be rational.
    static const std::vector<Rotation> kParabola = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    static const std::vector<Rotation> kOther = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    return rng.Pick(kind == Kind::Parabola ? kParabola : kOther);
  }
  // Pythagorean triples give rational cos and sin; the larger ones only where the bound allows.
  static const std::vector<Triple> kMedium = {{3, 4}, {3, 4}, {3, 4}, {5, 12}, {5, 12}, {8, 15}};
  static const std::vector<Triple> kHard = {{3, 4}, {3, 4}, {5, 12}, {5, 12}, {8, 15}, {7, 24}};
  Triple t = rng.Pick(level == Level::kMedium ? kMedium : kHard);
  if (rng.OneIn(2)) std::swap(t.m, t.n);
  if (rng.OneIn(2)) t.m = -t.m;
  if (rng.OneIn(2)) t.n = -t.n;
  return {t.m, t.n};
}

// A centre whose coordinates along the frame's axes, U0 = m·x0 + n·y0 and V0 = −n·x0 + m·y0, are
// the given numbers: the expansion then keeps small coefficients although x0 and y0 have r² as
// their denominator.
void LatticeCentre(const Rotation& rot, const Rational& u0, const Rational& v0, Construction& c) {
  const long r2 = rot.r_squared();
  c.x0 = (rot.m * u0 - rot.n * v0) / r2;
  c.y0 = (rot.n * u0 + rot.m * v0) / r2;
}

void DrawCentre(Level level, Random& rng, Construction& c) {
  switch (level) {
    case Level::kEasy: {
      // A pair of lines has room for a farther centre: (x − 7)² = 0 is still within ±50, and
      // coincident lines need every such equation to have enough for a class.
      const long reach = IsLinePair(c.kind) ? 7 : 4;
      c.x0 = rng.Between(-reach, reach);
      c.y0 = rng.Between(-reach, reach);
      return;
    }
    case Level::kMedium:
      switch (rng.Below(2)) {
        case 0:
          c.x0 = rng.Between(-4, 4);
          c.y0 = rng.Between(-4, 4);
          return;
        case 1:
          c.x0 = Rational(rng.Between(-8, 8), 2);
          c.y0 = Rational(rng.Between(-8, 8), 2);
          return;
        default:
          LatticeCentre(c.rotation, rng.Between(-6, 6), rng.Between(-6, 6), c);
          return;
      }
    case Level::kHard:
      do {
        if (true) {
          const long d = rng.Between(2, 4);
          c.x0 = Rational(rng.Between(-4 * d, 4 * d), d);
          c.y0 = Rational(rng.Between(-4 * d, 4 * d), d);
        } else {
          LatticeCentre(c.rotation, Rational(rng.Between(-9, 9), 2),
                        Rational(rng.Between(-9, 9), 2), c);
        }
      } while (denominator(c.x0) == 1 && denominator(c.y0) == 1);
      return;
  }
}

Construction Draw(Kind kind, Level level, Random& rng) {
  Construction c;
  c.kind = kind;
  c.rotation = DrawRotation(kind, level, rng);
  DrawCentre(level, rng, c);
  c.a_squared = SquareParameter(level, rng);
  c.b_squared = SquareParameter(level, rng);
  if (IsEllipseLike(kind)) {
    // Equal axes would be a circle, whose frame has no rotation to find.
    while (c.a_squared == c.b_squared) c.b_squared = SquareParameter(level, rng);
    if (c.a_squared < c.b_squared) std::swap(c.a_squared, c.b_squared);
  }
  c.p = FocalParameter(level, rng);
  c.canonical = CanonicalOf(kind, c.a_squared, c.b_squared, c.p);
  return c;
}

bool WithinBound(const Polynomial& poly, long bound) {
  return std::all_of(poly.begin(), poly.end(),
                     [bound](const Integer& v) { return abs(v) <= bound; });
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

ProblemSet Generate(const Request& request) {
  assert(request.count > 0 && request.variants > 0 && !request.kinds.empty());
  Random rng(request.seed);
  const std::vector<Kind> kinds = KindsOfVariant(request, rng);
  const long bound = CoefficientBound(request.level);
  std::set<Polynomial> seen;
  ProblemSet set{request, {}};
  for (int v = 1; v <= request.variants; ++v) {
    std::vector<Task>& variant = set.variants.emplace_back();
    for (int i = 0; i < request.count; ++i) {
      Task task{v, i + 1, kinds[i], {}, {}};
      for (int attempt = 0;; ++attempt) {
        if (attempt == kMaxAttempts) throw TooFewTasks(task.kind, request.level);
        task.construction = Draw(task.kind, request.level, rng);
        task.equation = Expand(task.construction);
        if (WithinBound(task.equation, bound) && seen.insert(task.equation).second) break;
      }
      variant.push_back(std::move(task));
    }
  }
  return set;
}

}  // namespace conic::generate
