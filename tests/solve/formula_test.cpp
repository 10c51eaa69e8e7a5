// The pieces of a printed formula, as tables: the signs of terms whose coefficients are sums,
// and the brackets of a squared number. The read-back of whole solutions is in
// tests/e2e/solve_readback.py.
#include "solve/formula.h"

#include <gtest/gtest.h>

namespace conic::solve {
namespace {

const lang::Language kEnglish = *lang::Language::FromCode("en");

Root Sqrt(int k) { return Root::Sqrt(Surd(k)); }

TEST(FormulaTest, TermsKeepTheSignsOfTheirSums) {
  const Formula text(Syntax::Text, kEnglish), latex(Syntax::Latex, kEnglish);
  const Root two_minus_root5 = Root(2) - Sqrt(5);
  struct {
    const Formula& f;
    Root c;
    const char* m;
    bool first;
    const char* expected;
  } cases[] = {
      // A free term after others is written out with its own signs.
      {text, two_minus_root5, "", false, " + 2 \u2212 \u221a5"},
      {text, -Root(2) - Sqrt(5), "", false, " \u2212 2 \u2212 \u221a5"},
      {text, Root(3) - Root(3) * Sqrt(30), "", false, " + 3 \u2212 3\u221a30"},
      {latex, two_minus_root5, "", false, " + 2 - \\sqrt{5}"},
      {latex, Rational(-3, 2), "", false, " - \\frac{3}{2}"},
      {text, two_minus_root5, "", true, "2 \u2212 \u221a5"},
      // A coefficient of several terms stays one bracket, negated only when all are negative.
      {text, Root(3) - Sqrt(10), "x", true, "(3 \u2212 \u221a10)x"},
      {text, two_minus_root5, "y", false, " + (2 \u2212 \u221a5)y"},
      {text, -Root(2) - Sqrt(5), "y", false, " \u2212 (2 + \u221a5)y"},
      {latex, -Root(2) - Sqrt(5), "y", true, "-\\left(2 + \\sqrt{5}\\right)y"},
      // A single term takes the sign out; a radical before a variable gets its dot.
      {text, -Root(2) * Sqrt(5), "x", false, " \u2212 2\u221a5\u00b7x"},
      {text, Rational(-3, 2), "y", false, " \u2212 (3/2)y"},
      {latex, Rational(-3, 2), "y", false, " - \\frac{3}{2}y"},
      {text, Root(-1), "y", false, " \u2212 y"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.f.Term(c.c, c.m, c.first), c.expected) << c.expected;
}

TEST(FormulaTest, SquaresBracketFractionsAndNegatives) {
  const Formula text(Syntax::Text, kEnglish), latex(Syntax::Latex, kEnglish);
  EXPECT_EQ(text.Squared(Rational(3)), "3\u00b2");
  EXPECT_EQ(text.Squared(Rational(-3)), "(\u22123)\u00b2");
  EXPECT_EQ(text.Squared(Rational(3, 2)), "(3/2)\u00b2");
  EXPECT_EQ(latex.Squared(Rational(3)), "3^2");
  EXPECT_EQ(latex.Squared(Rational(-3)), "\\left(-3\\right)^2");
  EXPECT_EQ(latex.Squared(Rational(3, 2)), "\\left(\\frac{3}{2}\\right)^2");
  EXPECT_EQ(latex.Squared(Rational(-3, 2)), "\\left(-\\frac{3}{2}\\right)^2");
}

// Lines in the entered coordinates: the first coefficient positive, common factors and
// denominators out where that reads shorter, the signs of a sum inside its bracket.
TEST(FormulaTest, LinesAsAProblemBookWritesThem) {
  const Formula text(Syntax::Text, kEnglish);
  struct {
    Line line;
    const char* expected;
  } cases[] = {
      {{Root(3) - Sqrt(10), 1, Root(2) - Sqrt(10)}, "(√10 − 3)x − y + √10 − 2 = 0"},
      {{1, Rational(-3, 2), (Root(48) - Sqrt(1515)) / Root(6)},
       "6x − 9y + 48 − √1515 = 0"},
      {{18, Root(90) * Sqrt(6) - Root(216), Root(150) * Sqrt(6) - Root(336)},
       "3x + (15√6 − 36)y + 25√6 − 56 = 0"},
      // A denominator that every coefficient would have to take stays with the free term.
      {{1, 1, Sqrt(30) / Root(-15)}, "x + y − √30/15 = 0"},
      {{0, Root(-2) * Sqrt(3), Sqrt(6)}, "y = √2/2"},
      {{Rational(2, 3), Rational(-4, 3), 2}, "x − 2y + 3 = 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(text.TextbookEquation(c.line), c.expected);
}

}  // namespace
}  // namespace conic::solve
