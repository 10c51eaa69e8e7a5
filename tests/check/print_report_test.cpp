// The printed verdicts of hand-made reports: the student's text whole, in both languages; the
// JSON line read back; the grade table of a small class with its totals and note counts.
#include "check/print_report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace conic::check {
namespace {

// An ellipse answered with a, a wrong b (the xy slip) and an approximate e; c and the foci asked
// for and not given.
Report EllipseReport() {
  // The verdicts, counts and notes are set by hand, so the printing tests depend on nothing that
  // grades. Keep them consistent when editing: the five scored fields are the three items plus the
  // two in missing, and the two right ones are the items not marked Incorrect.
  Report report;
  report.kind = solve::Kind::Ellipse;
  Item a;
  a.field = Field::A;
  a.given = "3";
  a.verdict = Verdict::Correct;
  a.expected = "3";
  Item b;
  b.field = Field::B;
  b.given = "√5";
  b.verdict = Verdict::Incorrect;
  b.notes = {Note::BNotHalved};
  b.expected = "2";
  Item e;
  e.field = Field::Eccentricity;
  e.given = "0.745";
  e.verdict = Verdict::Approximate;
  e.notes = {Note::Decimal};
  e.expected = "sqrt(5)/3";
  report.items = {a, b, e};
  report.missing = {Field::C, Field::Foci};
  // The report carries its own note list beside those of the items. The text view explains a note
  // under its item, while the JSON record also has this list at its top level.
  report.notes = {Note::BNotHalved, Note::Decimal};
  report.scored = 5;
  report.right = 2;
  report.overall = Overall::Partly;
  return report;
}

// FromCode's result is dereferenced unchecked, so pass only codes it knows; the tests use "en" and
// "ru".
lang::Language Lang(const char* code) { return *lang::Language::FromCode(code); }

TEST(ReportTextTest, TheStudentsViewWhole) {
  AnswerSource source;
  source.task = "5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0";
  // With both flags off, neither the task nor the key's values are printed, even though the source
  // has a task and each item an expected value.
  EXPECT_EQ(ReportText(EllipseReport(), source, {Lang("en"), false, false}),
            "✓ a: 3\n"
            "✗ b: √5\n"
            "    The xy coefficient seems to be taken whole. In Ax² + 2Bxy + Cy² + … B is half "
            "the coefficient of xy.\n"
            "≈ eccentricity: 0.745\n"
            "    A decimal. Give the exact value: a fraction or a root, such as 2/3 or √5/3.\n"
            "Not given: c, foci.\n"
            "Score: 2 of 5 (0.4), partly right.\n");
  source.line = 7;
  // With both flags on, the task line and the key's values appear. The given text stays as typed
  // (√5), the expected one as stored (sqrt(5)/3), and the Russian score takes a decimal comma: 2/5
  // is 0,4.
  EXPECT_EQ(ReportText(EllipseReport(), source, {Lang("ru"), true, true}),
            "Строка 7: 5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0\n"
            "✓ a: 3\n"
            "    в ключе: 3\n"
            "✗ b: √5\n"
            "    Похоже, коэффициент при xy взят целиком. В уравнении Ax² + 2Bxy + Cy² + … B — "
            "его половина.\n"
            "    в ключе: 2\n"
            "≈ эксцентриситет: 0.745\n"
            "    Десятичная дробь. Дайте точное значение: дробь или корень, например 2/3 или "
            "√5/3.\n"
            "    в ключе: sqrt(5)/3\n"
            "Не указано: c, фокусы.\n"
            "Итог: 2 из 5 (0,4), верно отчасти.\n");
}

TEST(ReportTextTest, ADetailAndAStudentOfAKey) {
  Report report;
  Item cos;
  cos.field = Field::Cos;
  cos.given = "two";
  cos.verdict = Verdict::Unreadable;
  cos.detail = {"check.cli.bad_task", {"'two'"}};  // any message: the detail is printed as it is
  report.items = {cos};
  // right and overall keep their defaults, which must print as 0 of 4 and "not right". The item
  // has no expected value either, so no key line follows it.
  report.scored = 4;
  AnswerSource source{3, "x^2 = y", true, "Ann", 2, 5};
  const std::string text = ReportText(report, source, {Lang("en"), false, true});
  EXPECT_EQ(text,
            "Ann: variant 2, task 5 (line 3)\n"
            "? cos φ: two\n"
            "    the task is no second-order equation: 'two'\n"
            "Score: 0 of 4 (0), not right.\n");
}

TEST(ReportJsonTest, OneLineReadBack) {
  AnswerSource source{4, "x^2 + 4y^2 = 4", true, "Ann \"A\"", 1, 2};
  // The quotation marks in the name check escaping: they must survive the round trip through the
  // parser.
  const std::string line = ReportJson(EllipseReport(), source, true);
  // The first newline found has to be the last character, so the record is a single line that ends
  // with its own line break.
  ASSERT_EQ(line.find('\n'), line.size() - 1);
  const nlohmann::json json = nlohmann::json::parse(line);
  EXPECT_EQ(json["line"], 4);
  EXPECT_EQ(json["student"], "Ann \"A\"");
  EXPECT_EQ(json["variant"], 1);
  EXPECT_EQ(json["number"], 2);
  EXPECT_EQ(json["task"], "x^2 + 4y^2 = 4");
  EXPECT_EQ(json["kind"], "ellipse");
  EXPECT_EQ(json["verdict"], "partly");
  EXPECT_EQ(json["score"], 0.4);
  EXPECT_EQ(json["missing"], nlohmann::json({"c", "foci"}));
  EXPECT_EQ(json["notes"], nlohmann::json({"B_not_halved", "decimal"}));
  // The size is asserted because the lines below index into the array.
  ASSERT_EQ(json["items"].size(), 3u);
  // The whole object is compared, so an extra or missing key fails too. The library turns a braced
  // list of pairs that start with a string into an object, and the list holding one note into an
  // array.
  EXPECT_EQ(json["items"][1], nlohmann::json({{"field", "b"},
                                              {"given", "√5"},
                                              {"verdict", "incorrect"},
                                              {"notes", {"B_not_halved"}},
                                              {"expected", "2"}}));
  EXPECT_EQ(json["items"][2]["verdict"], "approximate");
  // Without a key the record has no student; without --show-answer no expected value.
  const nlohmann::json plain =
      nlohmann::json::parse(ReportJson(EllipseReport(), {1, "x^2 + 4y^2 = 4", false, "", 0, 0}, false));
  // contains is used because operator[] on a const json object requires the key to exist.
  EXPECT_FALSE(plain.contains("student"));
  EXPECT_FALSE(plain["items"][0].contains("expected"));
}

TEST(ScoreTextTest, ThreeDecimalsRoundedHalfUp) {
  // 1/16 is 0.0625, an exact tie at the third decimal, and must go up to 0.063; rounding half to
  // even would give 0.062. Trailing zeros are dropped (0.5), and 0/0 gives "0" instead of
  // dividing.
  const struct {
    int right, scored;
    const char* text;
  } cases[] = {{0, 9, "0"}, {9, 9, "1"}, {1, 2, "0.5"}, {7, 9, "0.778"},
               {1, 8, "0.125"}, {1, 16, "0.063"}, {2, 3, "0.667"}, {0, 0, "0"}};
  for (const auto& c : cases) {
    Report report;
    report.right = c.right;
    report.scored = c.scored;
    EXPECT_EQ(ScoreText(report), c.text) << c.right << "/" << c.scored;
  }
}

TEST(GradeTableTest, RowsTotalsAndNoteCounts) {
  // Fills in just the fields the table shows; items stay empty, so the notes column has to come
  // from the report's own list.
  const auto report = [](int right, int scored, Overall overall, std::vector<Note> notes) {
    Report r;
    r.right = right;
    r.scored = scored;
    r.overall = overall;
    r.notes = std::move(notes);
    return r;
  };
  // One student answers twice with another in between, so totals must group by name and not by
  // neighbouring rows. The last answer has an empty name and still gets a row and a total.
  const std::vector<GradedAnswer> answers = {
      {{2, "", true, "Ivanov, I.", 1, 1}, report(1, 3, Overall::Partly, {Note::AngleSign})},
      {{3, "", true, "Petrova", 2, 1}, report(9, 9, Overall::Correct, {})},
      {{4, "", true, "Ivanov, I.", 1, 2},
       report(1, 2, Overall::Partly, {Note::BNotHalved, Note::AngleSign})},
      {{5, "", true, "", 3, 1}, report(0, 5, Overall::Incorrect, {Note::WrongKind})},
  };
  // The totals follow the order in which students first appear. The first one has 1/3 + 1/2 =
  // 0.833. Notes are counted once per answer that has them, so angle_sign gets 2, and B_not_halved
  // is listed before it although angle_sign is met first. Several notes share one cell, parted by
  // spaces, which needs no quoting.
  EXPECT_EQ(GradeTable(answers),
            "student,variant,number,score,verdict,notes\n"
            "\"Ivanov, I.\",1,1,0.333,partly,angle_sign\n"
            "Petrova,2,1,1,correct,\n"
            "\"Ivanov, I.\",1,2,0.5,partly,B_not_halved angle_sign\n"
            ",3,1,0,incorrect,wrong_kind\n"
            "\n"
            "student,answers,total\n"
            "\"Ivanov, I.\",2,0.833\n"
            "Petrova,1,1\n"
            ",1,0\n"
            "\n"
            "note,answers\n"
            "B_not_halved,1\n"
            "angle_sign,2\n"
            "wrong_kind,1\n");
}

TEST(CsvCellTest, QuotedOnlyWhenItMustBe) {
  EXPECT_EQ(CsvCell("plain"), "plain");
  // An empty cell stays bare, which is why a row without notes ends in a comma.
  EXPECT_EQ(CsvCell(""), "");
  EXPECT_EQ(CsvCell("a,b"), "\"a,b\"");
  // A semicolon forces quotes although the table itself is separated by commas.
  EXPECT_EQ(CsvCell("a;b"), "\"a;b\"");
  // Inner quotation marks are doubled and the cell is then wrapped: 7 characters become 11.
  EXPECT_EQ(CsvCell("say \"x\""), "\"say \"\"x\"\"\"");
  EXPECT_EQ(CsvCell("two\nlines"), "\"two\nlines\"");
  EXPECT_EQ(CsvCell(" padded"), "\" padded\"");
}

}  // namespace
}  // namespace conic::check
