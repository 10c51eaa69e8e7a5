// A class's worth of tasks per level, read through the same Solve() as the key: every rotation of
// the level comes about as often as any other, no canonical equation fills more than a tenth of
// its kind, and no task is set twice. The rotations and canonical equations are what the
// solution finds, not what the generator meant to build.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "generate/generator.h"
#include "solve/print.h"
#include "solve/solution.h"

namespace conic::generate {
namespace {

using exact::Syntax;

// tg φ as the solution gives it, "90°" when cos φ = 0.
std::string Tangent(const solve::Solution& s) {
  return s.tan_phi ? s.tan_phi->Print(Syntax::Json) : "90°";
}

// The tangents a level promises, written out apart from the generator's table.
std::set<std::string> LevelTangents(Level level) {
  if (level == Level::kEasy) return {"0", "90°", "1", "-1"};
  std::set<std::string> out;
  const std::vector<std::pair<int, int>> medium = {{1, 1}, {2, 1}, {1, 2}, {3, 1},
                                                   {1, 3}, {3, 4}, {4, 3}};
  const std::vector<std::pair<int, int>> hard = {{5, 12}, {12, 5}, {8, 15},
                                                 {15, 8}, {7, 24}, {24, 7}};
  auto add = [&out](const std::vector<std::pair<int, int>>& list) {
    for (auto [n, d] : list) {
      const std::string t =
          d == 1 ? std::to_string(n) : std::to_string(n) + "/" + std::to_string(d);
      out.insert(t);
      out.insert("-" + t);
    }
  };
  add(medium);
  if (level == Level::kHard) add(hard);
  return out;
}

struct Statistics {
  int tasks = 0;
  std::map<Kind, std::map<std::string, int>> tangents;   // per kind
  std::map<Kind, std::map<std::string, int>> canonical;  // per kind
  std::map<Kind, int> of_kind;
  std::set<solve::Coefficients> equations;
};

// 100 variants of 30 tasks of the given kinds, taking turns.
Statistics ClassOf(Level level, std::vector<std::optional<Kind>> kinds) {
  Request request;
  request.kinds = std::move(kinds);
  request.count = 30;
  request.variants = 100;
  request.level = level;
  request.seed = 2026;
  Statistics stats;
  for (const auto& variant : Generate(request).variants) {
    for (const Task& task : variant) {
      const solve::Solution s = solve::Solve(task.equation);
      ++stats.tasks;
      ++stats.of_kind[s.kind];
      ++stats.tangents[s.kind][Tangent(s)];
      ++stats.canonical[s.kind][solve::CanonicalEquation(s, Syntax::Json)];
      stats.equations.insert(task.equation);
    }
  }
  return stats;
}

std::string Shares(const std::map<std::string, int>& counts) {
  std::string out;
  for (const auto& [key, n] : counts) out += " " + key + ":" + std::to_string(n);
  return out;
}

// Every tangent of the level, each within a tenth of its mean share. Frames are dealt evenly, so
// only a frame that the bound nearly shuts out, and that has to be dealt again, can fall short.
void ExpectFairRotations(Level level, Kind kind, const std::map<std::string, int>& counts,
                         int of_kind) {
  const std::string what =
      std::string(LevelName(level)) + " " + std::string(KindName(kind)) + ":" + Shares(counts);
  std::set<std::string> found;
  for (const auto& [t, n] : counts) found.insert(t);
  // The easy parabola has only the two axis directions to show: tg φ = 0 or 90°.
  if (level == Level::kEasy && kind == Kind::Parabola)
    EXPECT_EQ(found, (std::set<std::string>{"0", "90°"})) << what;
  else
    EXPECT_EQ(found, LevelTangents(level)) << what;
  const double mean = static_cast<double>(of_kind) / counts.size();
  for (const auto& [t, n] : counts) {
    EXPECT_GE(n, mean * 0.9) << what;
    EXPECT_LE(n, mean * 1.1) << what;
  }
}

void ExpectNoCanonicalOverATenth(Level level, const Statistics& stats) {
  for (const auto& [kind, counts] : stats.canonical) {
    int most = 0;
    std::string which;
    for (const auto& [equation, n] : counts)
      if (n > most) most = n, which = equation;
    EXPECT_LE(most * 10, stats.of_kind.at(kind))
        << LevelName(level) << " " << KindName(kind) << ": " << which << " " << most << " of "
        << stats.of_kind.at(kind);
  }
}

class SetStatisticsTest : public testing::TestWithParam<Level> {};

TEST_P(SetStatisticsTest, AClassOfThreeThousandCurves) {
  const Level level = GetParam();
  const Statistics stats = ClassOf(level, {Kind::Ellipse, Kind::Hyperbola, Kind::Parabola});
  ASSERT_EQ(stats.tasks, 3000);
  EXPECT_EQ(stats.equations.size(), 3000u) << "a task is set twice";
  for (const auto& [kind, counts] : stats.tangents)
    ExpectFairRotations(level, kind, counts, stats.of_kind.at(kind));
  ExpectNoCanonicalOverATenth(level, stats);
}

// The degenerate kinds that have a parameter to vary (coincident lines are Y² = 0 alone). The
// rotations of intersecting lines are left out: X²/a² − Y²/b² = 0 is Y²/b² − X²/a² = 0, and the
// solution may take either line of symmetry for X.
TEST_P(SetStatisticsTest, AClassOfThreeThousandDegenerateCurves) {
  const Level level = GetParam();
  const Statistics stats =
      ClassOf(level, {Kind::Point, Kind::IntersectingLines, Kind::ParallelLines,
                      Kind::ImaginaryEllipse, Kind::ImaginaryParallelLines});
  ASSERT_EQ(stats.tasks, 3000);
  EXPECT_EQ(stats.equations.size(), 3000u) << "a task is set twice";
  for (const auto& [kind, counts] : stats.tangents)
    if (kind != Kind::IntersectingLines)
      ExpectFairRotations(level, kind, counts, stats.of_kind.at(kind));
  ExpectNoCanonicalOverATenth(level, stats);
}

INSTANTIATE_TEST_SUITE_P(Levels, SetStatisticsTest,
                         testing::Values(Level::kEasy, Level::kMedium, Level::kHard),
                         [](const testing::TestParamInfo<Level>& info) {
                           return std::string(LevelName(info.param));
                         });

}  // namespace
}  // namespace conic::generate
