// Runs the real pipeline for one typed equation: the text side over a scripted console, then
// DrawGraph on an in-memory screen wrapped in a call recorder. Plus the pixel queries that the
// plot tests share.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/driver.h"
#include "core/curve_state.h"
#include "platform/null/scripted_console.h"
#include "plot/draw_graph.h"
#include "screen/screen.h"
#include "support/recording_graphics.h"
#include "support/test_screen.h"
#include "support/typed_input.h"

namespace conic::testing {

struct PlotRun {
  CurveState state;
  TestScreen memory;
  RecordingGraphics recorded{memory};

  const Screen& screen() const { return memory.screen(); }
};

// The six coefficients as typed, one a line, and one key after the report starts the graph.
inline std::unique_ptr<PlotRun> RunPlot(const std::vector<int>& coefficients) {
  auto run = std::make_unique<PlotRun>();
  ScriptedConsole console(Typed(coefficients, "\n"));
  RunTextSide(run->state, console);
  DrawGraph(run->state, run->recorded);
  return run;
}

struct Pixel {
  int x;
  int y;
  bool operator==(const Pixel&) const = default;
};

// Every on-screen pixel of a colour, row by row.
inline std::vector<Pixel> PixelsOf(const Screen& screen, uint8_t colour) {
  std::vector<Pixel> found;
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      if (screen.At(x, y) == colour) found.push_back({x, y});
    }
  }
  return found;
}

using Polyline = std::vector<std::pair<double, double>>;

// The smallest distance, in pixels, from p to the polyline through `points`.
inline double DistanceToPolyline(Pixel p, const Polyline& points) {
  double best = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const auto [ax, ay] = points[i];
    const auto [bx, by] = points[i + 1];
    const double dx = bx - ax, dy = by - ay;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - ax) * dx + (p.y - ay) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    best = std::min(best, std::hypot(p.x - (ax + t * dx), p.y - (ay + t * dy)));
  }
  return best;
}

// The red tick marks along x (vertical strokes from top_row to top_row + 4), by column in drawing
// order, and along y (horizontal strokes from column 318 to 322), by row.
inline std::vector<int64_t> TickColumns(const RecordingGraphics& recorded, int64_t top_row) {
  std::vector<int64_t> columns;
  for (const GraphicsCall& line : recorded.Lines(kRed)) {
    if (line.x1 == line.x2 && line.y1 == top_row && line.y2 == top_row + 4) {
      columns.push_back(line.x1);
    }
  }
  return columns;
}

inline std::vector<int64_t> TickRows(const RecordingGraphics& recorded) {
  std::vector<int64_t> rows;
  for (const GraphicsCall& line : recorded.Lines(kRed)) {
    if (line.x1 == 318 && line.x2 == 322 && line.y1 == line.y2) rows.push_back(line.y1);
  }
  return rows;
}

}  // namespace conic::testing
