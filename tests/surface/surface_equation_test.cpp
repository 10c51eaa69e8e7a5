// The surfaces' parser: every notation of the curves' reads the same ten numbers, the errors
// are the curves' messages, and the line between a curve's line and a surface's.
#include <gtest/gtest.h>

#include <string>

#include "solve/equation_parser.h"
#include "surface/equation.h"

namespace conic::surface {
namespace {

Coefficients Read(const std::string& line) {
  const ParsedSurface parsed = ParseSurface(line);
  EXPECT_TRUE(parsed.coefficients) << line << ": " << parsed.error.id;
  return parsed.coefficients.value_or(Coefficients{0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

TEST(SurfaceEquation, EveryNotationReadsTheSameNumbers) {
  // x² − 2y² + z² + 4xy − 8xz − 4yz − 14x − 4y + 14z + 16 = 0, halves as in the ten numbers.
  const Coefficients expected{1, -2, 1, 2, -4, -2, -7, -2, 7, 16};
  for (const char* line : {
           "x^2 - 2y^2 + z^2 + 4xy - 8xz - 4yz - 14x - 4y + 14z + 16 = 0",
           "x² − 2у² + z² + 4ху − 8хz − 4уz − 14х − 4у + 14z + 16 = 0",  // Cyrillic х, у
           "1 -2 1 2 -4 -2 -7 -2 7 16",
           "1, −2, 1, 2, −4, −2, −7, −2, 7, 16",
           "x*x - 2*y*y + z^2 + 4*x*y - 8*x*z - 4*y*z = 14x + 4y - 14z - 16",
           "(x + 4y - 8z)(x) - 2y(y + 2z) + z(z) - 14x - 4y + 14z + 16 = 0",    // products
           "2(0.5x^2 - y^2 + z^2/2 + 2xy - 4xz - 2yz - 7x - 2y + 7z + 8) = 0",  // decimals
           "(x - y)^3 - (x - y)^3 + x^2 - 2y^2 + z^2 + 4xy - 8xz - 4yz - 14x - 4y + 14z + 16 = 0",
       }) {
    EXPECT_EQ(Read(line), expected) << line;
  }
  EXPECT_EQ(Read("z = xy"),
            (Coefficients{0, 0, 0, Rational(-1, 2), 0, 0, 0, 0, Rational(1, 2), 0}));
}

TEST(SurfaceEquation, ErrorsAreTheCurvesMessages) {
  const struct {
    const char* line;
    const char* id;
  } kCases[] = {
      {"x^2 z + y = 1", "solve.error.degree"},
      {"x + y + z = 1", "surface.error.no_second_order"},
      {"x^2 + w^2 + z = 1", "surface.error.unknown_variable"},
      {"x^2 + z^2 = 1 = 2", "solve.error.two_equals"},
      {"x^2 + z^2 = ", "solve.error.empty_right"},
      {"z^2 / x = 1", "solve.error.division_by_variable"},
      {"(x + z^2 = 1", "solve.error.unclosed_paren"},
      {"1 2 3 4 5 6 7 8 9 ten", "solve.error.not_a_number"},
      {"0 0 0 0 0 0 1 2 3 4", "surface.error.no_second_order"},
  };
  for (const auto& c : kCases) {
    const ParsedSurface parsed = ParseSurface(c.line);
    EXPECT_FALSE(parsed.coefficients) << c.line;
    EXPECT_EQ(parsed.error.id, c.id) << c.line;
  }
}

TEST(SurfaceEquation, OnlyALineThatNamesZOrHoldsTenNumbersIsASurface) {
  const struct {
    const char* line;
    bool surface;
  } kCases[] = {
      {"x^2 + y^2 = 1", false},
      {"1 0 1 0 0 -1", false},
      {"1 2 3 4 5 6 7", false},  // the curves' count message says what is wrong
      {"1 2 3 4 5 6 7 8 9 10", true},
      {"1,2,3,4,5,6,7,8,9,10", true},
      {"z = x^2 + y^2", true},
      {"x^2 + y^2 + 10 = 1 + 2 + 3 + 4 + 5", false},  // ten words, but an equation
  };
  for (const auto& c : kCases) EXPECT_EQ(IsSurfaceLine(c.line), c.surface) << c.line;
  // A curve's line reads as before: z is no variable of the curves.
  EXPECT_EQ(solve::ParseEquation("x^2 + z = 1").error.id, "solve.error.unknown_variable");
}

}  // namespace
}  // namespace conic::surface
