#include "figure/label_text.h"

#include <gtest/gtest.h>

namespace conic::figure {
namespace {

TEST(PointLabel, ExactWhenShortDecimalsWhenLong) {
  EXPECT_EQ(PointLabel("F₁", "1/5", "-2/5", 0.2, -0.4), "F₁(1/5; −2/5)");
  EXPECT_EQ(PointLabel("O′", "0", "0", 0, 0), "O′(0; 0)");
  EXPECT_EQ(PointLabel("F₂", "1 - 4√5/5", "-2 - 3√5/5", -0.78885, -3.34164),
            "F₂(1 − 4√5/5; −2 − 3√5/5)");
  EXPECT_EQ(PointLabel("A₁", "(3 + √(13 + 2√7))/2", "(-5 + √(13 - 2√7))/4", 3.7, -0.25),
            "A₁ ≈ (3.7; −0.25)");
  EXPECT_EQ(PointLabel("A", "123456789012", "1234567890", 1.0005, -2.0004, 22),
            "A(123456789012; 1234567890)");
  EXPECT_EQ(PointLabel("A", "123456789012", "12345678901", 1.0006, -2.0004, 22), "A ≈ (1.001; −2)");
}

TEST(CodePoints, CountsCharactersNotBytes) {
  EXPECT_EQ(CodePoints("F₁(√5; −2)"), 10u);
  EXPECT_EQ(CodePoints("Эллипс"), 6u);
}

}  // namespace
}  // namespace conic::figure
