// The drawing primitives of the screen: a line across it, lines whose ends lie far off it (the
// clipped walk must cost no more than the visible part), and a line of text.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "screen/screen.h"

namespace {

void BM_LineAcrossTheScreen(benchmark::State& state) {
  conic::Screen screen;
  for (auto _ : state) {
    screen.Line(0, 13, 639, 467, 15);
    benchmark::DoNotOptimize(screen.Row(0));
  }
}
BENCHMARK(BM_LineAcrossTheScreen);

// Ends 10^3, 10^6, 10^12 and 10^18 pixels out, on a line through the screen.
void BM_LineWithFarOffEnds(benchmark::State& state) {
  conic::Screen screen;
  const int64_t far = state.range(0);
  for (auto _ : state) {
    screen.Line(-far, -far / 2 + 240, far, far / 2 + 240, 15);
    benchmark::DoNotOptimize(screen.Row(0));
  }
}
BENCHMARK(BM_LineWithFarOffEnds)
    ->Arg(1000)
    ->Arg(1000000)
    ->Arg(1000000000000)
    ->Arg(1000000000000000000);

void BM_LineMissingTheScreen(benchmark::State& state) {
  conic::Screen screen;
  for (auto _ : state) {
    screen.Line(-4000000000, -10, 4000000000, -3, 15);
    benchmark::DoNotOptimize(screen.Row(0));
  }
}
BENCHMARK(BM_LineMissingTheScreen);

void BM_OutTextXY(benchmark::State& state) {
  conic::Screen screen;
  for (auto _ : state) {
    screen.OutTextXY(260, 240, "Nothing to draw", 15);
    benchmark::DoNotOptimize(screen.Row(0));
  }
}
BENCHMARK(BM_OutTextXY);

}  // namespace
