#include "solve/json_writer.h"

#include <gtest/gtest.h>

#include <limits>

#include "solve/print_internal.h"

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
    EXPECT_EQ(JsonRational(r), exact::Print(r, Syntax::Json)) << v;
    EXPECT_EQ(NearestDouble(r), exact::ToDouble(r)) << v;
  }
}

}  // namespace
}  // namespace conic::solve
