#include "solve/json_writer.h"

#include <gtest/gtest.h>

#include <limits>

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
