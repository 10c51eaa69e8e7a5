#include "generate/equation_text.h"

#include <gtest/gtest.h>

#include "solve/equation_parser.h"

namespace conic::generate {
namespace {

TEST(EquationTextTest, PrintsAsAProblemBookDoes) {
  struct Case {
    solve::Coefficients poly;
    const char* text;
    const char* latex;
  };
  const Case cases[] = {
      {solve::OfTerms(5, 4, 8, -32, -56, 80), "5x² + 4xy + 8y² − 32x − 56y + 80 = 0",
       "5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0"},
      {solve::OfTerms(1, 0, -1, 0, 0, -1), "x² − y² − 1 = 0", "x^2 - y^2 - 1 = 0"},
      {solve::OfTerms(0, 1, 0, -1, 1, 0), "xy − x + y = 0", "xy - x + y = 0"},
      {solve::OfTerms(0, 0, 1, -4, 0, 0), "y² − 4x = 0", "y^2 - 4x = 0"},
      {solve::OfTerms(-1, 0, 0, 0, 0, 1), "−x² + 1 = 0", "-x^2 + 1 = 0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EquationText(c.poly, Notation::kText), c.text);
    EXPECT_EQ(EquationText(c.poly, Notation::kLatex), c.latex);
  }
}

TEST(EquationTextTest, TheParserOfSolveReadsItBack) {
  // B, D and E are halves of the printed coefficients of xy, x and y.
  const solve::Coefficients poly = solve::OfTerms(5, 3, -8, -31, 1, 80);
  const solve::ParsedEquation parsed = solve::ParseEquation(EquationText(poly, Notation::kText));
  ASSERT_TRUE(parsed.coefficients);
  const solve::Coefficients& c = *parsed.coefficients;
  EXPECT_EQ(c.A, 5);
  EXPECT_EQ(c.B, solve::Rational(3, 2));
  EXPECT_EQ(c.C, -8);
  EXPECT_EQ(c.D, solve::Rational(-31, 2));
  EXPECT_EQ(c.E, solve::Rational(1, 2));
  EXPECT_EQ(c.F, 80);
}

}  // namespace
}  // namespace conic::generate
