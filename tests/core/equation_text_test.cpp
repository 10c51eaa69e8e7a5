// The equation as the window's title and the generator's tasks show it.
#include "core/equation_text.h"

#include <gtest/gtest.h>

namespace conic {
namespace {

TEST(EquationTextTest, WritesTheEquationAsAReaderWould) {
  struct Case {
    std::array<std::int64_t, 6> terms;  // of x², xy, y², x, y, 1
    const char* text;
    const char* latex;
  };
  const Case cases[] = {
      {{5, 8, 5, 0, 0, -9}, "5x² + 8xy + 5y² − 9 = 0", "5x^2 + 8xy + 5y^2 - 9 = 0"},
      {{1, 0, 0, -2, -4, 5}, "x² − 2x − 4y + 5 = 0", "x^2 - 2x - 4y + 5 = 0"},
      {{-1, 0, -1, 0, 0, 1}, "−x² − y² + 1 = 0", "-x^2 - y^2 + 1 = 0"},
      {{0, 2, 0, 0, 0, 0}, "2xy = 0", "2xy = 0"},
      {{0, 0, 1, 0, 0, -1}, "y² − 1 = 0", "y^2 - 1 = 0"},
      {{0, -2, 0, 0, 0, 0}, "−2xy = 0", "-2xy = 0"},
      {{0, 1, 0, -1, 1, 0}, "xy − x + y = 0", "xy - x + y = 0"},
      {{0, 0, 0, 0, 0, 0}, "0 = 0", "0 = 0"},
      {{-32767, -65534, 32767, 65534, -65534, -32767},
       "−32767x² − 65534xy + 32767y² + 65534x − 65534y − 32767 = 0",
       "-32767x^2 - 65534xy + 32767y^2 + 65534x - 65534y - 32767 = 0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EquationText(c.terms, Notation::kText), c.text);
    EXPECT_EQ(EquationText(c.terms, Notation::kLatex), c.latex);
  }
}

}  // namespace
}  // namespace conic
