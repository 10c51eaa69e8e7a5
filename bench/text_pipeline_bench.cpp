// The whole text side for a few equations: the typed answers from a buffer, the reduction and the
// report into a buffer, as a scripted run does it.
#include <benchmark/benchmark.h>

#include <string>

#include "app/driver.h"
#include "platform/null/scripted_console.h"

namespace conic {
namespace {

void TextPipeline(benchmark::State& bench, const char* input) {
  size_t bytes = 0;
  for (auto _ : bench) {
    ScriptedConsole console(input);
    CurveState state;
    RunTextSide(state, console);
    bytes = console.output().size();
    benchmark::DoNotOptimize(console.output().data());
  }
  bench.counters["output_bytes"] = static_cast<double>(bytes);
}

BENCHMARK_CAPTURE(TextPipeline, Ellipse, "1\n0\n4\n-2\n8\n1\n");
BENCHMARK_CAPTURE(TextPipeline, RotatedParabola, "9\n-12\n16\n-10\n-70\n5\n");
BENCHMARK_CAPTURE(TextPipeline, Hyperbola, "0\n1\n0\n1\n1\n-1\n");
BENCHMARK_CAPTURE(TextPipeline, ParallelLines, "1\n0\n0\n-1\n0\n-3\n");
BENCHMARK_CAPTURE(TextPipeline, RejectedAndReentered,
                  "40000\n0\n0\n0\n1\n2\n3\n1\n0\n1\n0\n0\n-1\n");

}  // namespace
}  // namespace conic
