// Many answers in one file, and the answer key they are graded by: the readers of `conic check
// --answers FILE` and `--key KEY`. Pure text in, records out; opening the files is the caller's.
//
// Answers come as JSON Lines, one object a line:
//   {"task": TEXT, "answer": {FIELD: VALUE, ...}}                         (no key)
//   {"student": NAME, "variant": V, "number": N, "answer": {FIELD: VALUE, ...}}  (with a key)
// where VALUE is a string (or a number) or a list of them for a list field; or as CSV (RFC 4180:
// quoted cells, "" for a quote, line breaks inside quotes, CRLF or LF) with a header row naming
// the columns, `task` or `student,variant,number`, then one column a field, in any order. A list
// field's cell holds its items separated by ';' (or the field has several columns). A header that
// has no comma but a ';' sets ';' as the separator, the way spreadsheets save CSV in locales with
// a decimal comma. A UTF-8 byte order mark at the start is skipped.
//
// A record that cannot be used (not JSON, an unknown field name, no task) is left out and its
// line named in a message; the others are read on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/report.h"
#include "lang/lang.h"

namespace conic::check {

enum class AnswerFormat : uint8_t { JsonLines, Csv };

// Csv for a name ending in ".csv" (any case), else JsonLines.
AnswerFormat AnswerFormatOf(std::string_view file_name);

struct AnswerRecord {
  int line = 0;      // where the record starts in the file, from 1
  std::string task;  // the equation, when the answers are read without a key
  std::string student;
  int variant = 0, number = 0;  // the key's task, when they are read with one
  Answer answer;
};

struct AnswerFile {
  std::vector<AnswerRecord> records;  // in the file's order
  // One message for each record left out (its line is the first argument), and for a header
  // row that cannot be used (then there are no records).
  std::vector<lang::Message> errors;
};

// `keyed`: the records name their task by variant and number, not by its text.
AnswerFile ReadAnswerFile(std::string_view text, AnswerFormat format, bool keyed);

// One task of a problem set's key (the lines of `conic generate --format json`).
struct KeyTask {
  int line = 0;  // in the key
  int variant = 0, number = 0;
  std::string equation;  // as the set prints it, for solve::SolveText
};

struct SetKey {
  std::vector<KeyTask> tasks;
  // Why the text is no key (the first line that is not a task, a task given twice); the key is
  // then of no use.
  std::vector<lang::Message> errors;
  std::map<std::pair<int, int>, std::size_t> index;  // (variant, number) -> its place in tasks

  // The task of variant `variant` numbered `number`, or nullptr.
  const KeyTask* Find(int variant, int number) const;
};

SetKey ReadSetKey(std::string_view text);

// The cells of CSV `text`, row by row, each row with the line it starts on. A row whose quote
// is never closed ends the text and is reported in `unclosed_line` (0 when all are closed).
struct CsvRow {
  int line = 0;
  std::vector<std::string> cells;
};
struct CsvTable {
  std::vector<CsvRow> rows;
  int unclosed_line = 0;
};
CsvTable ReadCsv(std::string_view text, char separator = ',');

}  // namespace conic::check
