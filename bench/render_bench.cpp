// Rendering of each curve kind into the in-memory screen: the whole graph stage (open, plot,
// overlay, close) on a state that the text side prepared once outside the timing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/driver.h"
#include "platform/null/null_display.h"
#include "platform/null/scripted_console.h"
#include "plot/draw_graph.h"
#include "plot/screen_graphics.h"
#include "support/typed_input.h"

namespace conic {
namespace {

CurveState Prepared(const std::vector<int>& typed) {
  ScriptedConsole console(testing::Typed(typed, "\n"));
  CurveState state;
  RunTextSide(state, console);
  return state;
}

void BM_Render(benchmark::State& bench, std::vector<int> typed) {
  const CurveState prepared = Prepared(typed);
  NullDisplay display;
  ScreenGraphics graphics(display);
  for (auto _ : bench) {
    CurveState state = prepared;  // intersecting lines replace P1 and P2
    DrawGraph(state, graphics);
    benchmark::DoNotOptimize(graphics.screen().Row(0));
  }
}

BENCHMARK_CAPTURE(BM_Render, NothingToDraw, std::vector{1, 0, 1, 0, 0, 1});
BENCHMARK_CAPTURE(BM_Render, PointWithOverlay, std::vector{2, 1, 2, 0, 0, 0});
BENCHMARK_CAPTURE(BM_Render, IntersectingLines, std::vector{1, 0, -4, 0, 0, 0});
BENCHMARK_CAPTURE(BM_Render, ParallelLines, std::vector{1, 0, 0, 0, 0, -4});
BENCHMARK_CAPTURE(BM_Render, ImaginaryLines, std::vector{1, 0, 0, 0, 0, 4});
BENCHMARK_CAPTURE(BM_Render, Ellipse, std::vector{1, 0, 1, 0, 0, -1});
BENCHMARK_CAPTURE(BM_Render, EllipseWithOverlay, std::vector{5, 2, 8, -16, -28, 80});
BENCHMARK_CAPTURE(BM_Render, HyperbolaX, std::vector{1, 0, -1, 0, 0, -1});
BENCHMARK_CAPTURE(BM_Render, HyperbolaY, std::vector{1, 0, -1, 0, 0, 1});
BENCHMARK_CAPTURE(BM_Render, Parabola, std::vector{1, 0, 0, 0, -2, 0});
BENCHMARK_CAPTURE(BM_Render, SteepParabola, std::vector{32, 0, 0, 0, -1, 0});
BENCHMARK_CAPTURE(BM_Render, CircleOfRadius1000, std::vector{1, 0, 1, 1000, 0, 0});

}  // namespace
}  // namespace conic
