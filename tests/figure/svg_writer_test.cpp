#include "figure/svg_writer.h"

#include <gtest/gtest.h>

namespace conic::figure {
namespace {

TEST(FormatFixed, RoundsFromAnIntegerAndDropsTrailingZeros) {
  EXPECT_EQ(FormatFixed(0, 3), "0");
  EXPECT_EQ(FormatFixed(-0.0001, 3), "0");  // never "-0"
  EXPECT_EQ(FormatFixed(1.5, 0), "2");
  EXPECT_EQ(FormatFixed(-1.5, 0), "-2");
  EXPECT_EQ(FormatFixed(12.5, 3), "12.5");
  EXPECT_EQ(FormatFixed(-0.25, 2), "-0.25");
  EXPECT_EQ(FormatFixed(0.05, 3), "0.05");
  EXPECT_EQ(FormatFixed(123456.789, 1), "123456.8");
  EXPECT_EQ(FormatFixed(1e-7, 9), "0.0000001");
  EXPECT_EQ(FormatFixed(100, 2), "100");
  EXPECT_EQ(FormatFixed(2.0 / 3.0, 15), "0.666666666666667");
  EXPECT_EQ(FormatFixed(9e-12, 18), "0.000000000009");
  EXPECT_EQ(FormatFixed(1, 40), "1");  // more decimals than it has are not an error
  EXPECT_EQ(FormatFixed(1e300, 2), "90000000000000000");  // clamped, not undefined
}

TEST(EscapeXml, WritesTheFourSpecialCharactersAsEntities) {
  EXPECT_EQ(EscapeXml("a<b & \"c\">"), "a&lt;b &amp; &quot;c&quot;&gt;");
  EXPECT_EQ(EscapeXml("Эллипс F₁"), "Эллипс F₁");
}

}  // namespace
}  // namespace conic::figure
