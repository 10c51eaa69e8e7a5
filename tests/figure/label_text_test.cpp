#include "figure/label_text.h"

#include <gtest/gtest.h>

namespace conic::figure {
namespace {

TEST(PointLabel, ExactOrDecimal) {
  EXPECT_EQ(PointLabel("F₁", "1/5", "-2/5"), "F₁(1/5; −2/5)");
  EXPECT_EQ(PointLabel("O′", "0", "0"), "O′(0; 0)");
  EXPECT_EQ(PointLabelApprox("A₁", "3.7", "-0.25"), "A₁ ≈ (3.7; −0.25)");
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
