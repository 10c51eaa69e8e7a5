// The roots of the characteristic cubic: found exactly whenever one is rational, wherever it
// lies against the cubic's critical points (next to them, between close roots, far out), and
// none claimed rational when there is none. Checked by Vieta's formulas, not by the search.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "surface/roots.h"

namespace conic::surface {
namespace {

// λ³ − I1λ² + I2λ − I3 with the roots r and u ± √v.
struct Cubic {
  Rational I1, I2, I3;
};
Cubic WithRoots(const Rational& r, const Rational& u, const Rational& v) {
  // (λ − r)(λ² − 2uλ + u² − v)
  const Rational s = 2 * u, t = u * u - v;
  return {r + s, t + r * s, r * t};
}

TEST(SurfaceRoots, ARationalRootIsFoundWhereverItLies) {
  const struct {
    const char* name;
    Rational r, u, v;
    Integer scale;
  } kCases[] = {
      {"three whole roots", 6, 1, 4, 1},
      {"surds", 2, 2, 3, 1},
      {"zero", 0, 1, 2, 1},
      {"close roots", 1000001, 1000000, Rational(1, 4), 4},
      {"a root at a critical point's integer", 1, 0, Rational(9, 4), 4},
      {"far out", Rational(Integer("1000000000000000")), 3, 5, 1},
      {"fractions", Rational(1, 3), Rational(5, 6), Rational(7, 36), 36},
      {"negative and large", Rational(Integer("-123456789012345")), -7, 2, 1},
  };
  for (const auto& c : kCases) {
    const Cubic k = WithRoots(c.r, c.u, c.v);
    const CubicRoots roots = CharacteristicRoots(k.I1, k.I2, k.I3, c.scale);
    ASSERT_TRUE(roots.exact) << c.name;
    const auto& l = roots.lambda;
    EXPECT_EQ(l[0] + l[1] + l[2], Surd(k.I1)) << c.name;
    EXPECT_EQ(l[0] * l[1] + l[0] * l[2] + l[1] * l[2], Surd(k.I2)) << c.name;
    EXPECT_EQ(l[0] * l[1] * l[2], Surd(k.I3)) << c.name;
    EXPECT_TRUE(l[0] >= l[1] && l[1] >= l[2]) << c.name;
  }
}

TEST(SurfaceRoots, RepeatedRootsAreRational) {
  for (const auto& [r, s] :
       {std::pair{Rational(-3), Rational(6)}, {Rational(5, 2), Rational(5, 2)}}) {
    const Cubic k = WithRoots(s, r, 0);  // r twice, s once
    const CubicRoots roots = CharacteristicRoots(k.I1, k.I2, k.I3, 2);
    ASSERT_TRUE(roots.exact);
    EXPECT_EQ(roots.lambda[0] + roots.lambda[1] + roots.lambda[2], Surd(k.I1));
    EXPECT_EQ(roots.lambda[0] * roots.lambda[1] * roots.lambda[2], Surd(k.I3));
  }
}

TEST(SurfaceRoots, NoRationalRootGivesTheTrigonometricForm) {
  // λ³ − 3λ + 1 = 0: the roots 2cos(2π/9), 2cos(4π/9), 2cos(8π/9).
  const CubicRoots roots = CharacteristicRoots(0, -3, -1, 1);
  ASSERT_FALSE(roots.exact);
  ASSERT_TRUE(roots.trigonometric);
  const double pi = 3.14159265358979323846;
  EXPECT_NEAR(roots.trigonometric->value[0], 2 * std::cos(2 * pi / 9), 1e-12);
  EXPECT_NEAR(roots.trigonometric->value[1], 2 * std::cos(4 * pi / 9), 1e-12);
  EXPECT_NEAR(roots.trigonometric->value[2], 2 * std::cos(8 * pi / 9), 1e-12);
  EXPECT_EQ(roots.trigonometric->m, 1);
  EXPECT_EQ(roots.trigonometric->cos_theta.Print(exact::Syntax::Json), "-1/2");
}

// The decimals of roots with no rational form are the doubles nearest the roots themselves (as
// 40 digits from mpmath read back), whatever libm's cos and acos round to: the same in every build.
TEST(SurfaceRoots, IrrationalRootsAreTheNearestDoubles) {
  struct Case {
    Rational i1, i2, i3;
    int scale;
    const char* roots[3];
  };
  const Case cases[] = {
      {0,
       -3,
       -1,
       1,
       {"1.532088886237956070404785301110833347872", "0.3472963553338606977034332535386295920008",
        "-1.879385241571816768108218554649462939872"}},
      // x² + 2y² + 3z² + 1.5xy − 0.7yz = 2
      {6,
       Rational(2063, 200),
       Rational(419, 100),
       20,
       {"3.139708966640720569425949872792938261932", "2.273233651763425404651528460131921733136",
        "0.5870573815958540259225216670751400049316"}},
  };
  for (const Case& c : cases) {
    const CubicRoots roots = CharacteristicRoots(c.i1, c.i2, c.i3, c.scale);
    ASSERT_TRUE(roots.trigonometric);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(roots.trigonometric->value[static_cast<std::size_t>(k)],
                std::strtod(c.roots[k], nullptr))
          << c.roots[k];
  }
}

}  // namespace
}  // namespace conic::surface
