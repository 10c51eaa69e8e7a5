// The whole pipeline over many equations: every small one, and seeded random ones over the full
// coefficient range, with constructed degenerate ones among them. Labelled "sweep" in CTest.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "robust/sweep_check.h"

namespace conic::robust {
namespace {

constexpr int kLimit = 32767;

// Runs `count` equations from `next`, the graph for every `graph_every`-th one; returns the
// first few failures.
std::vector<std::string> Sweep(size_t count, size_t graph_every,
                               const std::function<Coefficients()>& next,
                               const std::function<std::string(const SweepCase&)>& extra = {}) {
  std::vector<std::string> failures;
  for (size_t i = 0; i < count && failures.size() < 10; ++i) {
    SweepCase sweep_case(next());
    std::string problem = sweep_case.Run(graph_every != 0 && i % graph_every == 0);
    if (problem.empty() && extra) problem = extra(sweep_case);
    if (!problem.empty()) failures.push_back(problem);
  }
  return failures;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Every equation with coefficients in -2..2 (A = B = C = 0 excepted), graph included; one shard
// per value of A.
class RobustSweepSmall : public ::testing::TestWithParam<int> {};

TEST_P(RobustSweepSmall, EveryEquationWithItsGraph) {
  const int a = GetParam();
  std::vector<Coefficients> all;
  for (int b = -2; b <= 2; ++b)
    for (int c = -2; c <= 2; ++c)
      for (int d = -2; d <= 2; ++d)
        for (int e = -2; e <= 2; ++e)
          for (int f = -2; f <= 2; ++f)
            if (a != 0 || b != 0 || c != 0) all.push_back({a, b, c, d, e, f});
  ASSERT_EQ(all.size(), a == 0 ? 3125u - 125u : 3125u);
  size_t i = 0;
  const auto failures = Sweep(all.size(), 1, [&] { return all[i++]; });
  EXPECT_TRUE(failures.empty()) << Joined(failures);
}

INSTANTIATE_TEST_SUITE_P(A, RobustSweepSmall, ::testing::Range(-2, 3));

// Uniform over the full range. The graph for one in ten keeps the run short; the text side and
// every check of the parameters run for all of them.
class RobustSweepRandom : public ::testing::TestWithParam<int> {};

TEST_P(RobustSweepRandom, FullRange) {
  std::mt19937_64 random(0xC0417C + GetParam());
  std::uniform_int_distribution<int> coefficient(-kLimit, kLimit);
  const auto failures = Sweep(25000, 10, [&] {
    Coefficients c;
    do {
      for (int& n : c) n = coefficient(random);
    } while (c[0] == 0 && c[1] == 0 && c[2] == 0);
    return c;
  });
  EXPECT_TRUE(failures.empty()) << Joined(failures);
}

// Each coefficient zero, small, medium or at full size, so that B = 0, A = C, a lone large term
// and the range limits all turn up often.
TEST_P(RobustSweepRandom, MixedMagnitudes) {
  std::mt19937_64 random(0x5EED00 + GetParam());
  std::uniform_int_distribution<int> kind(0, 5);
  const auto draw = [&](int limit) {
    return std::uniform_int_distribution<int>(-limit, limit)(random);
  };
  const auto failures = Sweep(12500, 10, [&] {
    Coefficients c;
    do {
      for (int& n : c) {
        switch (kind(random)) {
          case 0:
            n = 0;
            break;
          case 1:
            n = draw(3);
            break;
          case 2:
            n = draw(300);
            break;
          case 3:
            n = (random() & 1) ? kLimit : -kLimit;
            break;
          default:
            n = draw(kLimit);
            break;
        }
      }
    } while (c[0] == 0 && c[1] == 0 && c[2] == 0);
    return c;
  });
  EXPECT_TRUE(failures.empty()) << Joined(failures);
}

INSTANTIATE_TEST_SUITE_P(Shards, RobustSweepRandom, ::testing::Range(0, 4));

// 2 (a1 x + b1 y + c1)(a2 x + b2 y + c2): always a pair of real lines, crossing or parallel
// (coincident when the factors agree), so Delta = 0 and nothing else may come out. Crossing lines
// are plotted point by point (64001 abscissas), so only one graph in fifty.
TEST(RobustSweep, ProductsOfTwoLinearFactors) {
  std::mt19937_64 random(0xFAC7025);
  std::uniform_int_distribution<int> factor(-127, 127);
  std::uniform_int_distribution<int> shape(0, 3);
  const auto failures = Sweep(
      20000, 50,
      [&] {
        int a1, b1, c1, a2, b2, c2;
        do {
          a1 = factor(random), b1 = factor(random), c1 = factor(random);
          switch (shape(random)) {
            case 0:  // the same line twice
              a2 = a1, b2 = b1, c2 = c1;
              break;
            case 1:  // parallel lines
              a2 = a1, b2 = b1, c2 = factor(random);
              break;
            default:
              a2 = factor(random), b2 = factor(random), c2 = factor(random);
              break;
          }
        } while ((a1 == 0 && b1 == 0) || (a2 == 0 && b2 == 0));
        return Coefficients{2 * a1 * a2,       a1 * b2 + a2 * b1, 2 * b1 * b2,
                            a1 * c2 + a2 * c1, b1 * c2 + b2 * c1, 2 * c1 * c2};
      },
      [](const SweepCase& c) -> std::string {
        if (c.invariants().big_delta != 0) return "a product of two lines has Delta != 0";
        const CurveType kind = c.state().CurveType;
        if (kind != CurveType::IntersectingLines && kind != CurveType::ParallelLines) {
          return "a product of two real lines came out as neither crossing nor parallel lines";
        }
        if (kind == CurveType::ParallelLines && c.invariants().k1 > 0) {
          return "a product of two real lines came out as imaginary lines";
        }
        return "";
      });
  EXPECT_TRUE(failures.empty()) << Joined(failures);
}

// A = s p^2, B = s p q, C = s q^2: AC = B^2, the parabolic family, with any linear terms.
TEST(RobustSweep, QuadraticFormsWithAZeroEigenvalue) {
  std::mt19937_64 random(0xACB2);
  std::uniform_int_distribution<int> side(-181, 181);  // 181^2 < 32767
  std::uniform_int_distribution<int> coefficient(-kLimit, kLimit);
  std::uniform_int_distribution<int> small(-20, 20);
  const auto failures = Sweep(
      20000, 10,
      [&] {
        int p, q;
        do p = side(random), q = side(random);
        while (p == 0 && q == 0);
        const int largest = std::max(p * p, q * q);
        int s;
        do s = std::uniform_int_distribution<int>(-kLimit / largest, kLimit / largest)(random);
        while (s == 0);
        const bool small_linear = random() & 1;
        const auto linear = [&] { return small_linear ? small(random) : coefficient(random); };
        return Coefficients{s * p * p, s * p * q, s * q * q, linear(), linear(), linear()};
      },
      [](const SweepCase& c) -> std::string {
        if (c.invariants().delta != 0) return "AC = B^2 was built wrong";
        const CurveType kind = c.state().CurveType;
        if (kind != CurveType::Parabola && kind != CurveType::ParallelLines) {
          return "AC = B^2 came out as neither a parabola nor parallel lines";
        }
        return "";
      });
  EXPECT_TRUE(failures.empty()) << Joined(failures);
}

}  // namespace
}  // namespace conic::robust
