#include "solve/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "solve/print_internal.h"
#include "solve/shortest_digits.h"

namespace conic::solve {
namespace {

TEST(JsonWriter, StringsAreAlwaysValidJson) {
  EXPECT_EQ(JsonString("X^2/9 + Y^2/4 = 1"), "\"X^2/9 + Y^2/4 = 1\"");
  EXPECT_EQ(JsonString("не число: 'x'"), "\"не число: 'x'\"");
  EXPECT_EQ(JsonString("a\"b\\c\nd\te\rf"), "\"a\\\"b\\\\c\\nd\\te\\rf\"");
  EXPECT_EQ(JsonString(std::string_view("\x01\x1f\x7f\0", 4)), "\"\\u0001\\u001f\\u007f\\u0000\"");
  EXPECT_EQ(JsonString("\xff x \xe2\x88"), "\"\xEF\xBF\xBD x \xEF\xBF\xBD\xEF\xBF\xBD\"");
}

TEST(JsonWriter, NumbersAreShortestRoundTrip) {
  struct Case {
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {2, "2"},
      {-16, "-16"},
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"},
      {2.23606797749979, "2.23606797749979"},
      {1e21, "1e+21"},
      {-1.5e-7, "-1.5e-07"},
      {100, "100"},
      {123456.5, "123456.5"},
      {1e20, "100000000000000000000"},
      {0.000001, "0.000001"},
      {1.25e-7, "1.25e-07"},
      {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {0.30000000000000004, "0.30000000000000004"},
      {std::numeric_limits<double>::infinity(), "null"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
  };
  for (const Case& c : cases) {
    std::string out;
    AppendJsonNumber(out, c.value);
    EXPECT_EQ(out, c.expected) << c.value;
  }
}

// The significant digits of the shortest form by brute force: every count through printf and
// strtod, the fewest that reads back, without trailing zeros.
std::string ShortestDigitsByPrintf(double value) {
  for (int digits = 1;; ++digits) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    if (std::strtod(buffer, nullptr) != value) continue;
    std::string out;
    for (const char* p = buffer; *p != 'e'; ++p)
      if (*p >= '0' && *p <= '9') out += *p;
    while (out.size() > 1 && out.back() == '0') out.pop_back();
    return out;
  }
}

// The significant digits of a printed number: 0.00125 and 1.25e-03 both give 125.
std::string SignificantDigits(const std::string& printed) {
  std::string out;
  for (char c : printed) {
    if (c == 'e') break;
    if (c >= '0' && c <= '9' && !(out.empty() && c == '0')) out += c;
  }
  while (out.size() > 1 && out.back() == '0') out.pop_back();
  return out;
}

TEST(JsonWriter, NumbersMatchTheDigitByDigitSearch) {
  // Bit patterns over the whole range, their neighbours, short decimals (the ties of the
  // rounding from 17 digits: 1.25, 0.125, ...) and values next to powers of ten.
  std::mt19937_64 random(20261220);
  std::vector<double> values;
  for (int i = 0; i < 20000; ++i) {
    const uint64_t bits = random();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    if (!std::isfinite(x)) continue;
    values.push_back(x);
    values.push_back(std::nextafter(x, 0.0));
  }
  for (int i = 0; i < 20000; ++i) {
    const double ratio = static_cast<double>(random() % 2000001) / (1 + random() % 4096);
    values.push_back(ratio);
    values.push_back(std::sqrt(ratio));
    values.push_back(-ratio / 7);
  }
  for (int k = -30; k <= 30; ++k) {
    const double p = std::pow(10.0, k);
    for (double x : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300), 9.5 * p, 1.25 * p,
                     0.125 * p, 9.999999999999999 * p, 99999999999999.95 * p})
      values.push_back(x);
  }
  int checked = 0;
  for (double x : values) {
    if (x == 0 || !std::isfinite(x)) continue;
    std::string fast;
    AppendJsonNumber(fast, x);
    ASSERT_EQ(std::strtod(fast.c_str(), nullptr), x) << fast;
    ASSERT_EQ(SignificantDigits(fast), ShortestDigitsByPrintf(x)) << fast;
    ++checked;
  }
  EXPECT_GT(checked, 100000);
}

TEST(JsonWriter, ShortestDigitsCoverTheUsualMagnitudes) {
  struct Case {
    double value;
    bool covered;
    DecimalDigits expected;
  };
  const Case cases[] = {
      {0.1, true, {1, 1, -1}},
      {-1.0 / 3, true, {3333333333333333, 16, -1}},
      {0.30000000000000004, true, {30000000000000004, 17, -1}},
      {2.23606797749979, true, {223606797749979, 15, 0}},
      {1e-7, true, {1, 1, -7}},
      {99999999999999984.0, true, {9999999999999998, 16, 16}},
      {0.9999999999999999, true, {9999999999999999, 16, -1}},
      {std::nextafter(1e-7, 0.0), false, {}},
      {1e17, false, {}},
      {5e-324, false, {}},
  };
  for (const Case& c : cases) {
    DecimalDigits d{};
    ASSERT_EQ(ShortestDigits(c.value, &d), c.covered) << c.value;
    if (!c.covered) continue;
    EXPECT_EQ(d.digits, c.expected.digits) << c.value;
    EXPECT_EQ(d.count, c.expected.count) << c.value;
    EXPECT_EQ(d.exponent, c.expected.exponent) << c.value;
  }
}

// The integer arithmetic against the C library, over the magnitudes it covers and past their
// ends: doubles of every exponent with random significands, powers of two (where the interval
// that reads back is lopsided) and their neighbours, decimals that are exact doubles and so
// round from a tie at 15 or 16 digits, and powers of ten.
TEST(JsonWriter, NumbersMatchTheCLibraryOverTheIntegerRange) {
  std::mt19937_64 random(20261221);
  std::vector<double> values;
  for (int i = 0; i < 100000; ++i) {
    const double x = std::ldexp(static_cast<double>(random() >> 11) + 0x1p53, -53) *
                     std::ldexp(1.0, static_cast<int>(random() % 90) - 30);
    values.push_back(i % 2 ? x : -x);
    values.push_back(std::nextafter(x, 1e300));
  }
  for (int k = -30; k <= 62; ++k) {
    const double p = std::ldexp(1.0, k);
    for (double x : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300), 3 * p, 3 * p / 5})
      values.push_back(x);
  }
  const double fractions[] = {0.5, 0.25, 0.75, 0.125, 0.375, 0.0625, 0.8125};
  for (int i = 0; i < 30000; ++i) {
    const double whole = static_cast<double>(random() % 4000000000000000u);
    values.push_back(whole + fractions[i % 7]);
    values.push_back(std::ldexp(whole + fractions[i % 7], -static_cast<int>(random() % 60)));
  }
  for (int k = -9; k <= 18; ++k) {
    const double p = std::pow(10.0, k);
    for (double x : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300), 9.5 * p, 1.25 * p,
                     9.999999999999999 * p, 99999999999999.95 * p / 1e14})
      values.push_back(x);
  }
  for (double x : values) {
    if (x == 0 || !std::isfinite(x) || (x == std::trunc(x) && std::fabs(x) < 0x1p53)) continue;
    std::string fast, reference;
    AppendJsonNumber(fast, x);
    AppendJsonNumberByLibc(reference, x);
    ASSERT_EQ(fast, reference) << std::hexfloat << x;
  }
}

TEST(JsonWriter, ApproximateDecimals) {
  struct Case {
    double value;
    int digits;
    const char* expected;
  };
  const Case cases[] = {
      {4.302775637731995, 5, "4.3028"},
      {2.23606797749979, 5, "2.2361"},
      {2, 5, "2"},
      {-0.5, 5, "-0.5"},
      {0.000123456, 5, "0.00012346"},
      {12345.678, 5, "12346"},
      {-1e-30, 5, "-1e-30"},
      {0, 5, "0"},
      {-0.00001, 1, "-0.00001"},
      {123.456, 3, "123"},
      {1234567.5, 5, "1234568"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ApproximateDecimal(c.value, c.digits), c.expected) << c.value;
}

}  // namespace
}  // namespace conic::solve

namespace conic::solve {
namespace {

// The printer's own short path for rationals gives what the exact type itself gives.
TEST(JsonWriter, RationalsAsTheExactTypePrintsThem) {
  const char* const values[] = {"0",
                                "7",
                                "-16",
                                "1/2",
                                "-3/2",
                                "9007199254740993/3",
                                "1/3",
                                "-2/7",
                                "123456789012345678901234567890/7",
                                "2/9007199254740993"};
  for (const char* v : values) {
    const Rational r(v);
    EXPECT_EQ(JsonRational(r), r.Print(Syntax::Json)) << v;
    EXPECT_EQ(JsonDouble(r), r.ToDouble()) << v;
  }
}

}  // namespace
}  // namespace conic::solve
