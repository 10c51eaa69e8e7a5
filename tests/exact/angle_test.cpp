// The degrees beside an exact arctangent: the angles whose value is known exactly come out as
// exactly that double, and any other agrees with the library's atan2 to its own accuracy.
#include "exact/angle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace conic::exact {
namespace {

Rational Q(int n, int m) { return Rational(n) / Rational(m); }

TEST(DirectionDegreesTest, KnownAnglesAreExact) {
  struct Case {
    Surd tan;
    bool backwards;
    double degrees;
  } cases[] = {
      {0, false, 0},
      {0, true, 180},
      {1, false, 45},
      {-1, false, -45},
      {1, true, -135},
      {-1, true, 135},
      {Surd(0, 1, 3), false, 60},         // √3
      {Surd(0, Q(1, 3), 3), false, 30},   // √3/3
      {Surd(0, Q(-1, 3), 3), true, 150},  // −√3/3 backwards
      {Surd(-1, 1, 2), false, 22.5},      // √2 − 1
      {Surd(2, 1, 3), false, 75},         // 2 + √3
      {Surd(-2, -1, 3), false, -75},
      {Surd(2, -1, 3), true, -165},  // 2 − √3 backwards
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DirectionDegrees(c.tan, c.backwards), c.degrees)
        << c.tan.Print(Syntax::Text) << (c.backwards ? " backwards" : "");
  }
}

TEST(DirectionDegreesTest, AgreesWithTheLibraryElsewhere) {
  // libm's atan2 is within an ulp or two; the exact value's nearest double is what is printed.
  std::mt19937 random(22);
  std::uniform_int_distribution<int> num(-2000, 2000), den(1, 300), pick(0, 7);
  const int squarefree[] = {2, 3, 5, 6, 7, 10, 13, 30};
  for (int i = 0; i < 2000; ++i) {
    const Surd t(Q(num(random), den(random)), Q(num(random), den(random)),
                 squarefree[pick(random)]);
    const bool backwards = i % 3 == 0;
    const double x = backwards ? -1.0 : 1.0, y = x * t.ToDouble();
    const double expected = std::atan2(y, x) * 180 / M_PI;
    EXPECT_NEAR(DirectionDegrees(t, backwards), expected, 1e-12 * std::max(1.0, std::abs(expected)))
        << t.Print(Syntax::Text);
  }
}

}  // namespace
}  // namespace conic::exact
