#include "core/format_real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace conic {
namespace {

TEST(FormatRealTest, WorkedValues) {
  struct Case {
    long double value;
    const char* text;
  } cases[] = {
      {2, "2.00"},
      {-0.5L, "-0.50"},
      {1234.567L, "1234.57"},
      {0.125L, "0.13"},
      {-0.125L, "-0.13"},
      {-0.375L, "-0.38"},
      {2.625L, "2.63"},
      {0.996L, "1.00"},
      {-0.996L, "-1.00"},
      {999.99609375L, "1000.00"},
      {std::numbers::pi_v<long double> / 4, "0.79"},
      {0.0078125L, "0.01"},
      {0.004L, "0.00"},
      {-0.001L, "-0.00"},
      {-0.004L, "-0.00"},
      {0, "0.00"},
      {-0.0L, "0.00"},
      {65533, "65533.00"},
      {-32768, "-32768.00"},
      {0.005L, "0.01"},  // stored a little above 0.005
      {0.0049999L, "0.00"},
      {std::sqrt(2.0L), "1.41"},
      {1e-30L, "0.00"},
      {-1e-30L, "-0.00"},
      {1e12L, "1000000000000.00"},
      {std::ldexp(1.0L, 70), "1180591620717411300000.00"},
      {-std::ldexp(1.0L, 70), "-1180591620717411300000.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatReal(c.value), c.text) << static_cast<double>(c.value);
}

TEST(FormatRealTest, JustBelowAHalfIsNoTie) {
  EXPECT_EQ(FormatReal(0.125L - std::ldexp(1.0L, -39)), "0.12");
  EXPECT_EQ(FormatReal(-(0.125L - std::ldexp(1.0L, -39))), "-0.12");
}

}  // namespace
}  // namespace conic
