// Solve over many equations: every one with coefficients in -2..2, seeded random ones over the
// full 16-bit range, and constructed degenerate ones (products of two lines, AC = B²). Each must
// satisfy the facts of support/solution_facts.h and have the kind the classic reduction finds.
// The long ones carry the CTest label "sweep" (their names contain RobustSweep).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/curve_state.h"
#include "input/read_coefficients.h"
#include "reduction/classify.h"
#include "reduction/principal_axes.h"
#include "solve/print.h"
#include "solve/solution.h"
#include "support/solution_facts.h"

namespace conic::solve {
namespace {

using testing::CheckFacts;
using testing::Co;

// The kind the classic stages find for the same integers.
Kind ClassicKind(int a, int b, int c, int d, int e, int f) {
  CurveState state;
  state.A = static_cast<int16_t>(a);
  state.B = static_cast<int16_t>(b);
  state.C = static_cast<int16_t>(c);
  state.D = static_cast<int16_t>(d);
  state.E = static_cast<int16_t>(e);
  state.F = static_cast<int16_t>(f);
  NormaliseCoefficients(state);
  ComputeEigenvalues(state);
  RotateLinearTerms(state);
  if (state.Lambda1 == 0.0L) SwapAxes(state);
  Classify(state);
  switch (state.CurveType) {
    case CurveType::ImaginaryEllipse:
      return Kind::ImaginaryEllipse;
    case CurveType::Point:
      return Kind::Point;
    case CurveType::IntersectingLines:
      return Kind::IntersectingLines;
    case CurveType::Ellipse:
      return Kind::Ellipse;
    case CurveType::HyperbolaX:
    case CurveType::HyperbolaY:
      return Kind::Hyperbola;
    case CurveType::Parabola:
      return Kind::Parabola;
    case CurveType::ParallelLines:
      switch (ParallelLinePair(state)) {
        case LinePair::Imaginary:
          return Kind::ImaginaryParallelLines;
        case LinePair::Coincident:
          return Kind::CoincidentLines;
        case LinePair::Distinct:
          return Kind::ParallelLines;
      }
  }
  return Kind::Ellipse;
}

// Empty when the equation passes, else a description.
std::string Check(int a, int b, int c, int d, int e, int f) {
  const std::string name = std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) +
                           " " + std::to_string(d) + " " + std::to_string(e) + " " +
                           std::to_string(f) + ": ";
  Solution s;
  try {
    s = Solve(Co(a, b, c, d, e, f));
  } catch (const std::exception& error) {
    return name + "Solve threw " + error.what() + "\n";
  }
  const Kind classic = ClassicKind(a, b, c, d, e, f);
  if (s.kind != classic) {
    return name + "kind " + JsonName(s.kind) + ", classic " + JsonName(classic) + "\n";
  }
  const std::string facts = CheckFacts(s);
  return facts.empty() ? "" : name + facts;
}

struct Failures {
  std::string text;
  int count = 0;
  void Add(const std::string& problem) {
    if (problem.empty()) return;
    if (++count <= 5) text += problem;
  }
};

// Every sextuple in -2..2 but A = B = C = 0, one shard per value of A.
class SolveRobustSweepSmall : public ::testing::TestWithParam<int> {};

TEST_P(SolveRobustSweepSmall, EveryEquation) {
  const int a = GetParam();
  Failures failures;
  int solved = 0;
  for (int b = -2; b <= 2; ++b)
    for (int c = -2; c <= 2; ++c)
      for (int d = -2; d <= 2; ++d)
        for (int e = -2; e <= 2; ++e)
          for (int f = -2; f <= 2; ++f) {
            if (a == 0 && b == 0 && c == 0) continue;
            failures.Add(Check(a, b, c, d, e, f));
            ++solved;
          }
  EXPECT_EQ(solved, a == 0 ? 3000 : 3125);
  EXPECT_EQ(failures.count, 0) << failures.text;
}

INSTANTIATE_TEST_SUITE_P(A, SolveRobustSweepSmall, ::testing::Range(-2, 3));

constexpr int kLimit = 32767;

// Uniform over the full range, and with mixed magnitudes (small and extreme coefficients).
TEST(SolveRobustSweep, RandomFullRange) {
  std::mt19937 rng(20261220);
  std::uniform_int_distribution<int> any(-kLimit, kLimit);
  const int pick[] = {-kLimit, -kLimit + 1, -1, 0, 1, kLimit - 1, kLimit};
  std::uniform_int_distribution<int> which(0, 6), coin(0, 1);
  Failures failures;
  for (int i = 0; i < 1500; ++i) {
    int v[6];
    for (int& x : v) x = (i % 2 == 0 || coin(rng)) ? any(rng) : pick[which(rng)];
    if (v[0] == 0 && v[1] == 0 && v[2] == 0) v[0] = 1;
    failures.Add(Check(v[0], v[1], v[2], v[3], v[4], v[5]));
  }
  EXPECT_EQ(failures.count, 0) << failures.text;
}

// (p x + q y + r)(s x + t y + u) in half coefficients, and k (p x + q y)² + linear terms: the
// degenerate and the parabolic kinds, which random coefficients almost never give.
TEST(SolveRobustSweep, ConstructedDegenerateAndParabolic) {
  std::mt19937 rng(12);
  std::uniform_int_distribution<int> small(-60, 60), tiny(-12, 12);
  Failures failures;
  int tried = 0;
  for (int i = 0; i < 1500; ++i) {
    const int p = tiny(rng), q = tiny(rng), r = small(rng);
    const int s = tiny(rng), t = tiny(rng), u = small(rng);
    // A = ps, 2B = pt + qs, C = qt, 2D = pu + rs, 2E = qu + rt, F = ru: doubled to stay whole.
    int v[6] = {2 * p * s, p * t + q * s, 2 * q * t, p * u + r * s, q * u + r * t, 2 * r * u};
    if (i % 3 == 0) {
      // A parabola or a parallel pair: (p x + q y)² + 2D x + 2E y + F.
      v[0] = p * p, v[1] = p * q, v[2] = q * q, v[3] = small(rng), v[4] = small(rng);
      v[5] = small(rng);
      if (i % 2 == 0) v[3] = p * r, v[4] = q * r;  // parallel to the square: lines
    }
    if (v[0] == 0 && v[1] == 0 && v[2] == 0) continue;
    ++tried;
    failures.Add(Check(v[0], v[1], v[2], v[3], v[4], v[5]));
  }
  EXPECT_GT(tried, 1000);
  EXPECT_EQ(failures.count, 0) << failures.text;
}

}  // namespace
}  // namespace conic::solve
