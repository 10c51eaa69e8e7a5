#include "generate/generator.h"

#include <gtest/gtest.h>

#include <set>

#include "generate/random.h"

namespace conic::generate {
namespace {

// The reference values of xoshiro256** seeded by splitmix64, computed apart from this code: a
// change here would change every set made from a seed.
TEST(RandomTest, GivesTheReferenceSequence) {
  Random zero(0);
  EXPECT_EQ(zero.Next(), 0x99ec5f36cb75f2b4ULL);
  EXPECT_EQ(zero.Next(), 0xbf6e1f784956452aULL);
  EXPECT_EQ(zero.Next(), 0x1a5f849d4933e6e0ULL);
  Random other(12345);
  EXPECT_EQ(other.Next(), 0xbe6a36374160d49bULL);
  EXPECT_EQ(other.Next(), 0x214aaa0637a688c6ULL);
}

TEST(RandomTest, BetweenCoversTheWholeRangeAndNoMore) {
  Random rng(7);
  std::set<long> seen;
  for (int i = 0; i < 2000; ++i) {
    const long v = rng.Between(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LE(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(rng.Between(5, 5), 5);
}

// Worked by hand: X² − Y² = 1 on the 45° frame is 2xy = 1; (x − 1)²/4 + (y + 2)² = 1 expands to
// x² + 4y² − 2x + 16y + 13 = 0; Y² = 2X with cos φ = 3/5, sin φ = 4/5 (p·r = 5) is
// (−4x + 3y)² = 10(3x + 4y); Y² = (2/√5)X with cos φ = 1/√5, sin φ = 2/√5 (p·r = 1) is
// (−2x + y)²/5 = (2/√5)(x + 2y)/√5, that is (2x − y)² = 2(x + 2y).
TEST(ExpandTest, PlacesTheCanonicalEquation) {
  Construction hyperbola;
  hyperbola.rotation = {1, 1};
  hyperbola.canonical = CanonicalOf(Kind::Hyperbola, 1, 1, 0);
  EXPECT_EQ(Expand(hyperbola, 1000), solve::OfTerms(0, 2, 0, 0, 0, -1));

  Construction ellipse;
  ellipse.x0 = 1;
  ellipse.y0 = -2;
  ellipse.canonical = CanonicalOf(Kind::Ellipse, 4, 1, 0);
  EXPECT_EQ(Expand(ellipse, 1000), solve::OfTerms(1, 0, 4, -2, 16, 13));
  // The bound is on the printed coefficients: 16y is 2E = 16, not E = 8.
  EXPECT_EQ(Expand(ellipse, 16), solve::OfTerms(1, 0, 4, -2, 16, 13));
  EXPECT_EQ(Expand(ellipse, 15), std::nullopt);

  Construction parabola;
  parabola.rotation = {3, 4};
  parabola.canonical = CanonicalOf(Kind::Parabola, 0, 0, 5);
  EXPECT_EQ(Expand(parabola, 1000), solve::OfTerms(16, -24, 9, -30, -40, 0));

  Construction irrational;
  irrational.rotation = {1, 2};
  irrational.p_r = 1;
  irrational.canonical = CanonicalOf(Kind::Parabola, 0, 0, irrational.p_r);
  EXPECT_EQ(Expand(irrational, 1000), solve::OfTerms(4, -4, 1, -2, -4, 0));
  EXPECT_EQ(irrational.P(), exact::Surd(0, Rational(1, 5), 5));

  // X²/4 − Y² = 1 on the frame turned by 90° is y²/4 − x² = 1, printed with a positive lead.
  Construction turned;
  turned.rotation = {0, 1};
  turned.canonical = CanonicalOf(Kind::Hyperbola, 4, 1, 0);
  EXPECT_EQ(Expand(turned, 1000), solve::OfTerms(4, 0, -1, 0, 0, 4));
}

Request Make(std::vector<std::optional<Kind>> kinds, int count, int variants, Level level,
             std::uint64_t seed) {
  Request r;
  r.kinds = std::move(kinds);
  r.count = count;
  r.variants = variants;
  r.level = level;
  r.seed = seed;
  return r;
}

std::vector<solve::Coefficients> Equations(const ProblemSet& set) {
  std::vector<solve::Coefficients> all;
  for (const auto& variant : set.variants)
    for (const Task& task : variant) all.push_back(task.equation);
  return all;
}

TEST(GenerateTest, TheSeedDecidesTheSet) {
  const Request request = Make({std::nullopt}, 6, 4, Level::kMedium, 42);
  EXPECT_EQ(Equations(Generate(request)), Equations(Generate(request)));
  Request other = request;
  other.seed = 43;
  EXPECT_NE(Equations(Generate(request)), Equations(Generate(other)));
}

TEST(GenerateTest, EveryVariantHasTheSameKindsAndNoTaskRepeats) {
  const ProblemSet set = Generate(Make({std::nullopt}, 8, 30, Level::kEasy, 5));
  ASSERT_EQ(set.variants.size(), 30u);
  std::vector<Kind> first;
  for (const Task& task : set.variants[0]) first.push_back(task.kind);
  // "any" starts with the three real curves.
  EXPECT_EQ(std::set<Kind>(first.begin(), first.begin() + 3),
            (std::set<Kind>{Kind::Ellipse, Kind::Hyperbola, Kind::Parabola}));
  for (size_t v = 0; v < set.variants.size(); ++v) {
    ASSERT_EQ(set.variants[v].size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
      EXPECT_EQ(set.variants[v][i].kind, first[i]);
      EXPECT_EQ(set.variants[v][i].variant, static_cast<int>(v + 1));
      EXPECT_EQ(set.variants[v][i].number, static_cast<int>(i + 1));
    }
  }
  const std::vector<solve::Coefficients> all = Equations(set);
  EXPECT_EQ(std::set<solve::Coefficients>(all.begin(), all.end()).size(), all.size());
}

TEST(GenerateTest, AListOfKindsTakesTurns) {
  const ProblemSet set =
      Generate(Make({Kind::Point, std::nullopt, Kind::Parabola}, 7, 1, Level::kHard, 1));
  const std::vector<Task>& tasks = set.variants[0];
  EXPECT_EQ(tasks[0].kind, Kind::Point);
  EXPECT_EQ(tasks[2].kind, Kind::Parabola);
  EXPECT_EQ(tasks[3].kind, Kind::Point);
  EXPECT_EQ(tasks[5].kind, Kind::Parabola);
  EXPECT_EQ(tasks[6].kind, Kind::Point);
}

// The code names the set: the same request gives the same code, any other option another one, and
// it reads as six characters a pupil can copy without mistaking 0 for O or 1 for I.
TEST(SetCodeTest, NamesTheWholeRequest) {
  const Request base = Make({std::nullopt}, 5, 30, Level::kMedium, 2026);
  const std::string code = SetCode(base);
  EXPECT_EQ(code, SetCode(base));
  EXPECT_EQ(code.size(), 6u);
  EXPECT_EQ(code.find_first_not_of("23456789ABCDEFGHJKLMNPQRSTUVWXYZ"), std::string::npos);
  const Request others[] = {
      Make({std::nullopt}, 5, 30, Level::kMedium, 2027),
      Make({std::nullopt}, 6, 30, Level::kMedium, 2026),
      Make({std::nullopt}, 5, 29, Level::kMedium, 2026),
      Make({std::nullopt}, 5, 30, Level::kHard, 2026),
      Make({Kind::Ellipse}, 5, 30, Level::kMedium, 2026),
  };
  for (const Request& other : others) EXPECT_NE(SetCode(other), code);
  std::set<std::string> codes;
  for (std::uint64_t seed = 0; seed < 1000; ++seed)
    codes.insert(SetCode(Make({std::nullopt}, 5, 1, Level::kEasy, seed)));
  EXPECT_EQ(codes.size(), 1000u);
}

TEST(GenerateTest, AKindThatRunsOutSaysSo) {
  // (x − a)², (y − b)² and (x ± y − c)² within ±50 are a few dozen equations.
  try {
    Generate(Make({Kind::CoincidentLines}, 200, 1, Level::kEasy, 3));
    FAIL() << "200 different coincident lines at the easy level";
  } catch (const TooFewTasks& e) {
    EXPECT_EQ(e.kind(), Kind::CoincidentLines);
    EXPECT_EQ(e.level(), Level::kEasy);
  }
}

}  // namespace
}  // namespace conic::generate
