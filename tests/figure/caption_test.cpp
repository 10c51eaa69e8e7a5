/*
 * Checks how LayOutCaption fits a text into a width, starting from font 15 with 9 as the least. A
 * smaller font is accepted first, then breaks at blanks, and a single word too wide for a line is
 * split inside. Joined puts the lines back together with one blank between them, which shows that
 * a break used up nothing but the blank.
 */
#include "figure/caption.h"

#include <gtest/gtest.h>

namespace conic::figure {
namespace {

std::string Joined(const CaptionLayout& c) {
  std::string out;
  for (const std::string& line : c.lines) out += (out.empty() ? "" : " ") + line;
  return out;
}

TEST(LayOutCaption, OneLineWhereItFitsShrunkALittleIfNeed) {
  const CaptionLayout fits = LayOutCaption("X²/9 + Y²/4 = 1", 800, 15, 9);
  EXPECT_EQ(fits.font, 15);
  EXPECT_EQ(fits.lines, std::vector<std::string>{"X²/9 + Y²/4 = 1"});
  // 15 code points at 0.65 em: 146 px at 15, so 130 px takes a smaller size on one line.
  const CaptionLayout shrunk = LayOutCaption("X²/9 + Y²/4 = 1", 130, 15, 9);
  EXPECT_LT(shrunk.font, 15);
  // By the same estimate 13 px already fits (15 × 0.65 × 13 ≈ 127), so a font under 12 would
  // shrink more than needed.
  EXPECT_GE(shrunk.font, 12);
  EXPECT_EQ(shrunk.lines.size(), 1u);
}

TEST(LayOutCaption, BreaksAtBlanksKeepingEachSignWithItsTerm) {
  const std::string text = "X²/(123456 + 789√10) − Y²/(789√10 − 123456) = 1";
  const CaptionLayout c = LayOutCaption(text, 250, 15, 9);
  ASSERT_EQ(c.lines.size(), 2u);
  EXPECT_EQ(c.lines[0], "X²/(123456 + 789√10)");
  EXPECT_EQ(c.lines[1], "− Y²/(789√10 − 123456) = 1");
  EXPECT_EQ(Joined(c), text);
  for (const std::string& line : c.lines) EXPECT_LE(CaptionWidth(line, c.font), 250);
}

TEST(LayOutCaption, SplitsAWordWiderThanALine) {
  const std::string word = "X²/3999999999999999985000000000000000014";
  const CaptionLayout c = LayOutCaption(word, 100, 15, 9);
  EXPECT_GE(c.font, 9);
  EXPECT_GE(c.lines.size(), 3u);
  std::string glued;
  for (const std::string& line : c.lines) {
    EXPECT_LE(CaptionWidth(line, c.font), 100) << line;
    glued += line;
  }
  EXPECT_EQ(glued, word);  // split between characters, none lost (² is two bytes)
}

}  // namespace
}  // namespace conic::figure
