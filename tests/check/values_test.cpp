// The readers of an answer's values: numbers as students write them, points, lines, kinds, and
// what an unreadable value says.
#include "check/values.h"

#include <gtest/gtest.h>

#include "check/key.h"

namespace conic::check {
namespace {

using exact::Surd;

// Builds the root of a plain integer. Root::Sqrt, used in the tables below, takes a whole Surd
// under the sign and so gives nested radicals.
Root Sqrt(int n) { return Root(Surd::Sqrt(n)); }

TEST(CheckValues, NumbersAsStudentsWriteThem) {
  // The expected values are exact, so each spelling must reduce to them: √(12) to 2√3, and 2/√5 to
  // 2√5/5. Brackets side by side multiply, so (√3)(√3) is 3, and both the typographic minus and
  // the decimal comma are accepted.
  const std::pair<std::string_view, Root> cases[] = {
      {"2", 2},
      {"−1/2", Rational(-1, 2)},
      {"2,5", Rational(5, 2)},
      {".25", Rational(1, 4)},
      {"√5", Sqrt(5)},
      {"sqrt(5)", Sqrt(5)},
      {"2/√5", 2 * Sqrt(5) / 5},
      {"2√5/5", 2 * Sqrt(5) / 5},
      {"√(12)", 2 * Sqrt(3)},
      {"(1+√2)/2", (1 + Sqrt(2)) / 2},
      {"sqrt(2 - sqrt(2))/2", Root::Sqrt(Surd(2) - Surd::Sqrt(2)) / 2},
      {"3²", 9},
      {"2^3", 8},
      {"(√3)(√3)", 3},
      {"2·3 − 1", 5},
      {"-(-2)", 2},
  };
  for (const auto& [text, value] : cases) {
    const Read<Number> read = ReadNumber(text);
    // Asserted because the next line dereferences the value; the error id in the message tells why
    // reading failed.
    ASSERT_TRUE(read.value) << text << ": " << read.error.id;
    EXPECT_TRUE(SameValue(read.value->value, value)) << text;
  }
  // Written over another field than the value it equals: compared by sign and square.
  EXPECT_TRUE(Same(ReadNumber("(√6 − √2)/4").value->value, ReadNumber("√(2 − √3)/2").value->value));
  // Both sides have the square (2 − √3)/4, but the left one is negative, so comparing squares
  // alone would wrongly match them.
  EXPECT_FALSE(
      Same(ReadNumber("(√2 − √6)/4").value->value, ReadNumber("√(2 − √3)/2").value->value));
  EXPECT_EQ(ReadNumber("-2,236").value->decimal->significant, 4);
  // Leading zeros are not significant but the trailing one is: 4, 5, 0 make three. All four digits
  // after the point count as fraction digits.
  EXPECT_EQ(ReadNumber("0.0450").value->decimal->significant, 3);
  EXPECT_EQ(ReadNumber("0.0450").value->decimal->fraction_digits, 4);
  // A decimal inside a larger expression does not mark the answer as a decimal, and neither does a
  // plain integer.
  EXPECT_FALSE(ReadNumber("√2.5").value->decimal);
  EXPECT_FALSE(ReadNumber("5").value->decimal);
}

// A value with radicals of several integers, as the solution prints it or a student rearranges it:
// every face reads as the one value, whatever order its terms come in.
TEST(CheckValues, SumsOfRadicalsInAnyOrder) {
  const Root half_root3_root5_less_1 = Sqrt(3) * (Sqrt(5) - 1) / 2;
  // Make(p, q, r) stands for p + q√r, and Surd(a, b, n) for a + b√n. This is −7/20 + (7/40 +
  // 7√5/40)√2, which multiplies out to (7√2 − 14 + 7√10)/40.
  const Root vertex_x = Root::Make(Rational(-7, 20), Surd(Rational(7, 40), Rational(7, 40), 5), 2);
  // (1 + √2) + (1 + √2)·√3
  const Root two_sums = Root::Make(Surd(1, 1, 2), Surd(1, 1, 2), 3);
  // A worked quotient: for 4/(1 + √2 + √3), multiply above and below by 1 + √2 − √3. The
  // denominator becomes (1 + √2)² − 3 = 2√2, which leaves √2(1 + √2 − √3) = 2 + √2 − √6.
  const std::pair<std::string_view, Root> cases[] = {
      {"(sqrt(15) - sqrt(3))/2", half_root3_root5_less_1},
      {"-√3/2 + √15/2", half_root3_root5_less_1},
      {"√3(√5 − 1)/2", half_root3_root5_less_1},
      {"(√5 − 1)·√3/2", half_root3_root5_less_1},
      {"(7*sqrt(2) - 14 + 7*sqrt(10))/40", vertex_x},
      {"7√10/40 − 14/40 + 7√2/40", vertex_x},
      {"7(√2 + √10 − 2)/40", vertex_x},
      // Products of sums, down to fewer radicals or none.
      {"(√2 + √3)(√2 − √3)", -1},
      {"(√2 + √3)²", 5 + 2 * Sqrt(6)},
      {"(1 + √2)(1 + √3)", two_sums},
      {"1 + √6 + √2 + √3", two_sums},
      {"√6·√10", 2 * Sqrt(15)},
      // Quotients by a radical and by sums of them, rationalised.
      {"(√10 + √2)/√2", 1 + Sqrt(5)},
      {"(√15 − √3)/(2√3)", (Sqrt(5) - 1) / 2},
      {"1/(√5 − 1)", (1 + Sqrt(5)) / 4},
      {"1/(√2 + √3)", Sqrt(3) - Sqrt(2)},
      {"4/(1 + √2 + √3)", 2 + Sqrt(2) - Sqrt(6)},
      {"(√3 − √2)/(√6 + 2)", (5 * Sqrt(2) - 4 * Sqrt(3)) / 2},
      // Nested radicals beside plain ones, and one that denests.
      {"√2·sqrt(2 - sqrt(2))/2", Root::Sqrt(Surd(4) - Surd::Sqrt(8)) / 2},
      {"sqrt(2 + sqrt(2))/2 + √2", Root::Sqrt(Surd(2) + Surd::Sqrt(2)) / 2 + Sqrt(2)},
      {"sqrt(3 + 2√2) − √2", 1},
      {"sqrt((√3 − 1)²) + 1", Sqrt(3)},
  };
  for (const auto& [text, value] : cases) {
    const Read<Number> read = ReadNumber(text);
    ASSERT_TRUE(read.value) << text << ": " << read.error.id;
    EXPECT_TRUE(Same(read.value->value, value)) << text;
  }
  // The same radicals in another sum are another value.
  EXPECT_FALSE(Same(ReadNumber("(√15 + √3)/2").value->value, half_root3_root5_less_1));
  // Only the sign of the √10 term differs, which moves the value from about 0.451 to about −0.656.
  EXPECT_FALSE(Same(ReadNumber("(7√2 − 14 − 7√10)/40").value->value, vertex_x));
}

TEST(CheckValues, WhatCouldNotBeRead) {
  // The brackets balance and the value would be 1, so depth is the sole reason to refuse. The
  // string needs a name because the table holds a string_view into it.
  const std::string deep = std::string(50, '(') + "1" + std::string(50, ')');
  // Near misses of readable input: 2^3 is read but 2^99 is not, and two bare numbers are not
  // multiplied as brackets are. A sum such as √2 + √10 − 2 fits p + q√r because it is −2 + (1 +
  // √5)√2; √2 + √3 + √5 has three independent radicals and does not fit.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "check.unreadable.empty"},
      {"2 +", "check.unreadable.ends_early"},
      {"1/0", "check.unreadable.division_by_zero"},
      {"x", "check.unreadable.variable"},
      {"2 3", "check.unreadable.two_numbers"},
      {"(2", "check.unreadable.parenthesis"},
      {"2)", "check.unreadable.unexpected"},
      {"2^99", "check.unreadable.exponent"},
      {"sqrt(-2)", "check.unreadable.negative_root"},
      {deep, "check.unreadable.too_deep"},
      // Exact values that no exact::Root holds.
      {"√(1 + √2) + √(1 + √3)", "check.unreadable.radical"},
      {"√2 + √3 + √5", "check.unreadable.radical"},
      {"√5 − √3 + √2", "check.unreadable.radical"},
      {"√(1 + √2 + √3)", "check.unreadable.radical"},
      {"sqrt(2 - sqrt(2)) + √3", "check.unreadable.radical"},
      {"1/(√2 + √3 + √5 + √7 + √11 + √13 + √17)", "check.unreadable.radical"},
  };
  for (const auto& [text, id] : cases) {
    const Read<Number> read = ReadNumber(text);
    EXPECT_FALSE(read.value) << text;
    // The id is compared, not the message wording, so translations can change without touching
    // this test.
    EXPECT_EQ(read.error.id, id) << text;
  }
}

TEST(CheckValues, PointsLinesKindsInvariants) {
  // A semicolon between the coordinates leaves the comma free to be a decimal mark, so (2,5; -3)
  // has x = 5/2. Without one, a single comma separates them. A label before the bracket is
  // skipped.
  const std::pair<std::string_view, std::pair<Root, Root>> points[] = {
      {"(2; 3)", {2, 3}},
      {"(2,5; -3)", {Rational(5, 2), -3}},
      {"(2, 3)", {2, 3}},
      {"F1(1; 2)", {1, 2}},
      {"[1, 2]", {1, 2}},
      {"(sqrt(2), 1)", {Sqrt(2), 1}},
      {"(√5/2; −1)", {Sqrt(5) / 2, -1}},
  };
  for (const auto& [text, xy] : points) {
    const Read<solve::Point> read = ReadPoint(text);
    ASSERT_TRUE(read.value) << text << ": " << read.error.id;
    EXPECT_TRUE(SameValue(read.value->x, xy.first) && SameValue(read.value->y, xy.second)) << text;
  }
  // With two commas and no semicolon the split is ambiguous, so the point is refused rather than
  // guessed.
  EXPECT_EQ(ReadPoint("(2,5, 3)").error.id, "check.unreadable.point");

  const Read<solve::Line> line = ReadLine("y = 2x + 1");
  ASSERT_TRUE(line.value);
  // The coefficients are those of ax + by + c = 0 with the right side moved left: −2x + y − 1 = 0.
  // The check fixes sign and scale, so 2x − y + 1 = 0 would fail though it is the same line.
  EXPECT_TRUE(SameValue(line.value->a, -2) && SameValue(line.value->b, 1) &&
              SameValue(line.value->c, -1));
  EXPECT_TRUE(ReadLine("х = 3").value);  // the Cyrillic letter
  EXPECT_EQ(ReadLine("x^2 = 1").error.id, "check.unreadable.not_a_line");

  using solve::Kind;
  // A circle is read as an ellipse with the circle mark set; the other rows leave that mark at its
  // default. Capitals, underscores, doubled spaces and a leading "pair of" must not matter.
  const std::pair<std::string_view, KindName> kinds[] = {
      {"Пара пересекающихся прямых", {Kind::IntersectingLines}},
      {"intersecting_lines", {Kind::IntersectingLines}},
      {"a pair of parallel lines", {Kind::ParallelLines}},
      {"совпадающие прямые", {Kind::CoincidentLines}},
      {"мнимые параллельные прямые", {Kind::ImaginaryParallelLines}},
      {"Окружность", {Kind::Ellipse, true}},
      {"мнимый  эллипс", {Kind::ImaginaryEllipse}},
      {"точка", {Kind::Point}},
  };
  for (const auto& [text, kind] : kinds) {
    const Read<KindName> read = ReadKind(text);
    ASSERT_TRUE(read.value) << text;
    EXPECT_EQ(read.value->kind, kind.kind) << text;
    EXPECT_EQ(read.value->circle, kind.circle) << text;
  }

  // The index may be a subscript digit, and it comes back as the plain number 2.
  const Read<Invariant> named = ReadInvariant("I₂ = 36");
  ASSERT_TRUE(named.value);
  EXPECT_EQ(named.value->which, 2);
  EXPECT_EQ(ReadInvariant("J = 3").error.id, "check.unreadable.invariant");
  // Separators inside brackets must not split: cutting at each semicolon would give four pieces
  // instead of two points. The flag is true in the next case, where commas part the items.
  EXPECT_EQ(SplitItems("(1; 2); (3; 4)", false).size(), 2u);
  EXPECT_EQ(SplitItems("(1, 2), (3, 4)", true).size(), 2u);
}

}  // namespace
}  // namespace conic::check
