// The batch solve per equation: the parse, the exact solution and its JSON line, apart and
// together, over a fixed mix of kinds (the command's own speed is timed by
// scripts/bench_solve.sh).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "solve/equation_parser.h"
#include "solve/print.h"
#include "solve/solution.h"

namespace conic::solve {
namespace {

const std::vector<std::string>& Equations() {
  static const std::vector<std::string> equations = {
      "5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0",  // rotated ellipse, rational cos φ
      "x^2 + 3xy - 2y^2 + 7x - y - 5 = 0",       // hyperbola, irrational rotation
      "x^2 - 2xy + y^2 - 10x - 6y + 25 = 0",     // parabola
      "9x^2 - 16y^2 - 18x - 64y - 199 = 0",      // hyperbola, no rotation
      "17 -6 8 -19 11 -40",                      // ellipse, six numbers
      "(x + 2y - 3)(2x - y + 1) = 0",            // intersecting lines
      "x^2 + 2xy + y^2 - 1 = 0",                 // parallel lines
  };
  return equations;
}

Coefficients Parsed(const std::string& line) { return *ParseEquation(line).coefficients; }

void Parse(benchmark::State& state) {
  for (auto _ : state)
    for (const std::string& e : Equations()) benchmark::DoNotOptimize(ParseEquation(e));
  state.SetItemsProcessed(state.iterations() * Equations().size());
}
BENCHMARK(Parse);

void SolveOnly(benchmark::State& state) {
  std::vector<Coefficients> all;
  for (const std::string& e : Equations()) all.push_back(Parsed(e));
  for (auto _ : state)
    for (const Coefficients& k : all) benchmark::DoNotOptimize(Solve(k));
  state.SetItemsProcessed(state.iterations() * all.size());
}
BENCHMARK(SolveOnly);

void JsonOnly(benchmark::State& state) {
  std::vector<Solution> all;
  for (const std::string& e : Equations()) all.push_back(Solve(Parsed(e)));
  for (auto _ : state)
    for (const Solution& s : all)
      benchmark::DoNotOptimize(PrintSolution(s, Format::kJson, lang::Language(), {1, "x"}));
  state.SetItemsProcessed(state.iterations() * all.size());
}
BENCHMARK(JsonOnly);

void TextOnly(benchmark::State& state) {
  std::vector<Solution> all;
  for (const std::string& e : Equations()) all.push_back(Solve(Parsed(e)));
  for (auto _ : state)
    for (const Solution& s : all)
      benchmark::DoNotOptimize(PrintSolution(s, Format::kText, lang::Language(), {1, "x"}));
  state.SetItemsProcessed(state.iterations() * all.size());
}
BENCHMARK(TextOnly);

// What `conic solve --format json` does for each line.
void ParseSolveJson(benchmark::State& state) {
  for (auto _ : state)
    for (const std::string& e : Equations())
      benchmark::DoNotOptimize(
          PrintSolution(Solve(Parsed(e)), Format::kJson, lang::Language(), {1, e}));
  state.SetItemsProcessed(state.iterations() * Equations().size());
}
BENCHMARK(ParseSolveJson);

}  // namespace
}  // namespace conic::solve
