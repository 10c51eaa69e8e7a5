// The equation as a title shows it.
#include "report/equation_text.h"

#include <gtest/gtest.h>

namespace conic {
namespace {

TEST(EquationTextTest, WritesTheEquationAsAReaderWould) {
  EXPECT_EQ(EquationText(5, 4, 5, 0, 0, -9), "5x² + 8xy + 5y² − 9 = 0");
  EXPECT_EQ(EquationText(1, 0, 0, -1, -2, 5), "x² − 2x − 4y + 5 = 0");
  EXPECT_EQ(EquationText(-1, 0, -1, 0, 0, 1), "−x² − y² + 1 = 0");
  EXPECT_EQ(EquationText(0, 1, 0, 0, 0, 0), "2xy = 0");
  EXPECT_EQ(EquationText(0, 0, 1, 0, 0, -1), "y² − 1 = 0");
  EXPECT_EQ(EquationText(0, -1, 0, 0, 0, 0), "−2xy = 0");
  EXPECT_EQ(EquationText(-32767, -32767, 32767, 32767, -32767, -32767),
            "−32767x² − 65534xy + 32767y² + 65534x − 65534y − 32767 = 0");
}

}  // namespace
}  // namespace conic
