// The breaking of long displayed formulas: what fits stays as it is; what does not becomes lines
// of an aligned environment that each fit and that together are the formula again.
#include "solve/latex_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace conic::solve {
namespace {

// The lines of an aligned environment, without their alignment marks and indentation.
std::vector<std::string> LinesOf(const std::string& broken) {
  const std::string begin = "\\begin{aligned} & ", end = " \\end{aligned}";
  EXPECT_EQ(broken.rfind(begin, 0), 0u) << broken;
  EXPECT_EQ(broken.substr(broken.size() - end.size()), end) << broken;
  const std::string body = broken.substr(begin.size(), broken.size() - begin.size() - end.size());
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at; (at = body.find(" \\\\\n& ", start)) != std::string::npos; start = at + 6)
    lines.push_back(body.substr(start, at - start));
  lines.push_back(body.substr(start));
  return lines;
}

TEST(LatexLayoutTest, WidthsFollowWhatTexSets) {
  EXPECT_EQ(LatexWidth("123"), 3);
  // A fraction is as wide as its wider part; sub- and superscripts are smaller than a glyph.
  EXPECT_LT(LatexWidth("\\frac{1}{2}"), LatexWidth("12"));
  EXPECT_NEAR(LatexWidth("\\frac{123456}{7}"), LatexWidth("123456"), 1);
  EXPECT_LT(LatexWidth("x^2"), LatexWidth("x2"));
  EXPECT_GT(LatexWidth("\\sqrt{5}"), LatexWidth("5"));
  EXPECT_EQ(LatexWidth("\\left(x\\right)"), LatexWidth("(x)"));
}

TEST(LatexLayoutTest, ShortFormulasStayWhole) {
  for (const std::string math : {"4X^2 + 9Y^2 - 36 = 0", "x = \\frac{2\\sqrt{5}}{5}x'", ""})
    EXPECT_EQ(BreakDisplay(math), math);
}

TEST(LatexLayoutTest, LongSumsBreakBeforeAnOperatorIntoLinesThatFit) {
  std::string math;
  for (int i = 1; i <= 30; ++i) math += (i > 1 ? " + " : "") + std::to_string(1000 + i) + "x";
  math += " - 5 = 0";
  const std::vector<std::string> lines = LinesOf(BreakDisplay(math, 40));
  ASSERT_GT(lines.size(), 2u);
  std::string joined;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    EXPECT_LE(LatexWidth(lines[n]), 40) << lines[n];
    std::string line = lines[n];
    if (n > 0) {
      // A continuation: indented, its operator kept binary.
      ASSERT_EQ(line.rfind("\\quad {} ", 0), 0u) << line;
      line = line.substr(9);
      EXPECT_TRUE(line.rfind("+ ", 0) == 0 || line.rfind("- ", 0) == 0) << line;
    }
    joined += (n > 0 ? " " : "") + line;
  }
  EXPECT_EQ(joined, math);
}

TEST(LatexLayoutTest, TwoEquationsSideBySideGoOnLinesOfTheirOwn) {
  const std::string x = "x = " + std::string(60, '1'), y = "y = " + std::string(60, '2');
  EXPECT_EQ(LinesOf(BreakDisplay(x + ", \\quad " + y)), (std::vector<std::string>{x + ",", y}));
}

TEST(LatexLayoutTest, GrowingBracketsOpenUpWhereATermIsTooLongForALine) {
  // The bracket of one term is wider than the line: it becomes a fixed one, broken inside.
  std::string inner;
  for (int i = 0; i < 12; ++i) inner += (i ? " + " : "") + std::to_string(123456 + i);
  const std::vector<std::string> lines =
      LinesOf(BreakDisplay("3\\left(" + inner + "\\right)^2 = 0", 40));
  ASSERT_GT(lines.size(), 1u);
  EXPECT_EQ(lines.front().rfind("3\\biggl(", 0), 0u) << lines.front();
  EXPECT_NE(lines.back().find("\\biggr)^2 = 0"), std::string::npos) << lines.back();
}

TEST(LatexLayoutTest, SlashedFractions) {
  EXPECT_EQ(Slashed("\\frac{1 + \\sqrt{5}}{2}"), "(1 + \\sqrt{5})/\\allowbreak 2");
  EXPECT_EQ(Slashed("-\\frac{\\sqrt{5}}{3}"), "-\\sqrt{5}/\\allowbreak 3");
  EXPECT_EQ(Slashed("\\frac{-1 - \\sqrt{2}}{4}"), "(-1 - \\sqrt{2})/\\allowbreak 4");
  EXPECT_EQ(Slashed("\\sqrt{2} - 1"), "\\sqrt{2} - 1");
}

}  // namespace
}  // namespace conic::solve
