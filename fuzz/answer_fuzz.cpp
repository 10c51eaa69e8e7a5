// Fuzzes the reading and checking of a student's answer: the first line is the task (a fixed
// ellipse when it does not solve), the rest the answer's lines. No input may throw out of the
// readers or the checker, the report keeps its invariants, and a number read and printed reads
// back as the same value.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "check/answer_text.h"
#include "check/key.h"
#include "check/values.h"
#include "solve/solve_text.h"

namespace {

using namespace conic;

void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// Every reader on the value, and the number's print read back.
void ReadEveryWay(std::string_view value) {
  const check::Read<check::Number> number = check::ReadNumber(value);
  if (number.value) {
    const std::string printed = number.value->value.Print(exact::Syntax::Text);
    const check::Read<check::Number> again = check::ReadNumber(printed);
    if (!again.value || !check::Same(again.value->value, number.value->value))
      Fail("a number printed does not read back as itself");
  }
  check::ReadPoint(value);
  check::ReadLine(value);
  check::ReadKind(value);
  check::ReadInvariant(value);
  for (check::EquationFrame f :
       {check::EquationFrame::Canonical, check::EquationFrame::Rotated,
        check::EquationFrame::Reduced, check::EquationFrame::Characteristic})
    check::ReadCurveEquation(value, f);
  check::SplitItems(value, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 2048) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t end = input.find('\n');
  const std::string_view task = input.substr(0, end);
  const std::string_view answer = end == std::string_view::npos ? "" : input.substr(end + 1);
  try {
    solve::SolvedText solved = solve::SolveText(task);
    if (!solved.solved()) solved = solve::SolveText("5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0");
    const check::ReadAnswer read = check::ReadAnswerLines(answer);
    for (const check::GivenField& given : read.answer.fields) ReadEveryWay(given.text);
    const check::Report report = check::Check(solved.solution, read.answer);
    if (report.items.size() > read.answer.fields.size()) Fail("more items than fields");
    if (report.right < 0 || report.right > report.scored) Fail("a score out of range");
    if (!std::is_sorted(report.notes.begin(), report.notes.end()) ||
        std::adjacent_find(report.notes.begin(), report.notes.end()) != report.notes.end())
      Fail("the report's notes are not each once, in order");
    const bool all = report.right == report.scored;
    if ((report.overall == check::Overall::Correct) != all)
      Fail("the verdict and the score disagree");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "an exception out of the checker: %s\n", e.what());
    std::abort();
  }
  return 0;
}
