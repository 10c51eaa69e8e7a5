#include "plot/degenerate.h"

#include <cmath>

#include "reduction/classify.h"
#include "core/format_real.h"

namespace conic {
namespace {

// The red canonical axes through the screen centre, without ticks.
void DrawCentreAxes(Graphics& graphics) {
  graphics.SetColor(kRed);
  graphics.Line(0, 240, 640, 240);
  graphics.Line(320, 0, 320, 480);
}

// The lines y = -k x and y = k x, k = sqrt|Lambda1| / sqrt|Lambda2|, pixel by pixel.
void DrawIntersectingLines(CurveState& state, Graphics& graphics) {
  state.P1 = std::sqrt(static_cast<long double>(state.P1));
  state.P2 = std::sqrt(static_cast<long double>(state.P2));
  // x advances by 0.01 stored after every addition; its last value lies a hair below 320, so
  // both ends are drawn: 64001 abscissas.
  for (Real x = -320.0L; x <= 320.0L; x = x + 0.01L) {
    const long double k = state.P1 / state.P2;
    const int64_t column = 320 + Round(x);
    graphics.PutPixel(column, 240 + Round(k * x), kWhite);
    graphics.PutPixel(column, 240 - Round(k * x), kWhite);
  }
  DrawCentreAxes(graphics);
}

// P1 X^2 + P2 = 0. Returns false after the imaginary case, which ends the stage here.
bool DrawParallelLines(const CurveState& state, PlotState& plot, Graphics& graphics) {
  plot.ScaleX = 20;
  plot.ScaleY = 20;
  // The sub-case comes from the same exact decision that names it in the report, so the picture
  // never contradicts the text.
  const LinePair pair = ParallelLinePair(state);
  if (pair == LinePair::Imaginary) {
    graphics.OutTextXY(260, 240, "Nothing to draw");
    graphics.WaitKey();
    graphics.CloseGraph();
    return false;
  }
  if (pair == LinePair::Distinct) {
    // Not to scale: the lines stand 220 pixels either side of the centre whatever w is.
    graphics.Line(100, 0, 100, 480);
    graphics.Line(540, 0, 540, 480);
    const Real w = std::sqrt(std::fabs(state.P2 / state.P1));
    graphics.OutTextXY(105, 245, FormatReal(-w));
    graphics.OutTextXY(545, 245, FormatReal(w));
  }
  DrawCentreAxes(graphics);
  if (pair == LinePair::Coincident) {
    graphics.SetColor(kWhite);
    graphics.Line(320, 0, 320, 480);  // the line X = 0, over the red y axis
  }
  return true;
}

}  // namespace

bool DrawDegenerate(CurveType type, CurveState& state, PlotState& plot, Graphics& graphics) {
  if (type == CurveType::IntersectingLines) {
    DrawIntersectingLines(state, graphics);
    return true;
  }
  return DrawParallelLines(state, plot, graphics);
}

}  // namespace conic
