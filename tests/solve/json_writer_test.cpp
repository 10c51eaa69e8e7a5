#include "solve/json_writer.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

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
      {std::numeric_limits<double>::infinity(), "null"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
  };
  for (const Case& c : cases) {
    std::string out;
    AppendJsonNumber(out, c.value);
    EXPECT_EQ(out, c.expected) << c.value;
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

// The web build prints JSON numbers with ShortestDecimal; the native one with std::to_chars.
// Both must write the same characters for every double.
TEST(JsonWriter, ShortestDecimalWritesWhatToCharsWrites) {
  const auto to_chars = [](double v) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
  };
  std::vector<double> values = {1,
                                0.1,
                                1e21,
                                1e22,
                                123456789012345680.0,
                                1e-7,
                                5e-324,
                                1.7976931348623157e308,
                                0.000123,
                                1e15,
                                1e16,
                                1e17,
                                100,
                                1e-5};
  for (int e = -1074; e <= 1023; ++e) values.push_back(std::ldexp(1.0, e));
  std::mt19937_64 random(20261220);
  for (int i = 0; i < 200000; ++i) {
    uint64_t bits = random();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
    // Values of the sizes a solution has, with few and many digits.
    values.push_back(std::ldexp(static_cast<double>(random() % 100000), -(int)(random() % 20)));
    values.push_back(static_cast<double>(random() % 2000000) / 1000 - 1000);
  }
  int wrong = 0;
  for (double v : values) {
    if (v == 0) continue;
    const std::string expected = to_chars(v);
    if (ShortestDecimal(v) != expected && ++wrong <= 10)
      ADD_FAILURE() << "ShortestDecimal(" << expected << ") = " << ShortestDecimal(v);
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace conic::solve
