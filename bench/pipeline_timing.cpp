// conic_pipeline_timing: the text side and the graph of a few equations in-process, timed, one
// line per kind: "text KIND NANOSECONDS" and "plot KIND NANOSECONDS" (medians of rounds). Built
// natively and for WebAssembly (run under node) so that bench/startup.py can compare the two.
//   conic_pipeline_timing [ROUNDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/driver.h"
#include "platform/null/null_display.h"
#include "platform/null/scripted_console.h"
#include "plot/draw_graph.h"
#include "plot/screen_graphics.h"

namespace {

struct Kind {
  const char* name;
  const char* answers;
};

constexpr Kind kKinds[] = {
    {"ellipse", "1\n0\n1\n0\n0\n-1\n\n"},
    {"hyperbola", "1\n0\n-1\n0\n0\n-1\n\n"},
    {"parabola", "1\n0\n0\n0\n-2\n0\n\n"},
    {"parallel_lines", "1\n0\n0\n0\n0\n-4\n\n"},
    {"point", "1\n0\n1\n0\n0\n0\n\n"},
    {"imaginary_ellipse", "1\n0\n1\n0\n0\n1\n\n"},
    {"intersecting_lines", "1\n0\n-4\n0\n0\n0\n\n"},
};

template <typename Work>
double MedianNanoseconds(int rounds, int repeats, Work work) {
  std::vector<double> times;
  for (int r = 0; r < rounds; ++r) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) work();
    const auto end = std::chrono::steady_clock::now();
    times.push_back(std::chrono::duration<double, std::nano>(end - start).count() / repeats);
  }
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  size_t sink = 0;
  for (const Kind& kind : kKinds) {
    conic::CurveState prepared;
    const double text = MedianNanoseconds(rounds, 200, [&] {
      conic::ScriptedConsole console(kind.answers);
      prepared = conic::CurveState{};
      conic::RunTextSide(prepared, console);
      sink += console.output().size();
    });
    conic::NullDisplay display;
    conic::ScreenGraphics graphics(display);
    const double plot = MedianNanoseconds(rounds, 3, [&] {
      conic::CurveState state = prepared;  // the graph changes some of the state
      conic::DrawGraph(state, graphics);
      sink += graphics.screen().At(320, 240);
    });
    std::printf("text %s %.0f\nplot %s %.0f\n", kind.name, text, kind.name, plot);
  }
  return sink == 0 ? 1 : 0;  // keeps the work observable
}
