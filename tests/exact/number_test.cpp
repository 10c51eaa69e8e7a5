// The integers and rationals of the exact path against Boost's cpp_int and cpp_rational, at the
// edges of 64 bits where the inline arithmetic hands over to the general one.
#include "exact/number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "exact/big_integer.h"
#include "exact/digits.h"
#include "exact/print_words.h"

namespace conic::exact {
namespace {

using BoostRational = boost::multiprecision::number<
    boost::multiprecision::rational_adaptor<boost::multiprecision::cpp_int_backend<>>,
    boost::multiprecision::et_off>;

constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

bool FitsWord(const BoostInt& n) { return n >= kMin && n <= kMax; }

// The value Boost computes, and inline exactly when it fits a word.
::testing::AssertionResult Same(const Integer& got, const BoostInt& want) {
  if (ToBoost(got) != want) {
    return ::testing::AssertionFailure() << "got " << got << ", want " << want.str();
  }
  if (got.IsSmall() != FitsWord(want)) {
    return ::testing::AssertionFailure()
           << want.str() << " stored " << (got.IsSmall() ? "inline" : "on the heap");
  }
  return ::testing::AssertionSuccess();
}

// Every operation on x and y, and on x alone, as Boost does it.
void ExpectLikeBoost(const Integer& x, const Integer& y) {
  const BoostInt bx = ToBoost(x), by = ToBoost(y);
  EXPECT_TRUE(Same(x + y, bx + by)) << x << " + " << y;
  EXPECT_TRUE(Same(x - y, bx - by)) << x << " - " << y;
  EXPECT_TRUE(Same(x * y, bx * by)) << x << " * " << y;
  if (!y.IsZero()) {
    EXPECT_TRUE(Same(x / y, bx / by)) << x << " / " << y;
    EXPECT_TRUE(Same(x % y, bx % by)) << x << " % " << y;
  }
  EXPECT_TRUE(Same(gcd(x, y), boost::multiprecision::gcd(bx, by))) << "gcd " << x << " " << y;
  EXPECT_TRUE(Same(lcm(x, y), boost::multiprecision::lcm(bx, by))) << "lcm " << x << " " << y;
  EXPECT_EQ(x == y, bx == by) << x << " == " << y;
  EXPECT_EQ(x < y, bx < by) << x << " < " << y;
  EXPECT_EQ(x >= y, bx >= by) << x << " >= " << y;
  EXPECT_TRUE(Same(-x, BoostInt(-bx))) << "-" << x;
  EXPECT_EQ(x.Sign(), bx.sign()) << x;
  if (bx.sign() >= 0) {
    EXPECT_TRUE(Same(sqrt(x), boost::multiprecision::sqrt(bx))) << "sqrt " << x;
  }
  if (bx.sign() > 0) {
    EXPECT_EQ(msb(x), boost::multiprecision::msb(bx)) << "msb " << x;
  }
}

// The words at and around the edges: INT64_MIN, whose negation and magnitude do not fit, the
// largest values whose square fits (3037000499² < 2^63 < 3037000500²), and the first values
// past a word on both sides.
std::vector<Integer> EdgeValues() {
  const Integer two63 = Integer(1) << 63;
  return {0,
          1,
          -1,
          2,
          -2,
          3037000499,
          3037000500,
          -3037000500,
          int64_t{1} << 32,
          -(int64_t{1} << 32),
          int64_t{1} << 62,
          kMax,
          kMax - 1,
          kMin,
          kMin + 1,
          two63,
          -two63 - 1,
          two63 * 2,
          -(two63 * 2),
          two63 * two63 + 12345};
}

TEST(IntegerTest, EdgeValuesCombineAsInBoost) {
  const std::vector<Integer> values = EdgeValues();
  for (const Integer& x : values) {
    for (const Integer& y : values) ExpectLikeBoost(x, y);
  }
}

TEST(IntegerTest, RandomValuesNearTheEdgesCombineAsInBoost) {
  std::mt19937_64 random(20261220);
  // Values of every bit length up to 66, near a power of two or a square root of one, with
  // either sign: sums, products and quotients then fall on both sides of the word's range.
  const auto draw = [&]() {
    const unsigned bits = random() % 67;
    Integer n = Integer(1) << bits;
    switch (random() % 3) {
      case 0:
        n = n - Integer(random() % 5);
        break;
      case 1:
        n = n + Integer(random() % 5);
        break;
      default:
        n = Integer(random() >> (64 - std::max(1u, std::min(bits, 64u))));
        break;
    }
    return random() % 2 ? n : Integer(-n);
  };
  for (int i = 0; i < 4000; ++i) ExpectLikeBoost(draw(), draw());
}

TEST(IntegerTest, ResultsThatFitComeBackInline) {
  const Integer two64 = Integer(1) << 64;
  EXPECT_FALSE(two64.IsSmall());
  EXPECT_TRUE(Same(two64 - two64, 0));
  EXPECT_TRUE(Same(two64 / two64, 1));
  EXPECT_TRUE(Same((two64 * 3) / 3 - two64 + kMax, kMax));
  EXPECT_TRUE(Same(Integer(kMax) + 1 - 1, kMax));
  EXPECT_TRUE(Same(-(Integer(kMin) * -1), kMin));  // 2^63 on the heap, its negation inline
  Integer n = kMax;
  n *= 4;
  n /= 8;
  EXPECT_TRUE(Same(n, kMax / 2));
}

TEST(IntegerTest, CopiesOwnTheirValues) {
  const Integer big = (Integer(1) << 100) + 7;
  Integer copy = big;
  copy += 1;
  EXPECT_EQ(big.str(), "1267650600228229401496703205383");
  EXPECT_EQ(copy.str(), "1267650600228229401496703205384");
  Integer moved = std::move(copy);
  copy = big;  // a moved-from value can be assigned again
  EXPECT_EQ(copy, big);
  moved = moved;
  EXPECT_EQ(moved.str(), "1267650600228229401496703205384");
}

TEST(IntegerTest, DigitsAndConversions) {
  EXPECT_EQ(Integer("-9223372036854775808"), kMin);
  EXPECT_TRUE(Integer("-9223372036854775808").IsSmall());
  EXPECT_FALSE(Integer("9223372036854775808").IsSmall());
  EXPECT_EQ(Integer("340282366920938463463374607431768211456"), Integer(1) << 128);
  EXPECT_EQ(Integer(UINT64_MAX).str(), "18446744073709551615");
  std::ostringstream out;
  out << Integer(-42) << " " << (Integer(1) << 64);
  EXPECT_EQ(out.str(), "-42 18446744073709551616");
  EXPECT_EQ(static_cast<int>(Integer(-7)), -7);
  EXPECT_GT(Integer(1) << 70, Integer(kMax));
  EXPECT_THROW(Integer("12a"), std::runtime_error);
}

// The printers size a number's digits before they write them: both sides of every power of ten,
// and of every power of two, where the estimate from the bit length changes.
TEST(DigitsTest, CountAndDigitsAtEveryBoundary) {
  std::vector<std::uint64_t> values = {0, UINT64_MAX, std::uint64_t{1} << 63};
  for (std::uint64_t p = 1; p <= UINT64_MAX / 10; p *= 10) {
    for (const std::uint64_t v : {p - 1, p, p + 1, p * 10 - 1}) values.push_back(v);
  }
  for (int bit = 1; bit < 64; ++bit) {
    const std::uint64_t p = std::uint64_t{1} << bit;
    for (const std::uint64_t v : {p - 1, p, p + 1}) values.push_back(v);
  }
  for (const std::uint64_t v : values) {
    const std::string want = std::to_string(v);
    EXPECT_EQ(DigitCount(v), static_cast<int>(want.size())) << v;
    char buffer[20];
    EXPECT_EQ(std::string(WriteDigits(buffer + sizeof buffer, v), buffer + sizeof buffer), want);
  }
}

// The JSON printer writes a number's digits at a fixed length into a buffer sized by the room
// these claim: the digits must be right, and nothing may land past that room.
TEST(DigitsTest, SmallIntegerWritesItsDigitsWithinItsRoom) {
  const auto check = [](auto write, std::size_t room, std::int64_t n) {
    char buffer[64];
    std::memset(buffer, '#', sizeof buffer);
    const char* end = write(buffer, n);
    EXPECT_EQ(std::string(static_cast<const char*>(buffer), end), std::to_string(n));
    EXPECT_EQ(std::string(buffer + room, buffer + sizeof buffer), std::string(64 - room, '#')) << n;
  };
  std::vector<std::int64_t> values = {0, -1, kMax, kMin, kMin + 1};
  for (std::int64_t p = 1; p <= kMax / 10; p *= 10) {
    for (const std::int64_t v : {p - 1, p, p * 10 - 1}) {
      values.push_back(v);
      values.push_back(-v);
    }
  }
  for (const std::int64_t v : values) check(WriteSmallInteger<>, kSmallIntegerRoom, v);
  // Whole doubles below 2^53 take sixteen digits' room.
  const std::int64_t below = (std::int64_t{1} << 53) - 1;
  for (const std::int64_t v : {std::int64_t{0}, below, -below, std::int64_t{-999999999999999}})
    check(WriteSmallInteger<16>, 17, v);
}

TEST(IntegerTest, DivisionByZeroThrows) {
  EXPECT_THROW(Integer(5) / Integer(0), std::overflow_error);
  EXPECT_THROW(Integer(5) % Integer(0), std::overflow_error);
  EXPECT_THROW((Integer(1) << 80) / Integer(0), std::overflow_error);
  EXPECT_THROW(Rational(1) / Rational(0), std::overflow_error);
  EXPECT_THROW(Rational(1, 0), std::overflow_error);
}

TEST(AsInt64Test, FitsExactlyTheSignedWordRange) {
  EXPECT_EQ(AsInt64(Integer(0)), 0);
  EXPECT_EQ(AsInt64(Integer(-7)), -7);
  EXPECT_EQ(AsInt64(Integer(kMax)), kMax);
  EXPECT_EQ(AsInt64(Integer(kMin)), kMin);
  EXPECT_EQ(AsInt64(Integer(kMax) + 1), std::nullopt);
  EXPECT_EQ(AsInt64(Integer(kMin) - 1), std::nullopt);
  EXPECT_EQ(AsInt64(Integer(UINT64_MAX)), std::nullopt);
  EXPECT_EQ(AsInt64(-Integer(UINT64_MAX)), std::nullopt);
  EXPECT_EQ(AsInt64(Integer(1) << 64), std::nullopt);
  EXPECT_EQ(AsUint64(Integer(UINT64_MAX)), UINT64_MAX);
  EXPECT_EQ(AsUint64(Integer(1) << 64), std::nullopt);
  EXPECT_EQ(AsUint64(Integer(-1)), std::nullopt);
}

BoostRational ToBoost(const Rational& r) {
  return BoostRational(exact::ToBoost(Numerator(r)), exact::ToBoost(Denominator(r)));
}

// Lowest terms with a positive denominator, the value Boost computes.
::testing::AssertionResult Same(const Rational& got, const BoostRational& want) {
  if (ToBoost(got) != want ||
      exact::ToBoost(Numerator(got)) != boost::multiprecision::numerator(want) ||
      exact::ToBoost(Denominator(got)) != boost::multiprecision::denominator(want)) {
    return ::testing::AssertionFailure() << "got " << got << ", want " << want.str();
  }
  return ::testing::AssertionSuccess();
}

TEST(RationalTest, ArithmeticAndOrderAsInBoost) {
  std::mt19937_64 random(7);
  const std::vector<Integer> edges = EdgeValues();
  // Parts from small numbers with common factors, from the edges, and products of both, so that
  // denominators share factors, are equal, are 1, or overflow a word.
  const auto part = [&]() -> Integer {
    switch (random() % 4) {
      case 0:
        return Integer(static_cast<int64_t>(random() % 61) - 30);
      case 1:
        return Integer(static_cast<int64_t>(random() % 7) + 1) * 6;
      case 2:
        return edges[random() % edges.size()];
      default:
        return Integer(static_cast<int64_t>(random() % 1000) + 1) *
               Integer(static_cast<int64_t>(random() >> (random() % 64)) + 1);
    }
  };
  const auto draw = [&]() {
    Integer d = part();
    if (d.IsZero()) d = 1;
    return random() % 4 == 0 ? Rational(part()) : Rational(part(), d);
  };
  for (int i = 0; i < 3000; ++i) {
    const Rational x = draw(), y = draw();
    const BoostRational bx = ToBoost(x), by = ToBoost(y);
    EXPECT_TRUE(Same(x + y, bx + by)) << x << " + " << y;
    EXPECT_TRUE(Same(x - y, bx - by)) << x << " - " << y;
    EXPECT_TRUE(Same(x * y, bx * by)) << x << " * " << y;
    if (!y.IsZero()) {
      EXPECT_TRUE(Same(x / y, bx / by)) << x << " / " << y;
    }
    EXPECT_TRUE(Same(-x, BoostRational(-bx))) << "-" << x;
    EXPECT_EQ(x < y, bx < by) << x << " < " << y;
    EXPECT_EQ(x == y, bx == by) << x << " == " << y;
    EXPECT_EQ(x.Sign(), bx.sign()) << x;
  }
}

TEST(RationalTest, ReducedOnConstruction) {
  struct Case {
    const char* text;
    const char* printed;
  } cases[] = {
      {"6/4", "3/2"},   {"6/-4", "-3/2"},
      {"-6/-4", "3/2"}, {"0/-5", "0"},
      {"10/5", "2"},    {"-9223372036854775808/-1", "9223372036854775808"},
      {"7", "7"},       {"18446744073709551616/6", "9223372036854775808/3"},
  };
  for (const Case& c : cases) EXPECT_EQ(Rational(c.text).str(), c.printed) << c.text;
  EXPECT_TRUE(Rational(Integer(kMin), Integer(-1)).IsInteger());
  EXPECT_FALSE(Numerator(Rational(Integer(kMin), Integer(-1))).IsSmall());
}

}  // namespace
}  // namespace conic::exact
