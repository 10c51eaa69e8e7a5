// Every generated task, solved by the same Solve() as `conic solve`: the requested kind, the
// answers the level promises, and the construction's own frame and parameters found again.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "generate/equation_text.h"
#include "generate/generator.h"
#include "solve/print.h"
#include "solve/solution.h"
#include "support/solution_facts.h"

namespace conic::generate {
namespace {

using exact::Root;

bool HasUniqueCentre(Kind kind) {
  return kind != Kind::ParallelLines && kind != Kind::CoincidentLines &&
         kind != Kind::ImaginaryParallelLines;
}

// The kinds whose canonical equation keeps the scale of its parameters (a point or a pair of
// intersecting lines is the same curve for every multiple of a² and b²).
bool HasParameters(Kind kind) {
  return kind == Kind::Ellipse || kind == Kind::Hyperbola || kind == Kind::ImaginaryEllipse ||
         kind == Kind::Parabola || kind == Kind::ParallelLines ||
         kind == Kind::ImaginaryParallelLines;
}

// An empty string when the task holds what its level promises; else what does not hold.
std::string CheckTask(const Task& task, Level level) {
  const std::string where = EquationText(task.equation, Notation::kText) + ": ";
  std::string failures;
  const auto fail = [&](const std::string& what) { failures += where + what + "\n"; };

  Integer gcd = 0;
  for (std::int64_t v : WholeTerms(task.equation)) {
    if (std::abs(v) > CoefficientBound(level)) fail("a coefficient out of bounds");
    gcd = exact::gcd(gcd, Integer(v));
  }
  if (gcd != 1) fail("a common factor " + gcd.str());

  const solve::Solution s = solve::Solve(task.equation);
  if (s.kind != task.kind) return failures + where + "solved as " + solve::JsonName(s.kind) + "\n";
  const std::string facts = solve::testing::CheckFacts(s);
  if (!facts.empty()) fail(facts);

  const Construction& c = task.construction;
  if (level == Level::kEasy) {
    // No rotation, a quarter turn or 45°: cos² φ is 0, 1/2 or 1.
    const exact::Surd cos2 = s.cos_phi.Square();
    if (!(cos2 == 0 || cos2 == 1 || cos2 == Rational(1, 2))) fail("not an easy rotation");
  } else {
    // cos φ = m/r with m/r one of 1/√2, 1/√5, 2/√5, 1/√10, 3/√10, 3/5, 4/5 (and at the hard
    // level 5/13, 12/13, 8/17, 15/17, 7/25, 24/25): r² is the square of one of those r.
    if (s.cos_phi.IsZero() || s.sin_phi.IsZero()) fail("no rotation");
    const exact::Surd cos2 = s.cos_phi.Square();
    const Rational r2 = Denominator(cos2.a());
    const bool medium = r2 == 2 || r2 == 5 || r2 == 10 || r2 == 25;
    const bool hard = r2 == 169 || r2 == 289 || r2 == 625;
    if (!cos2.IsRational() || !(medium || (level == Level::kHard && hard)))
      fail("not a rotation of the level");
  }
  if (HasUniqueCentre(task.kind)) {
    if (s.origin.x != Root(c.x0) || s.origin.y != Root(c.y0)) fail("another centre");
    const bool integer = s.origin.x.IsInteger() && s.origin.y.IsInteger();
    if (level == Level::kEasy && !integer) fail("a centre that is not integer");
    if (level == Level::kHard && integer) fail("an integer centre");
  }
  if (HasParameters(task.kind)) {
    std::vector<exact::Surd> found, built;
    if (task.kind == Kind::Parabola) {
      found = {s.p->AsSurd()};
      built = {c.P()};
    } else {
      found = {s.a2};
      built = {c.a_squared};
      if (task.kind != Kind::ParallelLines && task.kind != Kind::ImaginaryParallelLines) {
        found.push_back(s.b2);
        built.push_back(c.b_squared);
      }
    }
    if (found != built) fail("other parameters");
    // Below the hard level the promise is about p·r for a parabola: p = p·r / r carries the
    // frame's root.
    if (task.kind == Kind::Parabola && level != Level::kHard) found = {c.p_r};
    for (const exact::Surd& v : found) {
      const bool integer = v.IsRational() && v.a().IsInteger();
      if (level != Level::kHard && !integer) fail("a parameter that is not integer");
      if (level == Level::kHard && integer) fail("an integer parameter");
    }
  }
  return failures;
}

std::string CheckSet(Level level, std::uint64_t seed, int variants) {
  Request request;
  request.kinds.assign(kAllKinds.begin(), kAllKinds.end());
  request.count = static_cast<int>(kAllKinds.size());
  request.variants = variants;
  request.level = level;
  request.seed = seed;
  std::string failures;
  for (const auto& variant : Generate(request).variants)
    for (const Task& task : variant) failures += CheckTask(task, level);
  return failures;
}

TEST(GeneratedTasksTest, EveryKindAtEveryLevelSolvesAsPromised) {
  for (Level level : {Level::kEasy, Level::kMedium, Level::kHard})
    EXPECT_EQ(CheckSet(level, 2026, 4), "") << LevelName(level);
}

// Thousands of tasks: every kind at every level over many seeds.
TEST(GeneratedTasksRobustSweep, ManySeeds) {
  for (Level level : {Level::kEasy, Level::kMedium, Level::kHard})
    for (std::uint64_t seed = 0; seed < 40; ++seed)
      ASSERT_EQ(CheckSet(level, seed, 10), "") << LevelName(level) << " seed " << seed;
}

}  // namespace
}  // namespace conic::generate
