// A checked answer written out: the student's view as text in their language, one JSON line for
// tools and the page, and the teacher's grade table of a class as CSV.
#pragma once

#include <string>
#include <vector>

#include "check/report.h"
#include "lang/lang.h"

namespace conic::check {

// Where an answer came from, printed with its verdicts.
struct AnswerSource {
  int line = 1;      // its line in the answers file (1 for the answer on standard input)
  std::string task;  // the equation it answers
  bool keyed = false;  // it names a task of a key: student, variant and number are printed
  std::string student;
  int variant = 0, number = 0;
};

// The score, the share of the asked fields that are right, rounded to three decimals with its
// zeros dropped: "1", "0.5", "0.778"; `decimal_comma` writes "0,778".
std::string ScoreText(const Report& report, bool decimal_comma = false);

struct TextOptions {
  lang::Language language;
  bool show_answer = false;  // each item with the key's value
  bool heading = false;      // a line naming the answer first, for one answer of many
};

// A line for each field given (✓ right, ≈ approximate, ✗ wrong, ? unreadable) with the notes in
// words and their hints, then the asked fields that are missing, then the score.
std::string ReportText(const Report& report, const AnswerSource& source,
                       const TextOptions& options);

// One line of JSON, its newline included.
std::string ReportJson(const Report& report, const AnswerSource& source, bool show_answer);

// The grade table of answers to a key: a row an answer (student, variant, number, score,
// verdict, notes), a blank line, a row a student (the answers and the sum of their scores, in
// the order the students first appear), a blank line, and how many answers have each note.
struct GradedAnswer {
  AnswerSource source;
  Report report;
};
std::string GradeTable(const std::vector<GradedAnswer>& answers);

// A CSV cell, quoted when it must be (a separator, a quote, a line break, blanks at its ends).
std::string CsvCell(std::string_view text);

}  // namespace conic::check
