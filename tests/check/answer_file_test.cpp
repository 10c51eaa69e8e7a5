// The readers of answer files and keys: CSV by RFC 4180 (quotes, line breaks in cells, CRLF, a
// byte order mark), JSON Lines with lists, and the messages that name a record's line.
#include "check/answer_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace conic::check {
namespace {

using Cells = std::vector<std::string>;

// Drops the line numbers, so that a test on cells compares nothing else;
// RowsKnowTheLineTheyStartOn covers the lines.
std::vector<Cells> CellsOf(const CsvTable& table) {
  std::vector<Cells> rows;
  for (const CsvRow& row : table.rows) rows.push_back(row.cells);
  return rows;
}

// Keeps the order and the repeats: two foci columns must come back as two Foci entries, not as one
// merged or overwritten value.
std::vector<std::pair<Field, std::string>> FieldsOf(const Answer& answer) {
  std::vector<std::pair<Field, std::string>> fields;
  for (const GivenField& given : answer.fields) fields.emplace_back(given.field, given.text);
  return fields;
}

// The cases fix where a row and a cell end. A last line without a newline is still a row, and a
// trailing comma opens one more empty cell, so "a,," has three cells and "," has two. Doubled
// quotes inside a quoted cell stand for one.
TEST(ReadCsvTest, CellsByTheRfc) {
  const struct {
    const char* text;
    std::vector<Cells> rows;
  } cases[] = {
      {"a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
      {"a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
      {"a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
      {"\"(2, 3)\",x\n", {{"(2, 3)", "x"}}},
      {"\"say \"\"hi\"\"\",\"\"\n", {{"say \"hi\"", ""}}},
      {"\"two\nlines\",z\n", {{"two\nlines", "z"}}},
      {"\"crlf\r\ninside\",z\r\n", {{"crlf\r\ninside", "z"}}},
      {"a,,\n", {{"a", "", ""}}},
      {",\n", {{"", ""}}},
      {"a;b,c\n", {{"a;b", "c"}}},
      // A CR inside the quotes is the cell's own; only the line's end loses its CR.
      {"\"cr\r\"\r\n", {{"cr\r"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(CellsOf(ReadCsv(c.text)), c.rows) << c.text;
  // The separator is an argument here, a comma when left out; a quoted separator stays in its cell
  // whichever character it is.
  EXPECT_EQ(CellsOf(ReadCsv("a;\"b;c\"\n", ';')), (std::vector<Cells>{{"a", "b;c"}}));
}

TEST(ReadCsvTest, RowsKnowTheLineTheyStartOn) {
  const CsvTable table = ReadCsv("h\n\"1\n2\n3\"\nnext\n\"open\nnever closed");
  // Stops the test here if a row is missing, since the lines below index up to rows[3].
  ASSERT_EQ(table.rows.size(), 4u);
  EXPECT_EQ(table.rows[1].line, 2);
  EXPECT_EQ(table.rows[2].line, 5);
  EXPECT_EQ(table.rows[3].line, 6);
  EXPECT_EQ(table.rows[3].cells, Cells{"open\nnever closed"});
  EXPECT_EQ(table.unclosed_line, 6);
}

// Headers match in any case, and two columns may name the same field: "Foci" and "foci" both add
// to Foci. An empty cell adds no field, so the second record has neither a nor a second focus.
TEST(AnswerFileTest, CsvAnswersToTasks) {
  const AnswerFile file = ReadAnswerFile(
      "\xEF\xBB\xBF"
      "Task,a,Foci,foci\r\n"
      "x^2/9 + y^2/4 = 1,3,\"(√5; 0)\",\"(-√5, 0)\"\r\n"
      "\r\n"
      "\"x^2 - y^2 = 1\",,\"(√2; 0);\r\n(−√2; 0)\",\r\n",
      AnswerFormat::Csv, false);
  EXPECT_TRUE(file.errors.empty());
  ASSERT_EQ(file.records.size(), 2u);
  EXPECT_EQ(file.records[0].task, "x^2/9 + y^2/4 = 1");
  EXPECT_EQ(file.records[0].line, 2);
  EXPECT_EQ(FieldsOf(file.records[0].answer),
            (std::vector<std::pair<Field, std::string>>{
                {Field::A, "3"}, {Field::Foci, "(√5; 0)"}, {Field::Foci, "(-√5, 0)"}}));
  EXPECT_EQ(file.records[1].line, 4);
  // The CR and the LF inside the cell each come back as a space, hence the two spaces between the
  // points.
  EXPECT_EQ(FieldsOf(file.records[1].answer),
            (std::vector<std::pair<Field, std::string>>{{Field::Foci, "(√2; 0);  (−√2; 0)"}}));
}

// The caller passes the same AnswerFormat::Csv as for commas, so the reader has to find the
// semicolon from the text itself. The commas in the student's name and in 0,8 must then stay
// inside their cells.
TEST(AnswerFileTest, CsvOfAClassWithSemicolonsAndRussianHeaders) {
  // As a spreadsheet saves it where the decimal separator is a comma.
  const AnswerFile file = ReadAnswerFile(
      "student;variant;number;тип;эксцентриситет\n"
      "\"Иванов, И.\";2;3;эллипс;0,8\n"
      "Петров;x;1;эллипс;1\n"
      "Сидоров;1;2;парабола;1;лишнее\n",
      AnswerFormat::Csv, true);
  ASSERT_EQ(file.records.size(), 1u);
  const AnswerRecord& record = file.records[0];
  EXPECT_EQ(record.student, "Иванов, И.");
  EXPECT_EQ(record.variant, 2);
  EXPECT_EQ(record.number, 3);
  EXPECT_EQ(FieldsOf(record.answer), (std::vector<std::pair<Field, std::string>>{
                                         {Field::Kind, "эллипс"}, {Field::Eccentricity, "0,8"}}));
  EXPECT_EQ(file.errors, (std::vector<lang::Message>{{"check.file.no_variant", {"3"}},
                                                     {"check.file.too_many_cells", {"4"}}}));
}

// A header fault rejects the whole file with a single message, even when the rows below could be
// read, because without a usable header no cell can be assigned. The flag `keyed` decides which
// columns are required: a task without it, variant and number with it.
TEST(AnswerFileTest, CsvHeadersThatCannotBeUsed) {
  const struct {
    const char* text;
    bool keyed;
    lang::Message error;
  } cases[] = {
      {"", false, {"check.file.no_header", {}}},
      {"task,a,colour\nx^2+y^2=1,1,red\n", false, {"check.file.unknown_column", {"colour"}}},
      {"task,eccentricty\nx^2+y^2=1,0\n",
       false,
       {"check.file.unknown_column_did_you_mean", {"eccentricty", "eccentricity"}}},
      {"a,b\n1,2\n", false, {"check.file.no_task_column", {}}},
      {"student,variant,a\nI,1,2\n", true, {"check.file.no_key_columns", {}}},
      // A keyed file names no task; a task column there is a field it does not know.
      {"task,variant,number\nx,1,1\n", true, {"check.file.unknown_column", {"task"}}},
  };
  for (const auto& c : cases) {
    const AnswerFile file = ReadAnswerFile(c.text, AnswerFormat::Csv, c.keyed);
    EXPECT_TRUE(file.records.empty()) << c.text;
    EXPECT_EQ(file.errors, std::vector<lang::Message>{c.error}) << c.text;
  }
}

// A JSON number becomes text, 2 giving "2", so later steps see the same form as from CSV. A list
// gives one entry for each element, while null and a string of spaces count as not answered and
// add nothing.
TEST(AnswerFileTest, JsonLinesWithListsAndNumbers) {
  const AnswerFile file = ReadAnswerFile(
      "\xEF\xBB\xBF{\"task\": \"x^2 + 4y^2 = 4\", \"answer\": {\"a\": 2, \"b\": \"1\", "
      "\"фокусы\": [\"(√3; 0)\", \"(-√3; 0)\"], \"c\": null, \"p\": \"  \"}}\n"
      "\n"
      "{\"task\": \"y^2 = 4x\", \"answer\": {\"P\": \"2\"}}\n",
      AnswerFormat::JsonLines, false);
  EXPECT_TRUE(file.errors.empty());
  ASSERT_EQ(file.records.size(), 2u);
  EXPECT_EQ(
      FieldsOf(file.records[0].answer),
      (std::vector<std::pair<Field, std::string>>{
          {Field::A, "2"}, {Field::B, "1"}, {Field::Foci, "(√3; 0)"}, {Field::Foci, "(-√3; 0)"}}));
  EXPECT_EQ(file.records[1].line, 3);
  EXPECT_EQ(file.records[1].task, "y^2 = 4x");
  EXPECT_EQ(FieldsOf(file.records[1].answer),
            (std::vector<std::pair<Field, std::string>>{{Field::P, "2"}}));
}

TEST(AnswerFileTest, JsonRecordsLeftOutNameTheirLine) {
  const AnswerFile file = ReadAnswerFile(
      "{\"task\": \"x^2+y^2=1\", \"answer\": {\"a\": \"1\"}}\n"
      "not json\n"
      "[1, 2]\n"
      "{\"answer\": {\"a\": \"1\"}}\n"
      "{\"task\": \"x^2+y^2=1\"}\n"
      "{\"task\": \"x^2+y^2=1\", \"answer\": {\"colour\": \"red\"}}\n"
      "{\"task\": \"x^2+y^2=1\", \"answer\": {\"foci\": [[\"(1; 0)\"]]}}\n"
      "{\"task\": \"x^2+y^2=1\", \"answer\": {\"a\": {\"value\": 1}}}\n"
      "{\"task\": \"x^2+y^2=1\", \"answer\": {\"a\": \"1\"}",
      AnswerFormat::JsonLines, false);
  ASSERT_EQ(file.records.size(), 1u);
  EXPECT_EQ(file.errors, (std::vector<lang::Message>{
                             {"check.file.not_json", {"2"}},
                             {"check.file.not_json", {"3"}},
                             {"check.file.no_task", {"4"}},
                             {"check.file.no_answer", {"5"}},
                             {"check.file.unknown_field", {"6", "colour"}},
                             {"check.file.bad_value", {"7", "foci"}},
                             {"check.file.bad_value", {"8", "a"}},
                             {"check.file.not_json", {"9"}},
                         }));
}

// The suggestion is the singular Russian name, the nearest to what was typed, and not the field's
// English name. The misspelt field takes its whole record with it.
TEST(AnswerFileTest, AMistypedFieldIsNamedWithTheNearestName) {
  const AnswerFile file =
      ReadAnswerFile("{\"task\": \"x^2+y^2=1\", \"answer\": {\"директрисса\": \"x = 2\"}}\n",
                     AnswerFormat::JsonLines, false);
  EXPECT_TRUE(file.records.empty());
  EXPECT_EQ(file.errors, (std::vector<lang::Message>{{"check.file.unknown_field_did_you_mean",
                                                      {"1", "директрисса", "директриса"}}}));
}

// Variant and number may be JSON numbers or strings of digits: 2 and "3" are both read. Zero, a
// fraction and a missing variant all end in the same message, so variants count from 1. In a keyed
// file a task does not stand in for them.
TEST(AnswerFileTest, JsonAnswersToAKey) {
  const AnswerFile file = ReadAnswerFile(
      "{\"student\": \"Ann\", \"variant\": 2, \"number\": \"3\", \"answer\": {\"kind\": "
      "\"ellipse\"}}\n"
      "{\"student\": \"Bob\", \"variant\": 0, \"number\": 1, \"answer\": {}}\n"
      "{\"student\": \"Cy\", \"variant\": 1.5, \"number\": 1, \"answer\": {}}\n"
      "{\"task\": \"x^2+y^2=1\", \"answer\": {}}\n",
      AnswerFormat::JsonLines, true);
  ASSERT_EQ(file.records.size(), 1u);
  EXPECT_EQ(file.records[0].student, "Ann");
  EXPECT_EQ(file.records[0].variant, 2);
  EXPECT_EQ(file.records[0].number, 3);
  EXPECT_EQ(file.errors, (std::vector<lang::Message>{{"check.file.no_variant", {"2"}},
                                                     {"check.file.no_variant", {"3"}},
                                                     {"check.file.no_variant", {"4"}}}));
}

// Only the ending ".csv", in any case, selects CSV. Any other name here falls back to JSON Lines,
// including "-" and a bare "csv" with no dot.
TEST(AnswerFileTest, FormatByTheFileName) {
  EXPECT_EQ(AnswerFormatOf("class.csv"), AnswerFormat::Csv);
  EXPECT_EQ(AnswerFormatOf("data/CLASS.CSV"), AnswerFormat::Csv);
  EXPECT_EQ(AnswerFormatOf("answers.jsonl"), AnswerFormat::JsonLines);
  EXPECT_EQ(AnswerFormatOf("-"), AnswerFormat::JsonLines);
  EXPECT_EQ(AnswerFormatOf("csv"), AnswerFormat::JsonLines);
}

TEST(ReadKeyTest, TasksByVariantAndNumber) {
  const SetKey key = ReadSetKey(
      "{\"seed\": 3, \"variant\": 1, \"number\": 1, \"equation\": \"x² + 4y² − 4 = 0\"}\n"
      "{\"seed\": 3, \"variant\": 2, \"number\": 1, \"equation\": \"y² − 4x = 0\"}\n");
  EXPECT_TRUE(key.errors.empty());
  // Guards the dereferences below: Find returns a null pointer for a pair that the key does not
  // hold, as (1, 2) shows. Its arguments are the variant, then the number.
  ASSERT_NE(key.Find(2, 1), nullptr);
  EXPECT_EQ(key.Find(2, 1)->equation, "y² − 4x = 0");
  EXPECT_EQ(key.Find(2, 1)->line, 2);
  EXPECT_EQ(key.Find(1, 2), nullptr);
}

TEST(ReadKeyTest, WhatIsNoKey) {
  const struct {
    const char* text;
    lang::Message error;
  } cases[] = {
      {"", {"check.key.empty", {}}},
      {"\n\n", {"check.key.empty", {}}},
      {"student,variant,number\n", {"check.key.not_a_task", {"1"}}},
      {"{\"task\": \"x^2+y^2=1\", \"answer\": {}}\n", {"check.key.not_a_task", {"1"}}},
      {"{\"variant\": 1, \"number\": \"1\", \"equation\": \"x^2+y^2=1\"}\n",
       {"check.key.not_a_task", {"1"}}},
      {"{\"variant\": 1, \"number\": 1, \"equation\": \"x^2+y^2=1\"}\n"
       "{\"variant\": 1, \"number\": 1, \"equation\": \"x^2+y^2=4\"}\n",
       {"check.key.repeated", {"2", "1", "1", "1"}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadSetKey(c.text).errors, std::vector<lang::Message>{c.error}) << c.text;
}

}  // namespace
}  // namespace conic::check
