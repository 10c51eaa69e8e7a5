// The checker on problem-book tasks: right answers in their many faces, the typical wrong ones
// with the slip that produced them made by hand on the task, the steps with follow-through, and
// every key's own answer read back as right.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "check/answer_text.h"
#include "check/report.h"
#include "solve/print.h"
#include "solve/solution.h"

namespace conic::check {
namespace {

using solve::Kind;

solve::Solution Task(int xx, int xy, int yy, int x, int y, int one) {
  return solve::Solve(solve::OfTerms(xx, xy, yy, x, y, one));
}

// 5x² + 4xy + 8y² − 32x − 56y + 80 = 0: X²/9 + Y²/4 = 1, centre (2, 3), cos φ = 2/√5,
// sin φ = −1/√5, foci (4, 2), (0, 4), directrices 2x − y − 10 = 0, 2x − y + 8 = 0.
const solve::Solution& Ellipse() {
  static const solve::Solution s = Task(5, 4, 8, -32, -56, 80);
  return s;
}
// 16x² − 9y² − 64x − 54y − 161 = 0: X²/9 − Y²/16 = 1, centre (2, −3), foci (7, −3), (−3, −3).
const solve::Solution& Hyperbola() {
  static const solve::Solution s = Task(16, 0, -9, -64, -54, -161);
  return s;
}
// y² − 8x − 4y + 28 = 0: Y² = 8X, vertex (3, 2), focus (5, 2), directrix x = 1.
const solve::Solution& Parabola() {
  static const solve::Solution s = Task(0, 0, 1, -8, -4, 28);
  return s;
}
// 9x² − 24xy + 16y² − 20x − 15y − 50 = 0: Y² = X, cos φ = 4/5, sin φ = 3/5, vertex (−8/5, −6/5).
const solve::Solution& TurnedParabola() {
  static const solve::Solution s = Task(9, -24, 16, -20, -15, -50);
  return s;
}
// x² + 2y² − 2x + 8y + 9 = 0: (x − 1)² + 2(y + 2)² = 0, the point (1, −2).
const solve::Solution& Point() {
  static const solve::Solution s = Task(1, 0, 2, -2, 8, 9);
  return s;
}
// x² + 2xy + y² = 0: the line x + y = 0 twice.
const solve::Solution& Coincident() {
  static const solve::Solution s = Task(1, 2, 1, 0, 0, 0);
  return s;
}
// x² + y² − 4x + 6y − 3 = 0: a circle of radius 4 about (2, −3).
const solve::Solution& Circle() {
  static const solve::Solution s = Task(1, 0, 1, -4, 6, -3);
  return s;
}

Report CheckText(const solve::Solution& key, std::string_view lines, Options options = {}) {
  const ReadAnswer read = ReadAnswerLines(lines);
  EXPECT_TRUE(read.errors.empty()) << lines;
  return Check(key, read.answer, options);
}

// The one item of a one-field answer.
Item CheckOne(const solve::Solution& key, std::string_view line, Options options = {}) {
  const Report r = CheckText(key, line, options);
  EXPECT_EQ(r.items.size(), 1u) << line;
  return r.items.empty() ? Item{} : r.items.front();
}

std::string Describe(const Item& item) {
  std::string out = std::string(FieldName(item.field)) + " '" + item.given + "' verdict " +
                    std::to_string(static_cast<int>(item.verdict)) + " notes";
  for (Note n : item.notes) out += " " + std::string(NoteName(n));
  if (!item.detail.id.empty()) out += " detail " + item.detail.id;
  return out;
}

TEST(CheckNames, FieldsAndNotesByEveryName) {
  for (int f = 0; f <= static_cast<int>(Field::Reduced); ++f)
    EXPECT_EQ(FieldOf(FieldName(static_cast<Field>(f))), static_cast<Field>(f));
  const std::pair<std::string_view, Field> aliases[] = {
      {"Фокусы", Field::Foci},
      {"focus", Field::Foci},
      {"фокус", Field::Foci},
      {"directrix", Field::Directrices},
      {"O′", Field::Origin},
      {"O'", Field::Origin},
      {"начало", Field::Origin},
      {"e", Field::Eccentricity},
      {"Эксцентриситет", Field::Eccentricity},
      {"tg", Field::Tan},
      {"КАНОНИЧЕСКОЕ", Field::Canonical},
      {"собственные значения", Field::Eigenvalues},
      {"после поворота", Field::Rotated},
      {"Characteristic", Field::Characteristic},
      {"center", Field::Centre},
      {"асимптоты", Field::Asymptotes},
  };
  for (const auto& [name, field] : aliases) EXPECT_EQ(FieldOf(name), field) << name;
  for (std::string_view unknown : {"", "focii", "x", "′"})
    EXPECT_FALSE(FieldOf(unknown)) << unknown;
  for (int n = 0; n <= static_cast<int>(Note::FollowThrough); ++n)
    EXPECT_EQ(NoteOf(NoteName(static_cast<Note>(n))), static_cast<Note>(n));
  EXPECT_EQ(NoteName(Note::BNotHalved), "B_not_halved");
  EXPECT_EQ(NoteName(Note::CanonicalFrameCoordinates), "canonical_frame_coordinates");
  EXPECT_FALSE(NoteOf("b_not_halved"));
  EXPECT_TRUE(IsListField(Field::Foci));
  EXPECT_TRUE(IsListField(Field::Invariants));
  EXPECT_FALSE(IsListField(Field::Centre));
}

TEST(CheckAnswerLines, FieldsInOrderAndErrorsNamed) {
  const ReadAnswer read = ReadAnswerLines(
      "\xEF\xBB\xBF"  // a byte-order mark
      "Тип: эллипс\n\n  фокус : (4; 2)\nfoci: (0: 4)\nno colon here\nfocii: (1; 2)\r\n");
  ASSERT_EQ(read.answer.fields.size(), 3u);
  EXPECT_EQ(read.answer.fields[0].field, Field::Kind);
  EXPECT_EQ(read.answer.fields[0].text, "эллипс");
  EXPECT_EQ(read.answer.fields[1].field, Field::Foci);
  EXPECT_EQ(read.answer.fields[1].text, "(4; 2)");
  EXPECT_EQ(read.answer.fields[2].text, "(0: 4)");  // the first ':' ends the name
  ASSERT_EQ(read.errors.size(), 2u);
  EXPECT_EQ(read.errors[0], (lang::Message{"check.error.no_colon", {"5", "no colon here"}}));
  EXPECT_EQ(read.errors[1],
            (lang::Message{"check.error.unknown_field_did_you_mean", {"6", "focii", "foci"}}));
  EXPECT_EQ(ReadAnswerLines("colour: red\n").errors,
            (std::vector<lang::Message>{{"check.error.unknown_field", {"1", "colour"}}}));
}

// The name a mistyped field stands for, offered as the student would write it.
TEST(CheckAnswerLines, TheNearestFieldName) {
  const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
      {"focii", "foci"},
      {"Фокусс", "фокусы"},  // "фокусы" and "фокус" are one field: no tie
      {"centr", "centre"},
      {"ексцентриситет", "эксцентриситет"},
      {"canonical equaton", "canonical equation"},
      {"после поворто", "после поворота"},
      {"asymptots", "asymptotes"},
      {"colour", std::nullopt},
      {"task", std::nullopt},  // a column of its own, not a slip of "tan"
      {"typ", "type"},
      {"d", std::nullopt},  // one edit from a, b, c, e, p: no guess
      {"q", std::nullopt},
  };
  for (const auto& [name, meant] : cases) {
    EXPECT_FALSE(FieldOf(name)) << name;
    EXPECT_EQ(NearestFieldName(name), meant) << name;
    if (meant) {
      EXPECT_TRUE(FieldOf(*meant)) << *meant;
    }
  }
}

// Right answers as students write them: multiples, the other frames, decimal commas, √ and
// sqrt, lists in any order and any multiple.
TEST(CheckRight, EveryFaceOfARightAnswer) {
  struct Case {
    const solve::Solution& (*key)();
    std::string_view line;
  };
  const Case cases[] = {
      {Ellipse, "kind: эллипс"},
      {Ellipse, "kind: Ellipse"},
      {Ellipse, "canonical: X²/9 + Y²/4 = 1"},
      {Ellipse, "canonical: 4X^2 + 9Y^2 - 36 = 0"},
      {Ellipse, "canonical: 36 = 4X² + 9Y²"},
      {Ellipse, "canonical: x'^2/9 + y'^2/4 = 1"},
      {Ellipse, "canonical: 2x^2/9 + 2y^2/4 = 2"},
      {Ellipse, "cos: 2/√5"},
      {Ellipse, "cos: 2sqrt(5)/5"},
      {Ellipse, "cos: -2/sqrt(5)"},  // the turn through 180°
      {Ellipse, "sin: −1/√5"},
      {Ellipse, "tg: -1/2"},
      {Ellipse, "centre: (2; 3)"},
      {Ellipse, "O′: (2, 3)"},
      {Ellipse, "a: 3"},
      {Ellipse, "b: 2,0"},
      {Ellipse, "c: √5"},
      {Ellipse, "e: √5/3"},
      {Ellipse, "eccentricity: sqrt(5)/3"},
      {Ellipse, "foci: (0; 4); (4; 2)"},
      {Ellipse, "foci: (4, 2), (0, 4)"},
      {Ellipse, "directrices: 2x - y = 10; y = 2x + 8"},
      {Ellipse, "directrix: 4x - 2y + 16 = 0\ndirectrix: -2x + y + 10 = 0"},
      {Ellipse, "invariants: I1 = 13; I2 = 36; I3 = -1296"},
      {Ellipse, "invariants: 13; 36; −1296"},
      {Ellipse, "eigenvalues: 9; 4"},
      {Ellipse, "λ1: 9\nλ₂: 4"},
      {Ellipse, "I1: 13\nI₂: 36\ni3: −1296"},
      {Ellipse, "characteristic: λ² − 13λ + 36 = 0"},
      {Ellipse, "characteristic: l^2 = 13l - 36"},
      {Ellipse, "rotated: 4x'² + 9y'² − 8/√5·x' − 144/√5·y' + 80 = 0"},
      {Ellipse, "rotated: 4x1^2 + 9y1^2 + 8sqrt(5)/5 x1 + 144sqrt(5)/5 y1 + 80 = 0"},  // 180°
      {Ellipse, "reduced: 4X² + 9Y² = 36"},
      {Hyperbola, "kind: гипербола"},
      {Hyperbola, "canonical: 16X^2 - 9Y^2 = 144"},
      {Hyperbola, "cos: -1"},
      {Hyperbola, "foci: (-3; -3); (7; -3)"},
      {Hyperbola, "directrices: x = 3.8; x = 0,2"},
      {Hyperbola, "asymptotes: y + 3 = 4/3(x - 2); 4x + 3y + 1 = 0"},
      {Hyperbola, "e: 5/3"},
      {Parabola, "kind: парабола"},
      {Parabola, "canonical: Y^2 = 8X"},
      {Parabola, "p: 4"},
      {Parabola, "vertex: (3; 2)"},
      {Parabola, "focus: (5; 2)"},
      {Parabola, "directrix: x = 1"},
      {TurnedParabola, "canonical: 2Y² = 2X"},
      {TurnedParabola, "cos: 0,8"},
      {TurnedParabola, "sin: 3/5"},
      {TurnedParabola, "vertex: (-1.6; -1.2)"},
      {TurnedParabola, "p: 1/2"},
      {Point, "kind: точка"},
      {Point, "kind: пара мнимых пересекающихся прямых"},
      {Point, "centre: (1; -2)"},
      {Point, "canonical: X² + 2Y² = 0"},
      {Coincident, "kind: пара совпадающих прямых"},
      {Coincident, "lines: 2x + 2y = 0"},
      {Coincident, "canonical: Y² = 0"},
      {Circle, "kind: окружность"},
      {Circle, "kind: эллипс"},  // a circle is an ellipse
      {Circle, "canonical: X² + Y² = 16"},
      {Circle, "cos: 3/5"},  // any turn is right for a circle
      {Circle, "e: 0"},
      {Circle, "focus: (2; -3)"},
  };
  for (const Case& c : cases) {
    const Item item = CheckOne(c.key(), c.line);
    EXPECT_EQ(item.verdict, Verdict::Correct) << Describe(item);
    EXPECT_TRUE(item.notes.empty()) << Describe(item);
  }
}

TEST(CheckRight, AFrameIsRightAsAWhole) {
  // Each of cos and sin is that of some right frame, but together they are the frame of −φ.
  const Report r = CheckText(Ellipse(), "cos: 2/√5\nsin: 1/√5");
  ASSERT_EQ(r.items.size(), 2u);
  EXPECT_EQ(r.items[0].verdict, Verdict::Correct);
  EXPECT_EQ(r.items[1].verdict, Verdict::Incorrect);
  EXPECT_EQ(r.items[1].notes, std::vector<Note>{Note::AngleSign});
  // The turn through 180° is right as a whole; for the parabola it is not.
  const Report turned = CheckText(Ellipse(), "cos: -2/√5\nsin: 1/√5\norigin: (2; 3)");
  for (const Item& item : turned.items) EXPECT_EQ(item.verdict, Verdict::Correct) << Describe(item);
  const Report back = CheckText(Parabola(), "cos: -1\nsin: 0");
  EXPECT_EQ(back.items[0].verdict, Verdict::Incorrect);
  const Report away = CheckText(TurnedParabola(), "cos: -4/5\nsin: -3/5");
  EXPECT_EQ(away.items[0].verdict, Verdict::Incorrect);
  EXPECT_EQ(away.items[1].verdict, Verdict::Incorrect);
  // Any frame of a circle, and any point of the middle line as the origin of parallel lines.
  const Report circle = CheckText(Circle(), "cos: 3/5\nsin: -4/5\norigin: (2; -3)");
  for (const Item& item : circle.items) EXPECT_EQ(item.verdict, Verdict::Correct) << Describe(item);
  const solve::Solution parallel = Task(1, -2, 1, 0, 0, -4);  // (x − y)² = 4
  EXPECT_EQ(CheckOne(parallel, "origin: (5; 5)").verdict, Verdict::Correct);
  EXPECT_EQ(CheckOne(parallel, "origin: (5; 4)").verdict, Verdict::Incorrect);
  EXPECT_EQ(CheckOne(parallel, "centre: (-1; -1)").verdict, Verdict::Correct);
}

TEST(CheckRight, DecimalsAreApproximateUnlessExact) {
  struct Case {
    std::string_view line;
    Verdict verdict;
    Verdict exact;
  };
  // √5 = 2.2360679…, √5/3 = 0.745356…
  const Case cases[] = {
      {"c: 2,236", Verdict::Approximate, Verdict::Incorrect},
      {"c: 2.237", Verdict::Approximate, Verdict::Incorrect},
      {"c: 2.238", Verdict::Incorrect, Verdict::Incorrect},
      {"c: 2.24", Verdict::Approximate, Verdict::Incorrect},  // 0.0039 off, within 0.01
      {"c: 2.25", Verdict::Incorrect, Verdict::Incorrect},
      {"e: 0.745", Verdict::Approximate, Verdict::Incorrect},
      {"e: 0.75", Verdict::Incorrect, Verdict::Incorrect},  // two significant digits
      {"a: 3.00", Verdict::Correct, Verdict::Correct},      // exactly 3
  };
  for (const Case& c : cases) {
    const Item loose = CheckOne(Ellipse(), c.line);
    EXPECT_EQ(loose.verdict, c.verdict) << Describe(loose);
    const Item strict = CheckOne(Ellipse(), c.line, {.exact = true});
    EXPECT_EQ(strict.verdict, c.exact) << Describe(strict);
    if (c.verdict == Verdict::Approximate) {
      EXPECT_EQ(strict.notes, std::vector<Note>{Note::Decimal}) << Describe(strict);
    }
  }
}

// The typical wrong answers. Each value is the slip made by hand on the task:
//  B_not_halved: 5x² + 8xy + 8y² − 32x − 56y + 80 read with B = 4: I2 = 40 − 16 = 24,
//    I3 = 5(640 − 784) − 4(320 − 448) − 16(−112 + 128) = −464, λ = (13 ± √73)/2.
//  DE_not_halved: the centre from 5x + 2y = 32, 2x + 8y = 56: (4, 6); for the hyperbola
//    16x = 64, −9y = 54: (4, −6); for the parabola (y − 4)² = 16x − 12: vertex (3/4, 4).
//  origin_in_rotated_frame: (x0 cos φ + y0 sin φ, −x0 sin φ + y0 cos φ) = (1/√5, 8/√5).
//  c_formula: c = √(9 + 4); eccentricity_inverted: a/c = 3/√5.
TEST(CheckWrong, EachSlipGetsItsNote) {
  struct Case {
    const solve::Solution& (*key)();
    std::string_view line;
    std::vector<Note> notes;
  };
  const Case cases[] = {
      {Ellipse, "invariants: 13; 24; -464", {Note::BNotHalved}},
      {Ellipse, "eigenvalues: (13 + √73)/2; (13 − √73)/2", {Note::BNotHalved}},
      // λ = (13 ± √73)/2 and I3/I2 = −464/24: λ2 X² + λ1 Y² = 58/3, the smaller λ on X (a ≥ b).
      {Ellipse, "canonical: (13 − √73)/2·X² + (13 + √73)/2·Y² = 58/3", {Note::BNotHalved}},
      {Ellipse, "centre: (4; 6)", {Note::DENotHalved}},
      {Hyperbola, "centre: (4; -6)", {Note::DENotHalved}},
      {Parabola, "vertex: (3/4; 4)", {Note::DENotHalved}},
      {Ellipse, "canonical: X^2/4 + Y^2/9 = 1", {Note::AxesSwapped}},
      {Hyperbola, "canonical: Y^2/9 - X^2/16 = 1", {Note::AxesSwapped}},
      {TurnedParabola, "canonical: X² = Y", {Note::AxesSwapped}},
      // The x′ term −25 of the rotated equation doubles with D and E: 2p = 1 twice over.
      {TurnedParabola, "p: 1", {Note::DENotHalved, Note::PDoubled}},
      {Ellipse, "a: 2", {Note::AxesSwapped}},
      {Hyperbola, "b: 3", {Note::AxesSwapped}},
      {Ellipse, "origin: (1/√5; 8/√5)", {Note::OriginInRotatedFrame}},
      {Ellipse, "foci: (√5; 0); (-√5; 0)", {Note::CanonicalFrameCoordinates}},
      {Ellipse, "directrices: X = 9/√5; X = -9/√5", {Note::CanonicalFrameCoordinates}},
      {Ellipse, "centre: (0; 0)", {Note::CanonicalFrameCoordinates}},
      {Ellipse, "c: √13", {Note::CFormula}},
      {Ellipse, "e: √13/3", {Note::CFormula}},
      {Ellipse, "e: 3/√5", {Note::EccentricityInverted}},
      {Hyperbola, "e: 3/5", {Note::EccentricityInverted}},
      {Parabola, "p: 2", {Note::PHalved}},
      // 2p = 8 is also the p of y² − 16x − 8y + 28 = 0, the task with D and E not halved.
      {Parabola, "p: 8", {Note::DENotHalved, Note::PDoubled}},
      {Ellipse, "kind: гипербола", {Note::WrongKind}},
      {Ellipse, "kind: circle", {Note::WrongKind}},
      {Ellipse, "foci: (4; 2)", {Note::Incomplete}},
      {Ellipse, "foci: (4; 2); (0; 4); (1; 1)", {Note::Extra}},
      {Hyperbola, "asymptotes: 4x - 3y - 17 = 0", {Note::Incomplete}},
      {Ellipse, "invariants: I1 = 13; I2 = 36", {Note::Incomplete}},
      {Ellipse, "canonical: 5X² + 4XY + 8Y² − 32X − 56Y + 80 = 0", {Note::NotCanonical}},
      {Ellipse, "canonical: 4X² + 9Y² − 8/√5 X − 144/√5 Y + 80 = 0", {Note::NotCanonical}},
      {Ellipse, "cos: 1/√5\nsin: 2/√5", {Note::AxesSwapped}},  // φ + 90°: the other eigenvector
      {Ellipse, "a: half", {Note::Unreadable}},
  };
  for (const Case& c : cases) {
    const Report r = CheckText(c.key(), c.line);
    ASSERT_FALSE(r.items.empty()) << c.line;
    const Item& item = r.items.back();
    EXPECT_NE(item.verdict, Verdict::Correct) << Describe(item);
    EXPECT_EQ(item.notes, c.notes) << Describe(item);
  }
}

TEST(CheckWrong, TheSlipThatChangesTheKind) {
  // 2x² + 3xy + 2y² − 1 = 0: I2 = 4 − 9/4 > 0, an ellipse; with B = 3, I2 = 4 − 9 < 0.
  const Item item = CheckOne(Task(2, 3, 2, 0, 0, -1), "kind: hyperbola");
  EXPECT_EQ(item.verdict, Verdict::Incorrect);
  EXPECT_EQ(item.notes, (std::vector<Note>{Note::BNotHalved, Note::WrongKind}));
}

TEST(CheckWrong, NoSlipNoNote) {
  for (std::string_view line : {"a: 5", "c: 3", "centre: (3; 2)", "canonical: X^2/9 + Y^2/5 = 1",
                                "cos: 1/2", "eigenvalues: 3; 10"}) {
    const Item item = CheckOne(Ellipse(), line);
    EXPECT_EQ(item.verdict, Verdict::Incorrect) << Describe(item);
    EXPECT_TRUE(item.notes.empty()) << Describe(item);
  }
}

TEST(CheckWrong, UnreadableSaysWhatAndTheRestIsChecked) {
  std::string many = "foci:";
  for (int i = 0; i < 65; ++i) many += " (4; 2);";
  EXPECT_EQ(CheckOne(Ellipse(), many).detail.id, "check.unreadable.too_many_items");
  const Report r =
      CheckText(Ellipse(), "a: 3\nb: 2x\nfoci: (4; 2); (0 4)\nc: sqrt(-5)\nkind: овал");
  ASSERT_EQ(r.items.size(), 5u);
  EXPECT_EQ(r.items[0].verdict, Verdict::Correct);
  const std::string_view ids[] = {"check.unreadable.variable", "check.unreadable.point",
                                  "check.unreadable.negative_root", "check.unreadable.kind"};
  for (std::size_t i = 1; i < 5; ++i) {
    EXPECT_EQ(r.items[i].verdict, Verdict::Unreadable) << Describe(r.items[i]);
    EXPECT_EQ(r.items[i].detail.id, ids[i - 1]) << Describe(r.items[i]);
  }
}

// The steps against the student's own values. With the frame of −φ (sin φ = 1/√5 given for
// −1/√5) the substitution x = (2x′ − y′)/√5, y = (x′ + 2y′)/√5 turns the task into
// (36x′² + 24x′y′ + 29y′²)/5 − 120/√5·x′ − 80/√5·y′ + 80 = 0, computed by hand.
TEST(CheckSteps, FollowThroughAndTheOperationThatWentWrong) {
  const Report own = CheckText(Ellipse(),
                               "cos: 2/√5\nsin: 1/√5\n"
                               "rotated: 36x'^2 + 24x'y' + 29y'^2 - 120√5x' - 80√5y' + 400 = 0");
  EXPECT_EQ(own.items[2].verdict, Verdict::Correct) << Describe(own.items[2]);
  EXPECT_EQ(own.items[2].notes, std::vector<Note>{Note::FollowThrough});
  // The squares of a wrong rotated equation completed right: 4(x′ − 1)² + 9(y′ − 1)² + 67.
  const Report completed = CheckText(Ellipse(),
                                     "rotated: 4x'^2 + 9y'^2 - 8x' - 18y' + 80 = 0\n"
                                     "reduced: 4X^2 + 9Y^2 + 67 = 0");
  EXPECT_EQ(completed.items[0].verdict, Verdict::Incorrect);
  EXPECT_EQ(completed.items[1].verdict, Verdict::Correct) << Describe(completed.items[1]);
  EXPECT_EQ(completed.items[1].notes, std::vector<Note>{Note::FollowThrough});

  struct Case {
    std::string_view line;
    std::string_view hint;
  };
  const Case cases[] = {
      {"cos: 2/√5\nsin: -1/√5\nrotated: 4x'^2 + 2x'y' + 9y'^2 + 80 = 0", "check.hint.cross_term"},
      {"cos: 2/√5\nsin: -1/√5\nrotated: 4x'^2 + 9y'^2 - 32x' - 56y' + 80 = 0",
       "check.hint.linear_terms"},
      {"reduced: 4X^2 + 9Y^2 - 80 = 0", "check.hint.constant"},
  };
  for (const Case& c : cases) {
    const Report r = CheckText(Ellipse(), c.line);
    const Item& item = r.items.back();
    EXPECT_EQ(item.verdict, Verdict::Incorrect) << Describe(item);
    EXPECT_EQ(item.detail.id, c.hint) << Describe(item);
  }
}

TEST(CheckScore, ScoredFieldsMissingAndOverall) {
  const Report full =
      CheckText(Ellipse(),
                "kind: эллипс\ncanonical: X²/9 + Y²/4 = 1\ncentre: (2; 3)\n"
                "cos: 2/√5\nsin: -1/√5\na: 3\nb: 2\nc: 2.236\ne: √5/3\n"
                "foci: (4; 2); (0; 4)\ndirectrices: 2x - y - 10 = 0; 2x - y + 8 = 0\n"
                "eigenvalues: 4; 9");
  EXPECT_EQ(full.scored, 11);
  EXPECT_EQ(full.right, 11);
  EXPECT_EQ(full.overall, Overall::Correct);
  EXPECT_TRUE(full.missing.empty());
  EXPECT_EQ(full.notes, std::vector<Note>{Note::Decimal});

  const Report part = CheckText(Hyperbola(), "kind: гипербола\na: 4\nfoci: (7; -3)");
  EXPECT_EQ(part.scored,
            10);  // no turn: kind, canonical, centre, a, b, c, e, foci, directrices, asymptotes
  EXPECT_EQ(part.right, 1);
  EXPECT_EQ(part.overall, Overall::Partly);
  const std::vector<Field> missing = {Field::Canonical, Field::Centre,       Field::B,
                                      Field::C,         Field::Eccentricity, Field::Directrices,
                                      Field::Asymptotes};
  EXPECT_EQ(part.missing, missing);
  EXPECT_EQ(part.notes, (std::vector<Note>{Note::AxesSwapped, Note::Incomplete}));

  const Report none = CheckText(Parabola(), "kind: hyperbola");
  EXPECT_EQ(none.scored, 6);  // kind, canonical, vertex, p, focus, directrix
  EXPECT_EQ(none.overall, Overall::Incorrect);

  const solve::Solution lines = Task(1, 0, -4, 0, 0, 0);  // x² − 4y² = 0
  const Report pair = CheckText(lines,
                                "kind: пара пересекающихся прямых\ncanonical: X^2 - 4Y^2 = 0\n"
                                "centre: (0; 0)\nlines: 2x + 4y = 0; x = 2y");
  EXPECT_EQ(pair.overall, Overall::Correct) << pair.right << "/" << pair.scored;
}

TEST(CheckScore, ExpectedInTheSolversJsonSyntax) {
  const Report r = CheckText(Ellipse(), "cos: 1\ncentre: (0; 0)\nfoci: (1; 1)\ncanonical: X = 1");
  EXPECT_EQ(r.items[0].expected, "2*sqrt(5)/5");
  EXPECT_EQ(r.items[1].expected, "[2, 3]");
  EXPECT_EQ(r.items[2].expected, "[[4, 2], [0, 4]]");
  EXPECT_EQ(r.items[3].expected, "X^2/9 + Y^2/4 = 1");
}

// The answer a key gives, written as a student would: the solver's text syntax (√, −, fractions).
std::string KeyAnswer(const solve::Solution& s) {
  using exact::Syntax;
  const auto point = [](const solve::Point& p) {
    return "(" + p.x.Print(Syntax::Text) + "; " + p.y.Print(Syntax::Text) + ")";
  };
  const auto line = [](const solve::Line& l) {
    return l.a.PrintGrouped(Syntax::Text) + "x + " + l.b.PrintGrouped(Syntax::Text) + "y + " +
           l.c.PrintGrouped(Syntax::Text) + " = 0";
  };
  std::string out = "kind: " + std::string(solve::JsonName(s.kind)) + "\n";
  out += "canonical: " + solve::CanonicalEquation(s, Syntax::Text) + "\n";
  out += "cos: " + s.cos_phi.Print(Syntax::Text) + "\nsin: " + s.sin_phi.Print(Syntax::Text) + "\n";
  out += "origin: " + point(s.origin) + "\n";
  if (s.centre) out += "centre: " + point(s.centre->original) + "\n";
  if (s.vertex) out += "vertex: " + point(s.vertex->original) + "\n";
  const std::pair<const char*, const std::optional<exact::Root>*> numbers[] = {
      {"a", &s.a}, {"b", &s.b}, {"c", &s.c}, {"e", &s.eccentricity}, {"p", &s.p}};
  for (const auto& [name, value] : numbers)
    if (value->has_value()) out += std::string(name) + ": " + (*value)->Print(Syntax::Text) + "\n";
  for (const auto& f : s.foci) out += "focus: " + point(f.original) + "\n";
  for (const auto& d : s.directrices) out += "directrix: " + line(d.original) + "\n";
  for (const auto& a : s.asymptotes) out += "asymptote: " + line(a.original) + "\n";
  for (const auto& l : s.lines) out += "line: " + line(l.original) + "\n";
  out +=
      "eigenvalues: " + s.lambda1.Print(Syntax::Text) + "; " + s.lambda2.Print(Syntax::Text) + "\n";
  if (s.tan_phi) out += "tg: " + s.tan_phi->Print(Syntax::Text) + "\n";
  out += "invariants: I1 = " + s.I1.Print(Syntax::Text) + "; I2 = " + s.I2.Print(Syntax::Text) +
         "; I3 = " + s.I3.Print(Syntax::Text) + "\n";
  const solve::RotatedEquation& r = s.after_rotation;
  const auto term = [](const exact::Root& k, std::string_view name) {
    return " + " + k.PrintGrouped(Syntax::Text) + std::string(name);
  };
  out += "rotated: 0" + term(r.A, "x′²") + term(2 * r.B, "x′y′") + term(r.C, "y′²") +
         term(2 * r.D, "x′") + term(2 * r.E, "y′") + term(r.F, "") + " = 0\n";
  out += "reduced: 0" + term(s.reduced_XX, "X²") + term(s.reduced_YY, "Y²") +
         term(2 * s.reduced_X, "X") + term(s.reduced_F, "") + " = 0\n";
  return out;
}

TEST(CheckProperty, TheKeysOwnAnswerIsRightAndAPerturbedOneNever) {
  std::mt19937 random(24);
  std::uniform_int_distribution<int> small(-6, 6);
  int tasks = 0;
  while (tasks < 150) {
    const solve::Coefficients k = solve::OfTerms(small(random), small(random), small(random),
                                                 small(random), small(random), small(random));
    if (!k.IsSecondOrder()) continue;
    ++tasks;
    const solve::Solution s = solve::Solve(k);
    const std::string answer = KeyAnswer(s);
    const Report r = CheckText(s, answer);
    EXPECT_EQ(r.overall, Overall::Correct) << answer;
    for (const Item& item : r.items)
      EXPECT_EQ(item.verdict, Verdict::Correct) << Describe(item) << "\n" << answer;
    // One value changed: the answer is no longer fully right.
    const std::string perturbed[] = {
        answer + "a: 1/7\n",
        answer + "centre: (1/7; 0)\n",
        answer + "canonical: " + solve::CanonicalEquation(s, exact::Syntax::Text) + " + 1/7\n",
    };
    for (const std::string& p : perturbed) {
      const Report wrong = CheckText(s, p);
      EXPECT_NE(wrong.items.back().verdict, Verdict::Correct) << p;
    }
  }
}

}  // namespace
}  // namespace conic::check
