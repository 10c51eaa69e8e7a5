// `conic check` on one typical answer: thirteen fields of a student's answer to a turned ellipse
// (the frame with its radicals, the foci and directrices as lists, the steps), checked against the
// solution of its task. Check alone is what the page repeats as a student edits the answer; the
// whole line (the task solved, the answer read, checked) is one record of a class's file.
#include <benchmark/benchmark.h>

#include <string>

#include "check/answer_text.h"
#include "check/report.h"
#include "solve/solve_text.h"

namespace {

constexpr const char* kTask = "5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0";

// Right in faces other than the key's, as a student writes them, so the readers and the frame
// check take their general paths.
constexpr const char* kAnswer =
    "kind: ellipse\n"
    "canonical: 4X^2 + 9Y^2 = 36\n"
    "cos: 2/√5\n"
    "sin: -sqrt(5)/5\n"
    "O′: (2; 3)\n"
    "a: 3\n"
    "b: 2\n"
    "c: √5\n"
    "e: √5/3\n"
    "foci: (0; 4); (4; 2)\n"
    "directrices: 2x - y + 8 = 0; y = 2x - 10\n"
    "invariants: I1 = 13; I2 = 36; I3 = -1296\n"
    "rotated: 4x'^2 + 9y'^2 - (8√5/5)x' - (144√5/5)y' + 80 = 0\n";

void BM_CheckAnswer(benchmark::State& state) {
  const conic::solve::SolvedText solved = conic::solve::SolveText(kTask);
  const conic::solve::Solution& key = solved.solution;
  const conic::check::Answer answer = conic::check::ReadAnswerLines(kAnswer).answer;
  for (auto _ : state) {
    conic::check::Report report = conic::check::Check(key, answer);
    benchmark::DoNotOptimize(report);
  }
  const conic::check::Report report = conic::check::Check(key, answer);
  if (report.overall != conic::check::Overall::Correct || report.items.size() != 13)
    state.SkipWithError("the answer is not the right thirteen fields");
}
BENCHMARK(BM_CheckAnswer)->Unit(benchmark::kMicrosecond);

void BM_CheckAnswerLine(benchmark::State& state) {
  for (auto _ : state) {
    const conic::solve::SolvedText solved = conic::solve::SolveText(kTask);
    conic::check::Report report =
        conic::check::Check(solved.solution, conic::check::ReadAnswerLines(kAnswer).answer);
    benchmark::DoNotOptimize(report);
  }
}
BENCHMARK(BM_CheckAnswerLine)->Unit(benchmark::kMicrosecond);

}  // namespace
