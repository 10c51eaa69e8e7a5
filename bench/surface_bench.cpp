// The batch solve of surfaces per equation, beside the curves' (solve_bench.cpp): the parse,
// the exact solution and its JSON line, apart and together, over a fixed mix of kinds and of
// roots (rational, quadratic surds, a repeated one, none rational).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "surface/equation.h"
#include "surface/print.h"
#include "surface/solution.h"

namespace conic::surface {
namespace {

const std::vector<std::string>& Equations() {
  static const std::vector<std::string> equations = {
      "x² − 2y² + z² + 4xy − 8xz − 4yz − 14x − 4y + 14z + 16 = 0",  // cone, repeated root
      "5x^2 + 6y^2 + 7z^2 - 4xy + 4yz - 10x + 8y + 14z - 6 = 0",    // ellipsoid, 3 6 9
      "x^2 + 2y^2 + 3z^2 + 2xy + 2yz = 1",                          // ellipsoid, 2 ± √3
      "4xy + 2x + 4y - 6z - 3 = 0",                                 // hyperbolic paraboloid
      "2 5 2 -1 -2 1 1 -5 -1 -1",                                   // elliptic cylinder
      "(x - y + z)^2 = 2x + 2y",                                    // parabolic cylinder
      "(x + y - z)(x - y + 2z - 1) = 0",                            // intersecting planes
      "x^2 + y^2 - z^2 + 2xy + 2yz = 1",                            // no rational root
  };
  return equations;
}

Coefficients Parsed(const std::string& line) { return *ParseSurface(line).coefficients; }

void SurfaceParse(benchmark::State& state) {
  for (auto _ : state)
    for (const std::string& e : Equations()) benchmark::DoNotOptimize(ParseSurface(e));
  state.SetItemsProcessed(state.iterations() * Equations().size());
}
BENCHMARK(SurfaceParse);

void SurfaceSolveOnly(benchmark::State& state) {
  std::vector<Coefficients> all;
  for (const std::string& e : Equations()) all.push_back(Parsed(e));
  for (auto _ : state)
    for (const Coefficients& k : all) benchmark::DoNotOptimize(Solve(k));
  state.SetItemsProcessed(state.iterations() * all.size());
}
BENCHMARK(SurfaceSolveOnly);

void SurfaceJsonOnly(benchmark::State& state) {
  std::vector<Solution> all;
  for (const std::string& e : Equations()) all.push_back(Solve(Parsed(e)));
  for (auto _ : state) {
    for (const Solution& s : all) {
      std::string out;
      AppendSolution(out, s, solve::Format::kJson, lang::Language(), {1, "x"});
      benchmark::DoNotOptimize(out);
    }
  }
  state.SetItemsProcessed(state.iterations() * all.size());
}
BENCHMARK(SurfaceJsonOnly);

// The whole way of a batch's line: text to JSON.
void SurfaceBatchLine(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& e : Equations()) {
      std::string out;
      AppendSolution(out, Solve(Parsed(e)), solve::Format::kJson, lang::Language(), {1, e});
      benchmark::DoNotOptimize(out);
    }
  }
  state.SetItemsProcessed(state.iterations() * Equations().size());
}
BENCHMARK(SurfaceBatchLine);

}  // namespace
}  // namespace conic::surface
