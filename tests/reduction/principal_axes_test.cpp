#include "reduction/principal_axes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace conic {
namespace {

constexpr long double kQuarterPi = std::numbers::pi_v<long double> / 4;

CurveState Coefficients(int a, int b, int c, int d = 0, int e = 0) {
  CurveState s;
  s.A = static_cast<int16_t>(a);
  s.B = static_cast<int16_t>(b);
  s.C = static_cast<int16_t>(c);
  s.D = static_cast<int16_t>(d);
  s.E = static_cast<int16_t>(e);
  return s;
}

TEST(ComputeEigenvaluesTest, Roots) {
  struct Case {
    int a, b, c;
    long double lambda1, lambda2;
  } cases[] = {
      {5, 2, 2, 6, 1},       {3, 1, 3, 4, 2}, {5, 0, -3, 5, -3},
      {1, 0, -200, 1, -200}, {5, 4, 5, 9, 1}, {-1, 0, -2, -1, -2},
  };
  for (const Case& c : cases) {
    CurveState s = Coefficients(c.a, c.b, c.c);
    ComputeEigenvalues(s);
    // Perfect-square discriminants give the roots exactly.
    EXPECT_EQ(s.Lambda1, c.lambda1) << c.a << " " << c.b << " " << c.c;
    EXPECT_EQ(s.Lambda2, c.lambda2) << c.a << " " << c.b << " " << c.c;
  }
}

TEST(ComputeEigenvaluesTest, ZeroDeterminantGivesAnExactZeroRoot) {
  struct Case {
    int a, b, c;
    long double lambda1, lambda2;
  } cases[] = {
      {128, 128, 128, 256, 0}, {1, 1, 1, 2, 0},       {1, 0, 0, 1, 0},
      {0, 0, -1, 0, -1},       {-9, 12, -16, 0, -25}, {0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    CurveState s = Coefficients(c.a, c.b, c.c);
    ComputeEigenvalues(s);
    EXPECT_EQ(s.Lambda1, c.lambda1) << c.a << " " << c.b << " " << c.c;
    EXPECT_EQ(s.Lambda2, c.lambda2) << c.a << " " << c.b << " " << c.c;
  }
}

TEST(ComputeEigenvaluesTest, DiscriminantBeyond32Bits) {
  // Q = 65535^2 + 4 * 32767^2 = 8589541381; in 32 bits it would wrap.
  CurveState s = Coefficients(32767, 32767, -32768);
  ComputeEigenvalues(s);
  const long double root = std::sqrt(8589541381.0L);
  EXPECT_NEAR(s.Lambda1, (-1 + root) / 2, 1e-7L);
  EXPECT_NEAR(s.Lambda2, (-1 - root) / 2, 1e-7L);
  EXPECT_NEAR(s.Lambda1 * s.Lambda2, -32767.0L * 65535, 1e-2L);
}

TEST(RotationAngleTest, Branches) {
  EXPECT_EQ(RotationAngle(3, 1, 3), Real(kQuarterPi));
  EXPECT_EQ(RotationAngle(0, 1, 0), Real(kQuarterPi));
  EXPECT_EQ(RotationAngle(3, 0, 3), 0.0L);  // a circle is not turned
  EXPECT_EQ(RotationAngle(5, 0, -3), 0.0L);
  EXPECT_EQ(RotationAngle(5, 2, 2), Real(std::atan(4.0L / 3) / 2));
  EXPECT_EQ(RotationAngle(-9, 12, -16), Real(std::atan(24.0L / 7) / 2));
}

TEST(RotateLinearTermsTest, TurnsDAndEByPhi) {
  CurveState s = Coefficients(5, 2, 2, 1, 0);
  RotateLinearTerms(s);
  EXPECT_NEAR(s.Phi, 0.4636476L, 1e-7L);
  EXPECT_NEAR(s.D1, 0.8944272L, 1e-7L);
  EXPECT_NEAR(s.E1, -0.4472136L, 1e-7L);

  CurveState quarter = Coefficients(3, 1, 3, 2, 0);
  RotateLinearTerms(quarter);
  EXPECT_EQ(quarter.Phi, Real(kQuarterPi));
  EXPECT_NEAR(quarter.D1, std::sqrt(2.0L), 1e-11L);
  EXPECT_NEAR(quarter.E1, -std::sqrt(2.0L), 1e-11L);
}

TEST(RotateLinearTermsTest, NoTurnKeepsDAndEExactly) {
  for (const CurveState& start :
       {Coefficients(1, 0, 1, 3, -7), Coefficients(4, 0, 1, -32767, 32767)}) {
    CurveState s = start;
    RotateLinearTerms(s);
    EXPECT_EQ(s.Phi, 0.0L);
    EXPECT_EQ(s.D1, static_cast<long double>(start.D));
    EXPECT_EQ(s.E1, static_cast<long double>(start.E));
  }
}

TEST(SwapAxesTest, ExchangesThePairsAndKeepsTheRest) {
  CurveState s = Coefficients(0, 0, -1, 2, 3);
  s.F = 9;
  ComputeEigenvalues(s);
  RotateLinearTerms(s);
  ASSERT_EQ(s.Lambda1, 0.0L);
  SwapAxes(s);
  EXPECT_EQ(s.Lambda1, -1.0L);
  EXPECT_EQ(s.Lambda2, 0.0L);
  EXPECT_EQ(s.A, -1);
  EXPECT_EQ(s.C, 0);
  EXPECT_EQ(s.D, 3);
  EXPECT_EQ(s.E, 2);
  EXPECT_EQ(s.D1, 3.0L);
  EXPECT_EQ(s.E1, 2.0L);
  EXPECT_EQ(s.Phi, 0.0L);
  EXPECT_EQ(s.B, 0);
  EXPECT_EQ(s.F, 9);
}

}  // namespace
}  // namespace conic
