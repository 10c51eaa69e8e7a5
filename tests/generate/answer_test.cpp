#include "generate/answer.h"

#include <gtest/gtest.h>

#include "support/solution_facts.h"

namespace conic::generate {
namespace {

using solve::testing::Co;

std::vector<std::string> English(const solve::Coefficients& c, AnswerStyle style) {
  return AnswerLines(solve::Solve(c), style, *lang::Language::FromCode("en"));
}

// Published answers: 5x² + 4xy + 8y² − 32x − 56y + 80 = 0 is the ellipse X²/9 + Y²/4 = 1 about
// (2, 3) with X along (2, −1)/√5, so its vertices are (2, 3) ± 3(2, −1)/√5 and ± 2(1, 2)/√5 and
// its directrices X = ±a/e = ±9/√5 are 2x − y − 1 = ±9; xy = 2 has the axes as asymptotes, the
// vertices ±(√2, √2) and the directrices x + y = ±2; y² = 6x has p = 3, the vertex at the origin
// and the directrix x = −3/2.
TEST(AnswerTest, TextbookTasks) {
  EXPECT_EQ(English(Co(5, 2, 8, -16, -28, 80), AnswerStyle::kText),
            (std::vector<std::string>{
                "Ellipse: X²/9 + Y²/4 = 1", "cos φ = 2√5/5, sin φ = −√5/5, O′(2, 3)",
                "a = 3, b = 2, c = √5, e = √5/3",
                "vertices: A₁((10 + 6√5)/5, (15 − 3√5)/5), A₂((10 − 6√5)/5, (15 + 3√5)/5)",
                "B₁((10 + 2√5)/5, (15 + 4√5)/5), B₂((10 − 2√5)/5, (15 − 4√5)/5)",
                "foci: F₁(4, 2), F₂(0, 4)", "directrices: 2x − y − 10 = 0, 2x − y + 8 = 0"}));
  const std::vector<std::string> hyperbola = English(Co(0, 1, 0, 0, 0, -4), AnswerStyle::kText);
  ASSERT_EQ(hyperbola.size(), 7u);
  EXPECT_EQ(hyperbola[0], "Hyperbola: X²/4 − Y²/4 = 1");
  EXPECT_EQ(hyperbola[3], "vertices: A₁(√2, √2), A₂(−√2, −√2)");
  EXPECT_EQ(hyperbola[5], "directrices: x + y − 2 = 0, x + y + 2 = 0");
  EXPECT_EQ(hyperbola[6], "asymptotes: x = 0, y = 0");
  EXPECT_EQ(English(Co(0, 0, 1, -3, 0, 0), AnswerStyle::kText),
            (std::vector<std::string>{
                "Parabola: Y² = 6X", "cos φ = 1, sin φ = 0, O′(0, 0)",
                "p = 3, e = 1, vertex (0, 0), focus F(3/2, 0), directrix x = −3/2"}));
  // Irrational lines as the solution prints them: no common factor, the signs inside one bracket.
  const std::vector<std::string> irrational =
      English(Co(18, -216, -108, -336, -468, -553), AnswerStyle::kText);
  ASSERT_EQ(irrational.size(), 7u);
  EXPECT_EQ(irrational[6],
            "asymptotes: 3x + (15√6 − 36)y + 25√6 − 56 = 0, 3x − (36 + 15√6)y − 56 − 25√6 = 0");
}

TEST(AnswerTest, MarkdownAndLatexPutTheMathematicsInDollars) {
  const std::vector<std::string> lines = English(Co(0, 0, 1, -3, 0, 0), AnswerStyle::kLatex);
  EXPECT_EQ(lines[1], "$\\cos\\varphi = 1,\\ \\sin\\varphi = 0,\\ O'(0, 0)$");
  EXPECT_EQ(
      lines[2],
      "$p = 3,\\ e = 1$, vertex $(0, 0)$, focus $F(\\frac{3}{2}, 0)$, directrix $x = -\\frac{3}{2}$");
  EXPECT_EQ(English(Co(1, 0, 1, 0, 0, 1), AnswerStyle::kMarkdown).back(), "no real points");
}

}  // namespace
}  // namespace conic::generate
