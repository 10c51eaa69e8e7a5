// A class's problem set: 30 variants of 5 tasks with the answer key, at each level, as text and
// as JSON (the key solves every task; JSON adds the whole solution object of each), and as the
// Moodle quiz (each question also carries the whole solution, in LaTeX made HTML); the same for
// a set of surfaces, and the spread of kinds over a large one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

#include "generate/generator.h"
#include "generate/moodle.h"
#include "generate/sheet.h"
#include "generate/surface_set.h"
#include "generate/surface_sheet.h"
#include "surface/print.h"
#include "surface/solution.h"

namespace {

using conic::generate::Format;
using conic::generate::Level;

void BM_GenerateClass(benchmark::State& state) {
  conic::generate::Request request;
  request.count = 5;
  request.variants = 30;
  request.level = static_cast<Level>(state.range(0));
  conic::generate::SheetOptions sheet;
  sheet.format = static_cast<Format>(state.range(1));
  std::uint64_t seed = 0;
  for (auto _ : state) {
    request.seed = seed++;
    std::string text = conic::generate::RenderSheet(conic::generate::Generate(request), sheet);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_GenerateClass)
    ->ArgsProduct({{static_cast<int>(Level::kEasy), static_cast<int>(Level::kMedium),
                    static_cast<int>(Level::kHard)},
                   {static_cast<int>(Format::kText), static_cast<int>(Format::kJson)}})
    ->Unit(benchmark::kMillisecond);

void BM_GenerateMoodleQuiz(benchmark::State& state) {
  conic::generate::Request request;
  request.count = 5;
  request.variants = 30;
  request.level = static_cast<Level>(state.range(0));
  const conic::lang::Language language;
  std::uint64_t seed = 0;
  for (auto _ : state) {
    request.seed = seed++;
    std::string text = conic::generate::RenderMoodle(conic::generate::Generate(request), language);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_GenerateMoodleQuiz)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The generator alone, without solving and printing the key.
void BM_GenerateTasksOnly(benchmark::State& state) {
  conic::generate::Request request;
  request.count = 5;
  request.variants = 30;
  request.level = static_cast<Level>(state.range(0));
  std::uint64_t seed = 0;
  for (auto _ : state) {
    request.seed = seed++;
    benchmark::DoNotOptimize(conic::generate::Generate(request));
  }
}
BENCHMARK(BM_GenerateTasksOnly)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// ---- surfaces: a class's set of --surfaces (30 variants of 5), and the spread of a large one

namespace surfaces {

using conic::generate::SurfaceRequest;

void BM_GenerateSurfaceClass(benchmark::State& state) {
  SurfaceRequest request;
  request.count = 5;
  request.variants = 30;
  request.level = static_cast<Level>(state.range(0));
  conic::generate::SheetOptions sheet;
  sheet.format = static_cast<Format>(state.range(1));
  std::uint64_t seed = 0;
  for (auto _ : state) {
    request.seed = seed++;
    std::string text =
        conic::generate::RenderSurfaceSheet(conic::generate::GenerateSurfaces(request), sheet);
    benchmark::DoNotOptimize(text);
  }
  state.SetItemsProcessed(state.iterations() * request.count * request.variants);
}
BENCHMARK(BM_GenerateSurfaceClass)
    ->ArgsProduct({{static_cast<int>(Level::kEasy), static_cast<int>(Level::kMedium),
                    static_cast<int>(Level::kHard)},
                   {static_cast<int>(Format::kText), static_cast<int>(Format::kJson)}})
    ->Unit(benchmark::kMillisecond);

// The construction alone, without solving and printing the key.
void BM_GenerateSurfaceTasksOnly(benchmark::State& state) {
  SurfaceRequest request;
  request.count = 5;
  request.variants = 30;
  request.level = static_cast<Level>(state.range(0));
  std::uint64_t seed = 0;
  for (auto _ : state) {
    request.seed = seed++;
    benchmark::DoNotOptimize(conic::generate::GenerateSurfaces(request));
  }
  state.SetItemsProcessed(state.iterations() * request.count * request.variants);
}
BENCHMARK(BM_GenerateSurfaceTasksOnly)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Not a timing: the spread of one large --surfaces set (400 tasks, what the easy level holds)
// as counters, to be read beside the sets' rules. Each kind's share of the tasks in percent
// (the bag of the 12 real kinds gives 100/12 ≈ 8.3 each), the largest share one canonical
// equation takes among the tasks of its kind (in percent of that kind), and how many different
// rotations the tasks use.
void BM_SurfaceSetSpread(benchmark::State& state) {
  SurfaceRequest request;
  request.count = 400;
  request.level = static_cast<Level>(state.range(0));
  request.seed = 2026;
  conic::generate::SurfaceSet set;
  for (auto _ : state) {
    set = conic::generate::GenerateSurfaces(request);
    benchmark::DoNotOptimize(set);
  }
  std::map<std::string, int> kinds;
  std::map<std::string, std::map<std::string, int>> canonical;
  std::set<std::array<long, 4>> rotations;
  for (const conic::generate::SurfaceTask& task : set.variants.front()) {
    const std::string kind = conic::surface::JsonName(task.kind);
    ++kinds[kind];
    const conic::surface::Solution solution = conic::surface::Solve(task.equation);
    ++canonical[kind][conic::surface::CanonicalEquation(solution, conic::exact::Syntax::Json)];
    rotations.insert(task.construction.rotation.quaternion);
  }
  // Coincident planes have the one canonical equation Y² = 0.
  double top = 0;
  for (const auto& [kind, equations] : canonical)
    if (kind != "coincident_planes")
      for (const auto& [equation, n] : equations) top = std::max(top, 100.0 * n / kinds[kind]);
  for (const auto& [kind, n] : kinds) state.counters[kind] = 100.0 * n / request.count;
  state.counters["top_canonical_share"] = top;
  state.counters["rotations"] = static_cast<double>(rotations.size());
}
BENCHMARK(BM_SurfaceSetSpread)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace surfaces

}  // namespace
