#include "figure/label_text.h"

#include <gtest/gtest.h>

namespace conic::figure {
namespace {

TEST(PointLabel, ExactOrToThreeDecimals) {
  EXPECT_EQ(PointLabel("F₁", "1/5", "-2/5", 0.2, -0.4, true), "F₁(1/5; −2/5)");
  EXPECT_EQ(PointLabel("O′", "0", "0", 0, 0, true), "O′(0; 0)");
  EXPECT_EQ(PointLabel("A₁", "(3 + √(13 + 2√7))/2", "-1/4", 3.70004, -0.25, false),
            "A₁ ≈ (3.7; −0.25)");
  EXPECT_EQ(PointLabel("A", "x", "y", 1.0006, -2.0004, false), "A ≈ (1.001; −2)");
}

TEST(FitsExact, CountsTheCharactersOfBothCoordinates) {
  EXPECT_TRUE(FitsExact("1 − 4√5/5", "−2 − 3√5/5"));
  EXPECT_TRUE(FitsExact("123456789012", "123456789012"));
  EXPECT_FALSE(FitsExact("123456789012", "1234567890123"));
  EXPECT_FALSE(FitsExact("(3 + √(13 + 2√7))/2", "(−5 + √7)/4"));
}

TEST(CodePoints, CountsCharactersNotBytes) {
  EXPECT_EQ(CodePoints("F₁(√5; −2)"), 10u);
  EXPECT_EQ(CodePoints("Эллипс"), 6u);
}

}  // namespace
}  // namespace conic::figure
