#include "reduction/classify.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "support/text_run.h"

namespace conic {
namespace {

using testing::RunText;
using testing::Typed;

std::string Name(CurveType type) {
  switch (type) {
    case CurveType::ImaginaryEllipse:
      return "ImaginaryEllipse";
    case CurveType::Point:
      return "Point";
    case CurveType::IntersectingLines:
      return "IntersectingLines";
    case CurveType::ParallelLines:
      return "ParallelLines";
    case CurveType::Ellipse:
      return "Ellipse";
    case CurveType::HyperbolaX:
      return "HyperbolaX";
    case CurveType::HyperbolaY:
      return "HyperbolaY";
    case CurveType::Parabola:
      return "Parabola";
  }
  return "?";
}

std::string Text(const int (&typed)[6]) {
  std::string text;
  for (int n : typed) text += std::to_string(n) + " ";
  return text;
}

CurveState Reduced(const int (&typed)[6]) {
  return RunText(Typed({typed[0], typed[1], typed[2], typed[3], typed[4], typed[5]})).state;
}

// The equations as typed; the reduction runs the whole text side, normalisation included.
TEST(ClassifyTest, KindsAndParameters) {
  constexpr long double kUnset = -999;  // stands for "not written": the field keeps its zero
  struct Case {
    int typed[6];
    CurveType type;
    long double p1, p2;
  } cases[] = {
      {{1, 0, 1, 0, 0, -1}, CurveType::Ellipse, 1, 1},
      {{1, 0, 1, 0, 0, 1}, CurveType::ImaginaryEllipse, 1, 1},
      {{1, 0, 1, 0, 0, 0}, CurveType::Point, kUnset, kUnset},
      {{3, 1, 3, 0, 0, 0}, CurveType::Point, kUnset, kUnset},
      {{-1, 0, -2, 0, 0, -1}, CurveType::ImaginaryEllipse, 1, 0.5L},
      {{-1, 0, -2, 0, 0, 1}, CurveType::Ellipse, 1, 0.5L},
      {{1, 0, 4, -2, 8, 4}, CurveType::Ellipse, 4, 16},
      {{1, 0, -1, 0, 0, -1}, CurveType::HyperbolaX, 1, 1},
      {{1, 0, -1, 0, 0, 1}, CurveType::HyperbolaY, 1, 1},
      {{0, 1, 0, 0, 0, -2}, CurveType::HyperbolaX, 2, 2},
      {{1, 0, -1, 0, 0, 0}, CurveType::IntersectingLines, 1, 1},
      {{1, 0, -4, 0, 0, 0}, CurveType::IntersectingLines, 1, 4},
      {{1, 0, 0, 0, 0, -1}, CurveType::ParallelLines, 1, -1},
      {{1, 0, 0, 0, 0, 1}, CurveType::ParallelLines, 1, 1},
      {{1, 0, 0, 0, 0, 0}, CurveType::ParallelLines, 1, 0},
      {{0, 0, -1, 0, 0, -4}, CurveType::ParallelLines, -1, -4},
      {{0, 0, 1, -1, 0, 0}, CurveType::Parabola, 1, -2},
      {{0, 0, -1, 1, 0, 0}, CurveType::Parabola, -1, 2},
      {{9, -12, 16, -10, -70, 5}, CurveType::Parabola, -25, 100},
      {{1, 1, 1, 1, -1, 0}, CurveType::Parabola, 2, -2 * std::sqrt(2.0L)},
      {{1, 0, 0, 0, 1, 0}, CurveType::Parabola, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("typed " + Text(c.typed));
    const CurveState s = Reduced(c.typed);
    EXPECT_EQ(Name(s.CurveType), Name(c.type));
    EXPECT_NEAR(s.P1, c.p1 == kUnset ? 0 : c.p1, 1e-9);
    EXPECT_NEAR(s.P2, c.p2 == kUnset ? 0 : c.p2, 1e-9);
  }
}

TEST(ClassifyTest, ConstantOfTheCentredEquation) {
  EXPECT_EQ(Reduced({1, 0, 1, 0, 0, -1}).K, 1.0L);
  EXPECT_EQ(Reduced({1, 0, 1, 0, 0, 1}).K, -1.0L);
  EXPECT_EQ(Reduced({-1, 0, -2, 0, 0, -1}).K, 1.0L);
  EXPECT_EQ(Reduced({1, 0, 4, -2, 8, 4}).K, 16.0L);
  EXPECT_EQ(Reduced({1, 0, 0, 0, 0, -1}).K, 0.0L);  // not computed for the parabolic family
}

// Curves so small that K falls below the thousandth: the integers still fix their kind.
TEST(ClassifyTest, SmallCurvesAreNotMistakenForDegenerateOnes) {
  struct Case {
    int typed[6];
    CurveType type;
  } cases[] = {
      {{1, 0, 1001, 0, 1, 0}, CurveType::Ellipse},       // K = 1/1001
      {{1, 0, -1001, 0, 1, 0}, CurveType::HyperbolaY},   // K = -1/1001
      {{32767, 0, 32767, 1, 0, 0}, CurveType::Ellipse},  // a circle of radius 1/32767
      {{-1, 0, -1001, 0, 1, 0}, CurveType::Ellipse},
      {{1, 0, 1001, 0, 1, 1}, CurveType::ImaginaryEllipse},  // K = -1 + 1/1001
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("typed " + Text(c.typed));
    const CurveState s = Reduced(c.typed);
    EXPECT_LT(std::fabs(s.K), 0.001L + (c.type == CurveType::ImaginaryEllipse ? 1 : 0));
    EXPECT_EQ(Name(s.CurveType), Name(c.type));
    EXPECT_GT(s.P1, 0.0L);
    EXPECT_GT(s.P2, 0.0L);
  }
}

TEST(ParallelLinePairTest, QualifierFromTheIntegers) {
  struct Case {
    int typed[6];
    LinePair pair;
  } cases[] = {
      {{1, 0, 0, 0, 0, -4}, LinePair::Distinct},
      {{1, 0, 0, 0, 0, 4}, LinePair::Imaginary},
      {{0, 0, -1, 0, 0, -4}, LinePair::Imaginary},
      {{0, 0, -1, 0, 0, 4}, LinePair::Distinct},
      {{1, 0, 0, -1, 0, 1}, LinePair::Coincident},
      {{1, 0, 0, 0, 0, 0}, LinePair::Coincident},
      {{0, 0, -1, 0, 1, -1}, LinePair::Coincident},  // -(y - 1)^2 = 0: P1 = -1, P2 = 0
      {{4, 2, 1, 2, 1, 1}, LinePair::Coincident},    // (2x + y + 1)^2 = 0
      {{4, 2, 1, 2, 1, 0}, LinePair::Distinct},
      // |P2| is below the thousandth here, yet only the last pair is coincident.
      {{2000, 0, 0, 1, 0, 0}, LinePair::Distinct},     // P2 = -1/2000
      {{1601, 0, 0, 40, 0, 1}, LinePair::Imaginary},   // P2 = 1/1601
      {{1600, 0, 0, 40, 0, 1}, LinePair::Coincident},  // (40x + 1)^2 = 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("typed " + Text(c.typed));
    const CurveState s = Reduced(c.typed);
    ASSERT_EQ(Name(s.CurveType), "ParallelLines");
    EXPECT_EQ(static_cast<int>(ParallelLinePair(s)), static_cast<int>(c.pair));
  }
}

// The decisions of the thresholds on the real values, as the rotated equation gives them: the
// oracle the exact decisions must agree with wherever the thresholds are not fooled.
struct ThresholdKind {
  CurveType type;
  bool decided;
  LinePair pair;  // for ParallelLines
};

ThresholdKind ByThresholds(const CurveState& s) {
  const long double l1 = s.Lambda1, l2 = s.Lambda2, d1 = s.D1, e1 = s.E1, f = s.F;
  const long double prod = l1 * l2;
  if (prod == 0) {
    if (std::fabs(e1) > 0.001L) return {CurveType::Parabola, true, {}};
    const Real p1 = l1;
    const Real p2 = f - d1 * d1 / l1;
    LinePair pair = LinePair::Distinct;
    if ((p1 > 0.001L && p2 > 0.001L) || (p1 < -0.001L && p2 < -0.001L)) {
      pair = LinePair::Imaginary;
    } else if (std::fabs(p2) < 0.001L) {
      pair = LinePair::Coincident;
    }
    return {CurveType::ParallelLines, true, pair};
  }
  const Real k = -f + d1 * d1 / l1 + e1 * e1 / l2;
  if (prod > 0) {
    if (std::fabs(k) < 0.001L) return {CurveType::Point, true, {}};
    if ((k < -0.001L && l1 > 0 && l2 > 0) || (k > 0.001L && l1 < 0 && l2 < 0)) {
      return {CurveType::ImaginaryEllipse, true, {}};
    }
    return {CurveType::Ellipse, true, {}};
  }
  if (prod < -0.001L) {
    if (std::fabs(k) > 0.001L) {
      return {k > 0.001L ? CurveType::HyperbolaX : CurveType::HyperbolaY, true, {}};
    }
    if (std::fabs(k) < 0.001L) return {CurveType::IntersectingLines, true, {}};
  }
  return {CurveType::ImaginaryEllipse, false, {}};
}

// Whether the thresholds can tell this equation's kind: the exact K = -big_delta/delta, or for
// parallel lines P2 = K1/Lambda1, is either zero or well away from the thousandth.
bool ThresholdsSeeIt(const int (&c)[6]) {
  const int64_t a = c[0], b = c[1], cc = c[2], d = c[3], e = c[4], f = c[5];
  const int64_t delta = a * cc - b * b;
  const int64_t big_delta = a * (cc * f - e * e) - b * (b * f - d * e) + d * (b * e - cc * d);
  if (delta != 0) return big_delta == 0 || 100 * std::llabs(big_delta) >= std::llabs(delta);
  const int64_t k1 = (a * f - d * d) + (cc * f - e * e);
  return k1 == 0 || 100 * std::llabs(k1) >= std::llabs(a + cc);
}

void ExpectAgreement(const int (&typed)[6], std::map<std::string, int>* seen) {
  const CurveState s = Reduced(typed);
  const ThresholdKind expected = ByThresholds(s);
  ASSERT_TRUE(expected.decided) << Text(typed);
  ASSERT_EQ(Name(s.CurveType), Name(expected.type)) << Text(typed);
  std::string key = Name(s.CurveType);
  if (s.CurveType == CurveType::ParallelLines) {
    ASSERT_EQ(static_cast<int>(ParallelLinePair(s)), static_cast<int>(expected.pair))
        << Text(typed);
    key += "/" + std::to_string(static_cast<int>(expected.pair));
  }
  if (seen) ++(*seen)[key];
}

TEST(ClassifySweepTest, SmallCoefficientsAgreeWithTheThresholds) {
  std::map<std::string, int> seen;
  int typed[6];
  for (int i = 0; i < 15625; ++i) {
    int rest = i;
    for (int& n : typed) {
      n = rest % 5 - 2;
      rest /= 5;
    }
    if (typed[0] == 0 && typed[1] == 0 && typed[2] == 0) continue;
    ASSERT_TRUE(ThresholdsSeeIt(typed));  // |delta| <= 8 here, so nothing is below 1/8
    ExpectAgreement(typed, &seen);
    if (HasFatalFailure()) return;
  }
  // Every kind and every sort of parallel-line pair occurs among these equations.
  for (const char* key :
       {"ImaginaryEllipse", "Point", "IntersectingLines", "ParallelLines/0", "ParallelLines/1",
        "ParallelLines/2", "Ellipse", "HyperbolaX", "HyperbolaY", "Parabola"}) {
    EXPECT_GT(seen[key], 0) << key;
  }
}

TEST(ClassifySweepTest, LargerCoefficientsAgreeWhereTheThresholdsSeeTheKind) {
  std::mt19937 random(20261220);
  std::uniform_int_distribution<int> coefficient(-400, 400);
  std::uniform_int_distribution<int> small(-3, 3);
  int checked = 0;
  for (int i = 0; i < 20000; ++i) {
    int typed[6];
    for (int& n : typed) n = coefficient(random);
    if (i % 4 == 0) {
      // Degenerate quadratic forms come from squares: (p x + q y)^2 times a sign.
      const int p = small(random), q = small(random), sign = i % 8 == 0 ? 1 : -1;
      typed[0] = sign * p * p;
      typed[1] = sign * p * q;
      typed[2] = sign * q * q;
    }
    if (typed[0] == 0 && typed[1] == 0 && typed[2] == 0) continue;
    if (!ThresholdsSeeIt(typed)) continue;
    ExpectAgreement(typed, nullptr);
    if (HasFatalFailure()) return;
    ++checked;
  }
  EXPECT_GT(checked, 15000);
}

}  // namespace
}  // namespace conic
