#include "figure/svg_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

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
}

TEST(FormatFixed, WritesWhatTheDoubleHoldsPastTheMachineWord) {
  // The digits are Python's int() of the same doubles.
  EXPECT_EQ(FormatFixed(1e300, 2),
            "10000000000000000525047602552044202487044685811081591549158541155118024579889081957863"
            "71375080447864043704443832883878176942523235360430575644792184786706982848387200926575"
            "80373783023379478809005936895323497079994508111903896764088007465274278014249457925878"
            "8820056842838115669472196386865459400540160");
  EXPECT_EQ(FormatFixed(0x1p70, 3), "1180591620717411303424");
  EXPECT_EQ(FormatFixed(-1e19, 0), "-10000000000000000000");
  EXPECT_EQ(FormatFixed(9e18, 0), "9000000000000000000");
  // Where the places would overflow the integer, those below the double's precision go.
  EXPECT_EQ(FormatFixed(-9000000000000000.0, 3), "-9000000000000000");
  EXPECT_EQ(FormatFixed(70000000000000.125, 5), "70000000000000.12");  // its ulp is 1/64
  EXPECT_EQ(FormatFixed(123456789012345.67, 5), "123456789012345.7");
}

// From 2^53 up every double is an integer, and the digits written are that integer: read back,
// they give the same double at any exponent and any number of places.
TEST(FormatFixed, AWholeDoubleReadsBackToItself) {
  std::mt19937_64 random(23);
  std::uniform_real_distribution<double> mantissa(1, 2);
  for (int exponent = 53; exponent <= 1023; exponent += 10) {
    for (const double sign : {1.0, -1.0}) {
      const double v = sign * std::ldexp(mantissa(random), exponent);
      for (const int places : {0, 3, 17}) {
        const std::string text = FormatFixed(v, places);
        EXPECT_EQ(text.find('.'), std::string::npos) << text;
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
      }
    }
  }
}

TEST(FormatSignificant, FixedDecimalsOrAnExponentBelowThem) {
  EXPECT_EQ(FormatSignificant(246.2934, 6), "246.293");
  EXPECT_EQ(FormatSignificant(0.000123456789, 4), "0.0001235");
  EXPECT_EQ(FormatSignificant(1.231474e-13, 6), "0.000000000000123147");
  EXPECT_EQ(FormatSignificant(1.231474e-16, 6), "123147e-21");
  EXPECT_EQ(FormatSignificant(-2.4e-30, 4), "-24e-31");
  EXPECT_EQ(FormatSignificant(123456789, 3), "123456789");
  EXPECT_EQ(FormatSignificant(0, 3), "0");
}

}  // namespace
}  // namespace conic::figure
