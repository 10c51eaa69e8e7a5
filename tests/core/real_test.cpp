#include "core/real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/failure.h"
#include "support/failure_check.h"

namespace conic {
namespace {

// Counts the passes of `for (x = start; x <= end; x = x + step)` with x stored after every step.
int Passes(Real start, long double step, long double end) {
  int passes = 0;
  for (Real x = start; x <= end; x = x + step) ++passes;
  return passes;
}

TEST(RealTest, LoopPassCountsOfTheGraphLoops) {
  EXPECT_EQ(Passes(-320, 0.01L, 320), 64001);  // intersecting lines
  EXPECT_EQ(Passes(-15, 0.1L, 15), 300);       // parabola
  EXPECT_EQ(Passes(0, 0.1L, 5), 51);           // hyperbola half-branch
  const Real end = 6.283186L;
  const Real step = end / 1000;
  EXPECT_EQ(Passes(step, step, end), 1000);  // ellipse outline
}

TEST(RealTest, DoubleWouldMissTwoOfThem) {
  // The same loops in plain double: the reason the stored type exists.
  int parabola = 0;
  for (double x = -15; x <= 15; x += 0.1) ++parabola;
  int ellipse = 0;
  const double step = 6.283186 / 1000;
  for (double t = step; t <= 6.283186; t += step) ++ellipse;
  EXPECT_EQ(parabola, 301);
  EXPECT_EQ(ellipse, 999);
}

TEST(RealTest, StoresKeepFortyBitsTiesToEven) {
  EXPECT_EQ(Real(1.0L + std::ldexp(1.0L, -39)).value(), 1.0L + std::ldexp(1.0L, -39));
  // Half of the last kept bit: ties to even, down from an even significand, up from an odd one.
  EXPECT_EQ(Real(1.0L + std::ldexp(1.0L, -40)).value(), 1.0L);
  EXPECT_EQ(Real(1.0L + 3 * std::ldexp(1.0L, -40)).value(), 1.0L + std::ldexp(2.0L, -39));
  EXPECT_EQ(Real(1.0L + std::ldexp(1.0L, -40) + std::ldexp(1.0L, -60)).value(),
            1.0L + std::ldexp(1.0L, -39));
  // Integers up to 2^40 are exact.
  EXPECT_EQ(Real(1099511627775.0L).value(), 1099511627775.0L);
  EXPECT_EQ(Real(1099511627777.0L).value(), 1099511627776.0L);
}

TEST(RealTest, NoNegativeZero) {
  EXPECT_FALSE(std::signbit(Real(-0.0L).value()));
  EXPECT_FALSE(std::signbit(Real(-0.0L / 3).value()));
  EXPECT_FALSE(std::signbit(Real(-1e-45L).value()));  // below the range: zero, unsigned
}

TEST(RealTest, RangeEndsWithARuntimeError) {
  EXPECT_NO_THROW(Real(1.7e38L));
  for (long double v : {3.5e38L, -3.5e38L, 1e300L, static_cast<long double>(INFINITY)}) {
    // Low-level failures carry no location; the driver gives them the running stage's.
    EXPECT_FAILURE(Real{v}, kRealOverflow, RuntimeError::Text(kRealOverflow, "")) << v;
  }
  EXPECT_FAILURE(Real{std::sqrt(-1.0L)}, kRealInvalid, RuntimeError::Text(kRealInvalid, ""));
}

TEST(RealTest, StoresAtTheEdgesOfTheBinadeAndTheRange) {
  const long double max = (2 - std::ldexp(1.0L, -39)) * std::ldexp(1.0L, 126);
  const long double min = std::ldexp(1.0L, -128);
  struct Case {
    long double in;
    long double out;
  } cases[] = {
      {2 - std::ldexp(1.0L, -40), 2.0L},  // a tie on forty ones carries into the next binade
      {2 - std::ldexp(1.0L, -41), 2.0L},
      {-(2 - std::ldexp(1.0L, -41)), -2.0L},
      {max, max},
      {max + std::ldexp(1.0L, 126 - 41), max},  // below the tie: down to the largest
      {min, min},
      {min * (1 - std::ldexp(1.0L, -41)), min},  // rounds up into the range
      {-min * (1 - std::ldexp(1.0L, -41)), -min},
      {min * (1 - std::ldexp(1.0L, -39)), 0.0L},
      {std::ldexp(1.0L, -129), 0.0L},
      {-std::ldexp(1.0L, -16400), 0.0L},  // a subnormal of the working precision
  };
  for (const Case& c : cases) {
    const long double stored = StoreReal(c.in);
    EXPECT_EQ(stored, c.out) << static_cast<double>(c.in);
    EXPECT_FALSE(stored == 0 && std::signbit(stored));
  }
  for (long double v : {max + std::ldexp(1.0L, 126 - 40), -max - std::ldexp(1.0L, 126 - 40),
                        std::numeric_limits<long double>::max()}) {
    try {
      StoreReal(v);
      ADD_FAILURE() << "stored " << static_cast<double>(v);
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.code(), kRealOverflow);
    }
  }
}

TEST(RoundTest, EdgesOfTheIntegerRange) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  struct Case {
    long double in;
    int64_t out;
  } cases[] = {
      {0.5L, 0},
      {1.5L, 2},
      {-0.0L, 0},
      {std::ldexp(1.0L, -20000), 0},
      {0.5L + std::ldexp(1.0L, -64), 1},
      {9223372036854775806.5L, 9223372036854775806},  // a tie below the limit, to even
      {9223372036854775805.5L, 9223372036854775806},
      {9223372036854775807.0L, kMax},  // the limit itself saturates
      {-9223372036854775806.0L, -9223372036854775806},
      {-9223372036854775807.0L, kMin},
      {std::numeric_limits<long double>::infinity(), kMax},
      {-std::numeric_limits<long double>::infinity(), kMin},
      {std::numeric_limits<long double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Round(c.in), c.out) << static_cast<double>(c.in);
}

TEST(RoundTest, HalvesToEvenAndWide) {
  struct Case {
    long double in;
    int64_t out;
  } cases[] = {{2.5L, 2},          {3.5L, 4},          {-2.5L, -2},       {0.49L, 0},
               {119.5L, 120},      {-0.5L, 0},         {40000.4L, 40000}, {-1e10L, -10000000000},
               {1e30L, INT64_MAX}, {-1e30L, INT64_MIN}};
  for (const Case& c : cases) EXPECT_EQ(Round(c.in), c.out) << static_cast<double>(c.in);
}

}  // namespace
}  // namespace conic
