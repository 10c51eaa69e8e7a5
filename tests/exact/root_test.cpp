// The exact number types: normal forms (denesting, square factors), exact signs, the three print
// syntaxes and the nearest double.
#include "exact/root.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "exact/approx.h"
#include "exact/big_integer.h"
#include "exact/print_terms.h"
#include "exact/square_split.h"

namespace conic::exact {
namespace {

Surd S(int a, int b, int d) { return Surd(a, b, d); }
Rational Q(int n, int m) { return Rational(n) / Rational(m); }

TEST(SplitSquareTest, SquareFactorsComeOut) {
  struct Case {
    const char* n;
    const char* root;
    const char* kernel;
  } cases[] = {
      {"1", "1", "1"},
      {"8", "2", "2"},
      {"12", "2", "3"},
      {"18", "3", "2"},
      {"8589803521", "1", "8589803521"},  // (2 * 32767 + 1)^2 + 4 * 32768^2 - 2^... as it comes
      {"4294836225", "65535", "1"},       // 65535^2
      {"8589541381", "1", "8589541381"},
      {"999966000289", "999983", "1"},   // a prime squared, above the cube-root trial range
      {"2999898000867", "999983", "3"},  // 3 p^2
      // p^2 q with the primes p = 2642239 (just below the cube root of 2^64) and q = 1000003:
      // trial division must reach past 10^6 for every 64-bit number to split completely.
      {"6981447877401799363", "2642239", "1000003"},
      {"1000000000000000000", "1000000000", "1"},
      // Beyond 64 bits: p^2 q with primes p, q near 10^6 is found by trial division.
      {"999945001002993931", "999983", "999979"},
      {"340282366920938463463374607431768211456", "18446744073709551616", "1"},  // 2^128
  };
  for (const Case& c : cases) {
    const SquareSplit split = SplitSquare(Integer(c.n));
    EXPECT_EQ(split.root.str(), c.root) << c.n;
    EXPECT_EQ(split.kernel.str(), c.kernel) << c.n;
    EXPECT_EQ(split.root * split.root * split.kernel, Integer(c.n));
  }
  EXPECT_THROW(SplitSquare(0), std::logic_error);
}

TEST(SplitSquareTest, EverySixteenBitDiscriminantIsFullySplit) {
  // D = (A - C)^2 + 4B^2 over a spread of 16-bit values; the kernel must have no square factor.
  for (int64_t diff = 0; diff <= 65535; diff += 4093) {
    for (int64_t b = 0; b <= 32768; b += 1021) {
      const Integer d = Integer(diff * diff + 4 * b * b);
      if (d == 0) continue;
      const SquareSplit split = SplitSquare(d);
      ASSERT_EQ(split.root * split.root * split.kernel, d);
      for (uint64_t p = 2; p * p <= split.kernel && p < 100000; ++p) {
        ASSERT_NE(split.kernel % Integer(p * p), 0) << d;
      }
    }
  }
}

TEST(SplitSquareTest, PrimeFactorsOfSixtyFourBitNumbers) {
  struct Case {
    uint64_t n;
    std::vector<uint64_t> primes;
  } cases[] = {
      {1, {}},
      {2, {2}},
      {561, {3, 11, 17}},                                // a Carmichael number
      {18446744073709551557u, {18446744073709551557u}},  // the largest 64-bit prime
      {4294967291u * uint64_t(4294967279u), {4294967279u, 4294967291u}},  // two 32-bit primes
      {1000003u * uint64_t(1000003u) * 1000003u, {1000003, 1000003, 1000003}},
      {uint64_t(7129) * 7129 * 7129 * 7129 * 7129, {7129, 7129, 7129, 7129, 7129}},
      {uint64_t(1) << 63, std::vector<uint64_t>(63, 2)},
      {9 * uint64_t(30131687) * 1777 * 21589, {3, 3, 1777, 21589, 30131687}},
      // The smallest strong pseudoprimes to the bases 2..13, 2..17 and 2..23, all of their
      // prime factors beyond trial division: each must take the next larger set of bases.
      {3474749660383u, {1303, 16927, 157543}},
      {341550071728321u, {10670053, 32010157}},
      {3825123056546413051u, {149491, 747451, 34233211}},
      // Below the first bound the smallest set decides: a prime, and two primes multiplied.
      {3474749660329u, {3474749660329u}},
      {1000003u * uint64_t(1000033u), {1000003, 1000033}},
  };
  for (const Case& c : cases) EXPECT_EQ(PrimeFactors(c.n), c.primes) << c.n;
}

TEST(SplitSquareTest, LargeNumbersSplitAgainstTheirSeeds) {
  // p^2 q r with primes p, q, r all beyond 10^6 and the product beyond 2^64: no bounded search
  // finds p, the prime factors of a seed divisible by p do.
  const Integer p = 30131687, q = 1000000007, r = 998244353;
  const Integer n = p * p * q * r;
  const SquareSplit unseeded = SplitSquare(n);
  EXPECT_EQ(unseeded.root * unseeded.root * unseeded.kernel, n);
  {
    const SquareSeeds seeds({Integer(-9) * p, 0, 1});
    const SquareSplit split = SplitSquare(n);
    EXPECT_EQ(split.root, p);
    EXPECT_EQ(split.kernel, q * r);
    {
      const SquareSeeds inner({Integer(7)});
      EXPECT_EQ(SplitSquare(n).root, unseeded.root) << "the inner scope replaces the outer";
    }
    EXPECT_EQ(SplitSquare(n).root, p) << "and gives it back when it ends";
  }
  // Squares of primes below 10^6 come out of any size of number, seeds or none.
  const Integer big = Integer(999983) * 999983 * q * r * 1000000009;
  EXPECT_EQ(SplitSquare(big).root, 999983);
}

// Primes beyond 64 bits and beyond any bounded search: P from a line multiplied through by a
// large number, Q the first prime above 2^64.
const Integer kBigP("66632546484907756433");
const Integer kBigQ("18446744073709551629");

TEST(SplitSquareTest, FactorsBeyondSixtyFourBitsSharedWithSeeds) {
  // A seed's gcd with the number is itself beyond 64 bits: it is not factored, but the number is
  // refined against it into coprime pieces, whose powers show the squares.
  const Integer& p = kBigP;
  const Integer& q = kBigQ;
  struct Case {
    Integer n;
    Integer seed;
    Integer root;
    Integer kernel;
  } cases[] = {
      {p * p * q * 7, Integer(-6) * p, p, q * 7},
      {p * p * p * q, p * q, p, p * q},  // the shared factor pq, of which p divides n thrice
      {Integer(36) * p * p * q * 7, Integer(10) * p, Integer(6) * p, Integer(7) * q},
      {q * q * p * p * p * p, p * q * q, p * p * q, 1},
  };
  for (const Case& c : cases) {
    const SquareSeeds seeds({c.seed, 5});
    const SquareSplit split = SplitSquare(c.n);
    EXPECT_EQ(split.root, c.root) << c.n;
    EXPECT_EQ(split.kernel, c.kernel) << c.n;
  }
  // Without the seed no bounded search finds p: the split is still an identity.
  const SquareSplit unseeded = SplitSquare(p * p * q * 7);
  EXPECT_EQ(unseeded.root * unseeded.root * unseeded.kernel, p * p * q * 7);
}

// The field Q(√d) of d = P²Q, whose split stops short of P: values must still come out right,
// denested where they denest, and a radical that is √d in disguise must fold into the surd or
// meet it in sums and products.
TEST(RootTest, ValuesOverAFieldWhoseSplitStoppedShort) {
  const Integer& p = kBigP;
  const Integer& q = kBigQ;
  const Integer d = p * p * q;
  const Surd root_d = Surd::Sqrt(Rational(d));
  ASSERT_EQ(root_d, Surd(0, 1, d)) << "the split of P^2 Q is expected to stop short";
  const Rational inverse_p = Rational(1) / Rational(p);
  const Integer ten12 = 1000000000000;
  struct Case {
    const char* what;
    Surd u;
    Surd root;
  } cases[] = {
      // (P + √Q)^2 = P^2 + Q + 2√d, and √Q = √d/P.
      {"(P + sqrt Q)^2", Surd(Rational(p * p + q), 2, d), Surd(Rational(p), inverse_p, d)},
      // (10^12 √Q + P)^2: x = 10^24 Q keeps the kernel Q, which is √d/P in disguise.
      {"(10^12 sqrt Q + P)^2", Surd(Rational(ten12 * ten12 * q + p * p), Rational(2 * ten12), d),
       Surd(Rational(p), Rational(ten12) / Rational(p), d)},
  };
  for (const Case& c : cases) {
    const Root r = Root::Sqrt(c.u);
    EXPECT_EQ(r, Root(c.root)) << c.what << ": " << r.Print(Syntax::Text);
    EXPECT_TRUE(SameValue(r * r, Root(c.u))) << c.what;
  }
  // √d + √Q is (1 + 1/P)√d: one field, though the kernels differ.
  const Root sum = Root(root_d) + Root(Surd::Sqrt(Rational(q)));
  EXPECT_EQ(sum, Root(Surd(0, Rational(1) + inverse_p, d))) << sum.Print(Syntax::Text);
  // Roots over √Q and over √d = P√Q meet in sums and products: x = √2 + √Q, y = √2 + √d.
  const Root x = Root(S(0, 1, 2)) + Root(Surd::Sqrt(Rational(q)));
  const Root y = Root(S(0, 1, 2)) + Root(root_d);
  ASSERT_FALSE(x.IsSurd());
  ASSERT_FALSE(y.IsSurd());
  EXPECT_EQ(x - y, Root(Surd(0, Rational(1 - p), q)));
  // Over √Q or over √d, as the first term has it: one value either way.
  EXPECT_TRUE(SameValue(x + root_d, y + Root(Surd::Sqrt(Rational(q)))));
  EXPECT_EQ(x + root_d, Root(S(0, 1, 2)) + Root(Surd(0, Rational(1 + p), q)));
  // (√2 + √Q)(√2 + P√Q) = 2 + PQ + (1 + P)√(2Q)
  EXPECT_EQ(x * y, Root(Surd(Rational(2 + p * q), Rational(1 + p), 2 * q)));
  EXPECT_EQ(x * root_d, Root(Surd(Rational(p * q))) + Root(Surd(0, Rational(p), 2 * q)));
  // Nested radicands whose contents Q and P²Q differ by the square the split missed:
  // √(P²Q(2 + √5)) = P√(Q(2 + √5)).
  const Surd nested = Surd(Rational(2 * q), Rational(q), 5);
  const Root wide = Root::Sqrt(nested * Surd(Rational(p * p)));
  const Root narrow = Root::Sqrt(nested);
  ASSERT_NE(wide.u(), narrow.u()) << "the content split is expected to stop short";
  EXPECT_TRUE((wide - Root(Rational(p)) * narrow).IsZero());
  EXPECT_TRUE(SameValue(wide + narrow, Root(Rational(p + 1)) * narrow));
}

TEST(SurdTest, ArithmeticAndSign) {
  const Surd x = S(1, 1, 2);  // 1 + √2
  EXPECT_EQ(x * x.Conjugate(), Surd(-1));
  EXPECT_EQ(Surd(1) / x, S(-1, 1, 2));
  EXPECT_EQ(x * x, S(3, 2, 2));
  EXPECT_EQ(Surd::Sqrt(8), S(0, 2, 2));
  EXPECT_EQ(Surd::Sqrt(Q(9, 4)), Surd(Q(3, 2)));
  EXPECT_EQ(Surd::Sqrt(Q(1, 8)), Surd(0, Q(1, 4), 2));
  // Signs near cancellation: 99 - 70√2 = 0.00505..., 577 - 408√2 = 0.000866...
  EXPECT_EQ(S(99, -70, 2).Sign(), 1);
  EXPECT_EQ(S(-99, 70, 2).Sign(), -1);
  EXPECT_EQ(S(577, -408, 2).Sign(), 1);
  EXPECT_EQ(S(0, -1, 3).Sign(), -1);
  EXPECT_EQ(Surd(0).Sign(), 0);
  EXPECT_TRUE(S(1, 1, 2) > S(2, 0, 1));
  EXPECT_THROW(S(1, 1, 2) + S(1, 1, 3), std::logic_error);
}

TEST(RootTest, NormalForms) {
  // Denesting.
  EXPECT_EQ(Root::Sqrt(S(3, 2, 2)), Root(S(1, 1, 2)));
  EXPECT_EQ(Root::Sqrt(S(3, -2, 2)), Root(S(-1, 1, 2)));
  EXPECT_EQ(Root::Sqrt(S(7, 4, 3)), Root(S(2, 1, 3)));
  // √(2 + √3) = (√6 + √2)/2 = √2 (1 + √3)/2: a radical of its own times a surd; √2, not √6.
  const Root r = Root::Sqrt(S(2, 1, 3));
  EXPECT_EQ(r.u(), Surd(2));
  EXPECT_EQ(r.q(), Surd(Q(1, 2), Q(1, 2), 3));
  EXPECT_EQ(r.Print(Syntax::Text), "(\u221a2 + \u221a6)/2");
  // Square content out of a radicand that does not denest: √(8 + 4√5) = 2√(2 + √5).
  const Root s = Root::Sqrt(S(8, 4, 5));
  EXPECT_EQ(s.u(), S(2, 1, 5));
  EXPECT_EQ(s.q(), Surd(2));
  EXPECT_EQ(Root::Sqrt(Surd(Q(1, 2), Q(1, 4), 5)).Print(Syntax::Text), "\u221a(2 + \u221a5)/2");
  // A root of a rational is a surd: √12 = 2√3, √(4/3) = 2√3/3.
  EXPECT_EQ(Root::Sqrt(12), Root(S(0, 2, 3)));
  EXPECT_TRUE(Root::Sqrt(Q(4, 3)).IsSurd());
  EXPECT_EQ(Root::Sqrt(0), Root(0));
  EXPECT_THROW(Root::Sqrt(-1), std::logic_error);
}

// Roots of many radicands, each asked for twice, square back to themselves, and a refused
// radicand stays refused.
TEST(RootTest, RepeatedRootsStayRight) {
  for (int pass = 0; pass < 2; ++pass) {
    for (int n = 2; n < 30; ++n) {
      const Surd u = n % 3 ? Surd(n) : S(n, 1, 5);
      if (!(u.Sign() > 0)) continue;
      const Root r = Root::Sqrt(u);
      EXPECT_TRUE(SameValue(r * r, Root(u))) << n << " pass " << pass;
      EXPECT_GT(r.Sign(), 0) << n;
    }
    EXPECT_THROW(Root::Sqrt(S(1, -1, 5)), std::logic_error);
    EXPECT_THROW(Root::Sqrt(S(1, -1, 5)), std::logic_error);  // not answered from memory
  }
}

TEST(RootTest, Arithmetic) {
  const Root a = Root::Sqrt(S(2, 1, 5));  // √(2 + √5)
  EXPECT_EQ(a * a, Root(S(2, 1, 5)));
  EXPECT_EQ((a * a.Inverse()), Root(1));
  EXPECT_EQ((Root(3) + a) - a, Root(3));
  EXPECT_EQ(a.Square(), S(2, 1, 5));
  // Two pure roots multiply into one: √(2 + √5)·√(√5 - 2) = √(5 - 4) = 1.
  EXPECT_EQ(a * Root::Sqrt(S(-2, 1, 5)), Root(1));
  // Surds of two fields give a root: √2 + √3.
  const Root mixed = Root(S(0, 1, 2)) + Root(S(0, 1, 3));
  EXPECT_FALSE(mixed.IsSurd());
  EXPECT_EQ(mixed.Sign(), 1);
  EXPECT_EQ((mixed - Root(S(0, 1, 3))), Root(S(0, 1, 2)));
  EXPECT_EQ(Root(S(0, 1, 2)) * Root(S(0, 1, 3)), Root(S(0, 1, 6)));
  EXPECT_EQ(Root(S(1, 1, 2)) * Root(S(0, 1, 3)) - Root(S(0, 1, 3)), Root(S(0, 1, 6)));
  EXPECT_THROW(a + Root::Sqrt(S(3, 1, 5)), std::logic_error);
}

// Sums, differences, products and quotients of a root and a surd take shortcuts that skip the
// normalisation; each must give exactly the normal form Make builds from the same parts.
TEST(RootTest, ShortcutsGiveTheNormalFormOfTheGeneralPath) {
  const std::vector<Root> roots = {
      Root::Sqrt(S(2, 1, 5)),                          // √(2 + √5): an irrational radicand
      -Root::Sqrt(S(1, 1, 2)),                         // negated
      Root::Make(S(1, 1, 5), S(1, 2, 5), S(2, 1, 5)),  // p and q irrational too
      Root::Make(Q(1, 3), 1, S(2, 1, 5)),
      Root::Make(S(0, 1, 2), 1, Surd(3)),  // a rational radicand beside √2
      Root::Make(0, S(1, 1, 2), Surd(3)),  // q of the other field, p = 0
      Root::Sqrt(S(2, 1, 3)),              // denested: √2 times a surd of Q(√3)
  };
  // -√2 cancels the √2 of a p beside √3, which leaves a surd: the one sum that must fold.
  const std::vector<Surd> surds = {0,          Q(5, 2),    -3,         S(1, -1, 5), S(0, 1, 5),
                                   S(0, 1, 2), S(1, 1, 3), S(1, 1, 2), S(0, -1, 2)};
  int checked = 0;
  for (const Root& x : roots) {
    ASSERT_FALSE(x.IsSurd());
    EXPECT_EQ(-x, Root::Make(-x.p(), -x.q(), x.u()));
    for (const Surd& s : surds) {
      Root sum, difference, flipped, product;
      try {
        sum = Root::Make(x.p() + s, x.q(), x.u());
        difference = Root::Make(x.p() - s, x.q(), x.u());
        flipped = Root::Make(s - x.p(), -x.q(), x.u());
        product = Root::Make(x.p() * s, x.q() * s, x.u());
      } catch (const std::logic_error&) {
        continue;  // s of a third field: no common normal form to compare with
      }
      ++checked;
      EXPECT_EQ(x + Root(s), sum) << x.Print(Syntax::Text) << " + " << s.Print(Syntax::Text);
      EXPECT_EQ(Root(s) + x, sum) << s.Print(Syntax::Text);
      EXPECT_EQ(x - Root(s), difference) << s.Print(Syntax::Text);
      EXPECT_EQ(Root(s) - x, flipped) << s.Print(Syntax::Text);
      EXPECT_EQ(x * Root(s), product) << s.Print(Syntax::Text);
      EXPECT_EQ(Root(s) * x, product) << s.Print(Syntax::Text);
      if (x.p().IsZero()) {
        // s/(q√u) = (s/(qu))·√u
        EXPECT_EQ(Root(s) / x, Root::Make(0, s / (x.q() * x.u()), x.u()))
            << s.Print(Syntax::Text) << " / " << x.Print(Syntax::Text);
      }
    }
  }
  EXPECT_GT(checked, 20) << "most pairs share a field";
  // Surd differences as the sum with the negation.
  for (const Surd& a : surds) {
    for (const Surd& b : surds) {
      if (a.IsRational() || b.IsRational() || a.d() == b.d()) {
        EXPECT_EQ(a - b, a + (-b));
      }
    }
  }
}

TEST(RootTest, SameValueAcrossRadicands) {
  // √(u t²) and t√u with t = (1 + √5)/2, u = 2 + √5: one value, two normal forms.
  const Surd t(Q(1, 2), Q(1, 2), 5), u = S(2, 1, 5);
  const Root direct = Root::Sqrt(u * t * t), factored = Root(t) * Root::Sqrt(u);
  EXPECT_TRUE(SameValue(direct, factored));
  EXPECT_TRUE(SameValue(Root(3) + direct, Root(3) + factored));
  EXPECT_FALSE(SameValue(Root(3) + direct, Root(3) - factored));
  EXPECT_FALSE(SameValue(direct, Root(Q(1, 1000000)) + factored));
  EXPECT_FALSE(SameValue(Root::Sqrt(S(2, 1, 5)), Root::Sqrt(S(3, 1, 5))));
}

TEST(RootTest, RootsOfFactorsMultiplyIntoOneSimplifiedRoot) {
  // p² and q·s with primes p = 10^9 + 7, q = 2750159, s = 10^9 + 9: each factor is below 2^64
  // and splits completely; their product is beyond 2^64 and its square factor beyond any trial
  // division, yet the product of the two roots is the simplified root p√(qs).
  const Integer p("1000000007"), q("2750159"), s("1000000009");
  const Rational x(p * p), y(q * s);
  const Root expected(Surd(0, Rational(p), q * s));
  EXPECT_EQ(Root::Sqrt(x) * Root::Sqrt(y), expected);
  EXPECT_EQ(Root::Sqrt(x * y).ToDouble(), expected.ToDouble());
}

TEST(RootTest, SignNearCancellation) {
  // 1 + √2 - √(3 + 2√2) = 0 exactly; √(2 + √5) ≈ 2.058171 either side of tight rationals.
  EXPECT_EQ((Root(S(1, 1, 2)) - Root::Sqrt(S(3, 2, 2))).Sign(), 0);
  const Root a = Root::Sqrt(S(2, 1, 5));
  EXPECT_EQ((a - Root(Q(2058171, 1000000))).Sign(), 1);
  EXPECT_EQ((a - Root(Q(2058172, 1000000))).Sign(), -1);
  EXPECT_EQ((Root(Q(-2058171, 1000000)) + a).Sign(), 1);
}

TEST(PrintTest, ThreeSyntaxes) {
  struct Case {
    Root value;
    const char* text;
    const char* latex;
    const char* json;
  } cases[] = {
      {Root(Q(5, 2)), "5/2", "\\frac{5}{2}", "5/2"},
      {Root(Q(-5, 2)), "\u22125/2", "-\\frac{5}{2}", "-5/2"},
      {Root(-7), "\u22127", "-7", "-7"},
      {Root(0), "0", "0", "0"},
      {Root(S(0, 2, 2)), "2\u221a2", "2\\sqrt{2}", "2*sqrt(2)"},
      {Root(Surd(0, Q(-3, 2), 5)), "\u22123\u221a5/2", "-\\frac{3\\sqrt{5}}{2}", "-3*sqrt(5)/2"},
      {Root(Surd(Q(5, 2), Q(1, 2), 13)), "(5 + \u221a13)/2", "\\frac{5 + \\sqrt{13}}{2}",
       "(5 + sqrt(13))/2"},
      {Root(Surd(Q(-5, 2), Q(1, 2), 13)), "(\u221a13 \u2212 5)/2", "\\frac{\\sqrt{13} - 5}{2}",
       "(sqrt(13) - 5)/2"},
      {Root(Surd(Q(-5, 2), Q(-1, 2), 13)), "(\u22125 \u2212 \u221a13)/2",
       "\\frac{-5 - \\sqrt{13}}{2}", "(-5 - sqrt(13))/2"},
      {Root::Sqrt(S(2, 1, 5)), "\u221a(2 + \u221a5)", "\\sqrt{2 + \\sqrt{5}}", "sqrt(2 + sqrt(5))"},
      {Root::Make(1, Q(1, 3), S(2, 1, 5)), "(3 + \u221a(2 + \u221a5))/3",
       "\\frac{3 + \\sqrt{2 + \\sqrt{5}}}{3}", "(3 + sqrt(2 + sqrt(5)))/3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.Print(Syntax::Text), c.text);
    EXPECT_EQ(c.value.Print(Syntax::Latex), c.latex);
    EXPECT_EQ(c.value.Print(Syntax::Json), c.json);
    const std::string json = c.value.Print(Syntax::Json);
    EXPECT_EQ(json.find_first_of(".eE"), std::string::npos) << json;
  }
  EXPECT_EQ(Root(S(1, 1, 2)).PrintGrouped(Syntax::Json), "(1 + sqrt(2))");
  EXPECT_EQ(Root(S(0, 3, 2)).PrintGrouped(Syntax::Json), "3*sqrt(2)");
  EXPECT_EQ(Root(Q(9, 4)).PrintGrouped(Syntax::Text), "(9/4)");
  EXPECT_EQ(Root(-2).PrintGrouped(Syntax::Text), "(\u22122)");
}

TEST(ToDoubleTest, NearestDouble) {
  EXPECT_EQ(Root(Q(1, 3)).ToDouble(), 1.0 / 3.0);
  EXPECT_EQ(Root(S(0, 1, 2)).ToDouble(), std::sqrt(2.0));
  EXPECT_EQ(Root(Surd(Q(5, 2), Q(1, 2), 13)).ToDouble(), 4.302775637731995);
  // 577 - 408√2 cancels 6 digits in doubles; the exact value is 8.66551...e-4.
  EXPECT_EQ(Root(S(577, -408, 2)).ToDouble(), 8.665517772200889e-4);
  EXPECT_EQ(Root::Sqrt(S(2, 1, 5)).ToDouble(), 2.0581710272714924);
  EXPECT_EQ(Root(Integer("340282366920938463463374607431768211456")).ToDouble(),
            std::ldexp(1.0, 128));
  EXPECT_EQ(
      Root(Rational(1) / Rational(Integer("340282366920938463463374607431768211456"))).ToDouble(),
      std::ldexp(1.0, -128));
}

TEST(FastPathTest, GcdQuotientAndApproxMatchBoostAcrossTheLimbBoundary) {
  std::mt19937_64 random(7);
  const Integer limb = Integer(1) << 64;
  std::vector<Integer> values = {0, 1, -1, 2, limb - 1, limb, limb + 1, -(limb - 1), -limb};
  for (int i = 0; i < 300; ++i) {
    const Integer small = Integer(random() % 100000) * (i % 2 ? -1 : 1);
    const Integer large = Integer(random()) * (i % 3 ? 1 : -1);
    values.push_back(small);
    values.push_back(large);
    values.push_back(large * Integer(random()) + small);  // two limbs
    values.push_back(Integer(random() >> (random() % 64)) * 6);
  }
  for (const Integer& x : values) {
    // Below 2^96 both conversions are exact; Boost's from the decimal digits is the reference.
    if (abs(x) < (Integer(1) << 96)) {
      EXPECT_EQ(ApproxOf(x), Approx(x.str())) << x;
    }
    for (const Integer& y : {values[(values.size() * 7) % 13], x * 3, Integer(x / 2 + 6)}) {
      EXPECT_EQ(gcd(x, y), FromBoost(boost::multiprecision::gcd(ToBoost(x), ToBoost(y))))
          << x << " " << y;
      if (!y.IsZero()) {
        EXPECT_EQ(x / y, FromBoost(ToBoost(x) / ToBoost(y))) << x << " " << y;
      }
    }
  }
  for (size_t i = 0; i + 1 < values.size(); ++i)
    EXPECT_EQ(gcd(values[i], values[i + 1]),
              FromBoost(boost::multiprecision::gcd(ToBoost(values[i]), ToBoost(values[i + 1]))));
}

// Print takes machine words while every part and every product fits in int64_t and the general
// path otherwise; the two must agree byte for byte, most of all where one of them stops fitting.
TEST(FastPathTest, PrintOnMachineWordsMatchesTheGeneralPrinter) {
  const Integer max = std::numeric_limits<std::int64_t>::max();
  const Integer min = std::numeric_limits<std::int64_t>::min();
  std::mt19937_64 random(11);
  // A random integer of about `bits` bits, past 64 for a heap value.
  const auto integer = [&](int bits) {
    Integer n = Integer(random() >> 1);
    if (bits > 63) n = n * Integer(random() >> 1) + 1;
    const int have = bits > 63 ? 126 : 63;
    for (int i = have; i > bits; --i) n = n / 2;
    return n + 1;
  };
  const int sizes[] = {2, 8, 20, 31, 32, 40, 60, 62, 63, 64, 70};
  const auto size = [&] { return sizes[random() % std::size(sizes)]; };
  const auto rational = [&] {
    const Integer n = integer(size()) * (random() % 2 ? 1 : -1);
    return random() % 3 ? Rational(n) : Rational(n, integer(size()));
  };
  const Integer fields[] = {2, 3, 5, 13, 685, 2147483647, Integer("4611686018427387847")};

  std::vector<Root> roots = {
      Root(Surd(Rational(min))),
      Root(Surd(Rational(max))),
      Root(Surd(Rational(min), Rational(max), 2)),
      Root(Surd(Rational(1), Rational(1) / Rational(max), 3)),
      Root(Surd(Rational(1) / Rational(max), Rational(min + 1) / Rational(max - 1), 3)),
      // Denominators whose least common multiple just passes 2^63.
      Root::Make(Rational(1) / Rational(Integer(4294967311)), S(0, 1, 2), 3),
      Root::Make(Rational(1) / Rational(Integer(3037000493)), Rational(1, 3037000499), S(1, 1, 2)),
      // One factor or not, for PrintGrouped.
      Root(0),
      Root(7),
      Root(-7),
      Root(Q(7, 2)),
      Root(S(0, 3, 2)),
      Root(S(0, -3, 2)),
      Root::Sqrt(S(2, 1, 5)),
      Root::Make(0, S(0, 1, 5), S(2, 1, 5)),
  };
  for (int i = 0; i < 400; ++i) {
    const Integer& d = fields[random() % std::size(fields)];
    const Surd p(rational(), random() % 2 ? rational() : Rational(0), d);
    const Surd q(rational(), random() % 4 ? rational() : Rational(0), d);
    Surd u(rational(), rational(), d);
    if (u.Sign() < 0) u = -u;
    if (random() % 5 == 0) u = Surd(Rational(integer(random() % 40 + 2)));
    roots.push_back(p);
    roots.push_back(Root::Make(p, q, u));
  }
  // Both paths are taken: values of machine words and values past them.
  const auto fits = [](const Surd& s) {
    return s.num_a().IsSmall() && s.num_b().IsSmall() && s.den().IsSmall() && s.d().IsSmall();
  };
  int small = 0, large = 0;
  for (const Root& x : roots) (fits(x.p()) && fits(x.q()) && fits(x.u()) ? small : large)++;
  EXPECT_GT(small, 200);
  EXPECT_GT(large, 200);
  const auto general = [](const auto& x, Syntax syntax, bool grouped) {
    std::string out;
    AppendGeneral(out, x, syntax, grouped);
    return out;
  };
  for (const Root& x : roots) {
    for (const Syntax syntax : {Syntax::Text, Syntax::Latex, Syntax::Json}) {
      EXPECT_EQ(x.Print(syntax), general(x, syntax, false));
      EXPECT_EQ(x.PrintGrouped(syntax), general(x, syntax, true));
      if (x.IsSurd()) {
        EXPECT_EQ(x.p().Print(syntax), general(x.p(), syntax, false));
        EXPECT_EQ(x.p().PrintGrouped(syntax), general(x.p(), syntax, true));
      }
    }
  }
}

}  // namespace
}  // namespace conic::exact
