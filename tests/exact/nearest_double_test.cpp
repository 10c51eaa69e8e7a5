// The nearest double of exact values, checked exactly: the value must lie inside the interval of
// reals that round to the double returned, its bounds being the midpoints to the neighbouring
// doubles (a bound itself only with an even significand, as a tie goes to even). The cases that
// matter most sit next to such a midpoint, closer than double-double arithmetic resolves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "exact/double_double.h"
#include "exact/root.h"

namespace conic::exact {
namespace {

Rational Dyadic(double x) {
  int exponent;
  const double fraction = std::frexp(x, &exponent);
  Integer power = 1;
  for (int i = 0; i < std::abs(exponent - 60); ++i) power *= 2;
  const Rational m(static_cast<std::int64_t>(std::ldexp(fraction, 60)));
  return exponent >= 60 ? m * Rational(power) : m / Rational(power);
}

Rational Q(std::int64_t n, std::int64_t m = 1) { return Rational(n) / Rational(m); }

bool EvenSignificand(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return (bits & 1) == 0;
}

// The exact signs of value - lower and value - upper for the rounding interval of `y`.
template <class Value>
::testing::AssertionResult RoundsTo(const Value& x, double y) {
  if (!std::isfinite(y) || y == 0) return ::testing::AssertionFailure() << "got " << y;
  const Rational lower = (Dyadic(y) + Dyadic(std::nextafter(y, -INFINITY))) / 2;
  const Rational upper = (Dyadic(y) + Dyadic(std::nextafter(y, INFINITY))) / 2;
  const int below = (x - Value(lower)).Sign(), above = (x - Value(upper)).Sign();
  const bool ok = EvenSignificand(y) ? below >= 0 && above <= 0 : below > 0 && above < 0;
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::hexfloat << y << " is not the nearest double";
}

TEST(NearestDoubleTest, RationalsRoundToNearestWithTiesToEven) {
  struct Case {
    Rational value;
    double expected;
  };
  const std::int64_t p53 = std::int64_t{1} << 53;
  const Case cases[] = {
      {Q(1, 3), 1.0 / 3},
      {Q(-2, 3), -2.0 / 3},
      {Q(p53 + 1), 0x1p53},      // a tie, down to the even significand
      {Q(p53 + 3), 0x1p53 + 4},  // a tie, up to the even one
      {Q(-(p53 + 3)), -(0x1p53 + 4)},
      {Q(p53 + 1, 2), 0x1p52 + 0.5},  // exact
      {Q(2 * p53 + 2, 4), 0x1p52 + 0.5},
      {Q(INT64_MAX), 0x1p63},
      {Q(1, INT64_MAX), 0x1p-63},
      {Q(INT64_MAX, INT64_MAX - 2), 1},  // 1 + 2^-62
      {Q(p53 - 1, p53), 1 - 0x1p-53},    // exact, just below a power of two
  };
  for (const Case& c : cases) {
    const double y = c.value.ToDouble();
    EXPECT_TRUE(RoundsTo(Surd(c.value), y)) << c.value;
    EXPECT_EQ(y, c.expected) << c.value;
  }
  std::mt19937_64 random(11);
  for (int i = 0; i < 3000; ++i) {
    const std::int64_t n =
        static_cast<std::int64_t>(random() >> (random() % 63)) * (i % 2 ? 1 : -1);
    const std::int64_t d = static_cast<std::int64_t>(random() >> (1 + random() % 63)) + 1;
    const Rational r = Q(n, d);
    if (r == 0) continue;
    ASSERT_TRUE(RoundsTo(Surd(r), r.ToDouble())) << r;
  }
  // Past machine words the software floating point takes over.
  const Rational big = Rational(Integer("340282366920938463463374607431768211457")) / 3;
  EXPECT_TRUE(RoundsTo(Surd(big), big.ToDouble()));
}

TEST(NearestDoubleTest, SurdsAndRootsOfEveryMagnitude) {
  std::mt19937_64 random(12);
  const auto integer = [&] {
    const std::int64_t n = static_cast<std::int64_t>(random() >> (1 + random() % 63));
    return random() % 2 ? n : -n;
  };
  const auto positive = [&] {
    return static_cast<std::int64_t>(random() >> (1 + random() % 63)) + 1;
  };
  const std::int64_t fields[] = {2, 3, 5, 6, 7, 13, 685, 4294967311};
  for (int i = 0; i < 2000; ++i) {
    const std::int64_t d = fields[i % 8];
    const Surd s(Q(integer(), positive()), Q(integer() | 1, positive()), d);
    ASSERT_TRUE(RoundsTo(s, s.ToDouble())) << s.Print(Syntax::Json);
    const Surd p(Q(integer(), positive()), Q(integer(), positive()), d);
    const Surd q(Q(integer() | 1, positive()), Q(integer(), positive()), d);
    Surd u(Q(integer(), positive()), Q(integer() | 1, positive()), d);
    if (u.Sign() < 0) u = -u;
    const Root x = Root::Make(p, q, u);
    ASSERT_TRUE(RoundsTo(x, x.ToDouble())) << x.Print(Syntax::Json);
    const Root y = Root::Make(p, q, Surd(Q(positive())));  // a radical beside the field's
    ASSERT_TRUE(RoundsTo(y, y.ToDouble())) << y.Print(Syntax::Json);
  }
  // Integers past machine words take the software floating point.
  const Integer big("340282366920938463463374607431768211457");
  const Surd s(Rational(big), Rational(3), 2);
  EXPECT_TRUE(RoundsTo(s, s.ToDouble()));
  const Root x = Root::Make(Surd(Rational(-big)), 1, Surd(Rational(big * big + 1)));
  EXPECT_TRUE(RoundsTo(x, x.ToDouble()));
}

TEST(NearestDoubleTest, LargeIntegersConvertWithinTheirBound) {
  // Beyond 106 bits a double-double cannot hold an integer exactly: the bound must cover the
  // part that is lost.
  std::mt19937_64 random(13);
  for (int i = 0; i < 20000; ++i) {
    const int bits = 1 + static_cast<int>(random() % 125);
    const __int128 n = ((static_cast<__int128>(random()) << 64) | random()) >> (128 - bits) |
                       (__int128{1} << (bits - 1));
    const dd::Bounded x = dd::FromInteger(i % 2 ? n : -n);
    const __int128 lost =
        (i % 2 ? n : -n) - static_cast<__int128>(x.v.hi) - static_cast<__int128>(x.v.lo);
    ASSERT_LE(static_cast<double>(lost < 0 ? -lost : lost), x.err) << bits;
    if (bits <= 106) {
      ASSERT_EQ(x.err, 0) << bits;
    }
  }
}

// Solutions of N^2 - 2b^2 = ±1 make b√2 - N = ±1/(b√2 + N) as small as machine words allow: a
// surd (Mid - N) + b√2 is then within 2^-62 of Mid, far inside the error of double-double.
struct Pell {
  std::int64_t n, b;
  int side;  // the sign of b√2 - N
};

std::vector<Pell> PellPairs() {
  std::vector<Pell> out;
  std::int64_t n = 1, b = 1;
  int side = 1;  // N^2 - 2b^2 = -1, 1, -1, ... from (1, 1) on
  while (b < (std::int64_t{1} << 60)) {
    out.push_back({n, b, side});
    const std::int64_t next = n + 2 * b;
    b = n + b;
    n = next;
    side = -side;
  }
  return out;
}

TEST(NearestDoubleTest, SurdsWithinAHairOfAMidpoint) {
  const std::int64_t p53 = std::int64_t{1} << 53;
  for (const Pell& pell : PellPairs()) {
    if (pell.b < (std::int64_t{1} << 40)) continue;
    // Odd integers between the doubles of [2^53, 2^54), which are the even integers; and the
    // same scaled into [1, 2).
    for (std::int64_t mid : {p53 + 1, p53 + 24691, 2 * p53 - 1}) {
      const Surd x(Q(mid - pell.n), Q(pell.b), 2);
      const double expected = static_cast<double>(mid + pell.side);
      EXPECT_EQ(x.ToDouble(), expected) << mid << " " << pell.b;
      EXPECT_TRUE(RoundsTo(x, x.ToDouble()));
      const Surd scaled = x / Surd(Q(p53));
      EXPECT_EQ(scaled.ToDouble(), expected / 0x1p53) << mid << " " << pell.b;
      EXPECT_EQ((-scaled).ToDouble(), -expected / 0x1p53) << mid << " " << pell.b;
    }
    // 2^53 - 1/2, between 2^53 - 1 and 2^53 where the spacing doubles.
    const Surd x(Q(2 * p53 - 1 - 2 * pell.n, 2), Q(pell.b), 2);
    EXPECT_EQ(x.ToDouble(), pell.side > 0 ? 0x1p53 : 0x1p53 - 1) << pell.b;
  }
}

TEST(NearestDoubleTest, RootsWithinAHairOfAMidpoint) {
  // √u for u = (a + b√2)/2^62 just below Mid^2, Mid = 1 + k·2^-53 the midpoint above 1 + (k -
  // 1)·2^-53: 2^62·Mid^2 = 2^62 + k·2^10 + k^2·2^-44, and a + N its integer part, so that
  // u - Mid^2 is about -k^2·2^-106 and √u lies that close below the midpoint.
  const std::int64_t c = std::int64_t{1} << 62;
  for (const Pell& pell : PellPairs()) {
    if (pell.b < (std::int64_t{1} << 58)) continue;
    for (std::int64_t k : {1, 3, 1025}) {
      const std::int64_t a = c + k * 1024 - pell.n;
      const Surd u(Q(a, c), Q(pell.b, c), 2);
      const double below = 1 + static_cast<double>(k - 1) * 0x1p-53;
      const Root x = Root::Sqrt(u);
      EXPECT_EQ(x.ToDouble(), below) << k << " " << pell.b;
      EXPECT_TRUE(RoundsTo(x, x.ToDouble()));
      EXPECT_EQ((-x).ToDouble(), -below) << k << " " << pell.b;
      // One more in a: now well above the midpoint.
      const Root y = Root::Sqrt(Surd(Q(a + 1, c), Q(pell.b, c), 2));
      EXPECT_EQ(y.ToDouble(), below + 0x1p-52) << k << " " << pell.b;
    }
  }
}

TEST(NearestDoubleTest, PastMachineWordsAHairFromAMidpoint) {
  // N + 3/4 is the midpoint between the doubles N + 1/2 and N + 1 of [2^51, 2^52); 10^-30 of an
  // irrational either way, with integers beyond 64 bits, is past what the 96-bit software value
  // resolves, and the exact sides decide.
  const std::int64_t n = (std::int64_t{1} << 51) + 12345;
  const Rational mid = Q(4 * n + 3, 4);
  const Rational tiny = Rational(1) / Rational(Integer("1000000000000000000000000000000"));
  const double below = static_cast<double>(n) + 0.5, above = static_cast<double>(n) + 1;
  EXPECT_EQ((mid - tiny).ToDouble(), below);
  EXPECT_EQ((mid + tiny).ToDouble(), above);
  EXPECT_EQ(Surd(mid, -tiny, 13).ToDouble(), below);
  EXPECT_EQ(Surd(mid, tiny, 13).ToDouble(), above);
  const Surd u(Q(1), Q(1), 13);
  EXPECT_EQ(Root::Make(Surd(mid), Surd(-tiny), u).ToDouble(), below);
  EXPECT_EQ(Root::Make(Surd(mid), Surd(tiny), u).ToDouble(), above);
  EXPECT_EQ(Root::Make(Surd(-mid), Surd(tiny), u).ToDouble(), -below);
}

TEST(NearestDoubleTest, RootsWithRationalParts) {
  // p + q√u with rational p and q over an irrational u, the commonest root of a solution: over
  // one denominator when the integers stay within 53 bits, the parts apart when they do not or
  // when the sum cancels. Numerators and denominators of every size cross that line.
  std::mt19937_64 random(14);
  const auto integer = [&] {
    const std::int64_t n = static_cast<std::int64_t>(random() >> (1 + random() % 63));
    return random() % 2 ? n : -n;
  };
  const auto positive = [&] {
    return static_cast<std::int64_t>(random() >> (1 + random() % 63)) + 1;
  };
  const Surd radicands[] = {Surd(Q(27), Q(3), 757), Surd(Q(3, 7), Q(1, 5), 2),
                            Surd(Q(1), Q(1, 1000003), 13), Surd(Q(-5), Q(4), 2)};
  int shaped = 0;
  for (int i = 0; i < 4000; ++i) {
    const Surd& u = radicands[i % 4];
    const std::int64_t c = positive();
    const Rational p = Q(integer(), c);
    const Rational q = i % 3 == 0 ? Q(integer() | 1, c) : Q(integer() | 1, positive());
    const Root x = Root::Make(Surd(p), Surd(q), u);
    if (x.p().IsRational() && x.q().IsRational() && !x.q().IsZero() && !x.u().IsRational())
      ++shaped;
    ASSERT_TRUE(RoundsTo(x, x.ToDouble())) << x.Print(Syntax::Json);
  }
  EXPECT_GT(shaped, 3000);  // the fixture builds the roots it is meant to
  // Cancellation: √u within 2^-100 of 1 + 2^-53·(k - 1/2) (the construction of the test above),
  // less 1 and less 3/2 + a rational near it.
  const std::int64_t c = std::int64_t{1} << 62;
  for (const Pell& pell : PellPairs()) {
    if (pell.b < (std::int64_t{1} << 58)) continue;
    for (std::int64_t k : {1, 3, 1025}) {
      const Surd u(Q(c + k * 1024 - pell.n, c), Q(pell.b, c), 2);
      for (const Root& x : {Root::Make(Surd(Q(-1)), 1, u), Root::Make(Surd(Q(1)), Surd(Q(-1)), u),
                            Root::Make(Surd(Q(-3, 7)), Surd(Q(3, 7)), u),
                            Root::Make(Surd(Q(-1, 5)), Surd(Q(1, 5)), u)}) {
        ASSERT_TRUE(RoundsTo(x, x.ToDouble())) << x.Print(Syntax::Json);
      }
      // 1 - √u is just below -(k - 1/2)·2^-53... with q negative it is the same value negated.
      const Root d = Root::Make(Surd(Q(-1)), 1, u);
      EXPECT_EQ(Root::Make(Surd(Q(1)), Surd(Q(-1)), u).ToDouble(), -d.ToDouble());
    }
  }
}

}  // namespace
}  // namespace conic::exact
