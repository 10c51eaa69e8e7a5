// Fuzzes the readers of `conic check`'s answers below its I/O: the first byte chooses the reader
// (the lines "field: value" of one answer, a JSON Lines or CSV file with or without a key, a key),
// the rest is its text. Every answer read is checked against one task and printed in each format
// and language; a JSON line must read back as one JSON object, the score stay within the fields
// asked for, and a CSV table read, written and read again give the same cells. Any exception,
// or a broken rule, aborts so that libFuzzer reports the input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "check/answer_file.h"
#include "check/answer_text.h"
#include "check/print_report.h"
#include "lang/catalogue.h"
#include "solve/solve_text.h"

namespace {

using namespace conic;

const solve::Solution& Task() {
  static const solve::SolvedText solved(solve::SolveText("5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0"));
  return solved.solution;
}

void CheckAndPrint(const check::Answer& answer, const check::AnswerSource& source) {
  for (const bool exact : {false, true}) {
    const check::Report report = check::Check(Task(), answer, {exact});
    if (report.right < 0 || report.right > report.scored) std::abort();
    const std::string line = check::ReportJson(report, source, true);
    if (line.find('\n') != line.size() - 1) std::abort();
    if (!nlohmann::json::parse(line, nullptr, false).is_object()) std::abort();
    for (const lang::Catalogue* c : lang::Catalogues())
      check::ReportText(report, source, {*lang::Language::FromCode(c->code), true, true});
    check::GradeTable({{source, report}});
  }
}

// The cells of `table` written back as CSV.
std::string Written(const check::CsvTable& table, char separator) {
  std::string text;
  for (const check::CsvRow& row : table.rows) {
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
      if (i > 0) text += separator;
      text += check::CsvCell(row.cells[i]);
    }
    text += '\n';
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A few answers are enough to reach every path of the readers; longer files only repeat them.
  if (size < 1 || size > 4096) return 0;
  const int mode = data[0] % 6;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    if (mode == 0) {
      CheckAndPrint(check::ReadAnswerLines(text).answer, {});
    } else if (mode <= 4) {
      const bool keyed = mode % 2 == 0;
      const check::AnswerFile file = check::ReadAnswerFile(
          text, mode <= 2 ? check::AnswerFormat::JsonLines : check::AnswerFormat::Csv, keyed);
      for (const check::AnswerRecord& record : file.records)
        CheckAndPrint(record.answer, {record.line, record.task, keyed, record.student,
                                      record.variant, record.number});
      if (mode > 2) {
        // Only the cells are compared: a quote left open is closed by the writer.
        for (const char separator : {',', ';'}) {
          const check::CsvTable table = check::ReadCsv(text, separator);
          const check::CsvTable again = check::ReadCsv(Written(table, separator), separator);
          if (again.rows.size() != table.rows.size()) std::abort();
          for (std::size_t i = 0; i < table.rows.size(); ++i)
            if (again.rows[i].cells != table.rows[i].cells) std::abort();
        }
      }
    } else {
      const check::SetKey key = check::ReadSetKey(text);
      for (const check::KeyTask& task : key.tasks)
        if (key.Find(task.variant, task.number) != &task) std::abort();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "exception while reading an answer: %s\n", e.what());
    std::abort();
  }
  return 0;
}
