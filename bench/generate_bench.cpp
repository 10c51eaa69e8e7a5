// A class's problem set: 30 variants of 5 tasks with the answer key, at each level, as text and
// as JSON (the key solves every task; JSON adds the whole solution object of each), and as the
// Moodle quiz (each question also carries the whole solution, in LaTeX made HTML).
#include <benchmark/benchmark.h>

#include "generate/generator.h"
#include "generate/moodle.h"
#include "generate/sheet.h"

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

}  // namespace
