#include "plot/degenerate.h"

#include <cmath>

#include "core/format_real.h"
#include "plot/screen_layout.h"
#include "plot/stepped_abscissa.h"
#include "reduction/classify.h"

namespace conic {
namespace {

// The red canonical axes through the screen centre, without ticks.
void DrawCentreAxes(Graphics& graphics) {
  graphics.SetColor(kRed);
  graphics.Line(0, kCentreRow, kScreenWidth, kCentreRow);
  graphics.Line(kCentreColumn, 0, kCentreColumn, kScreenHeight);
}

// The lines y = -k x and y = k x, k = sqrt|Lambda1| / sqrt|Lambda2|, pixel by pixel.
void DrawIntersectingLines(CurveState& state, Graphics& graphics) {
  state.P1 = std::sqrt(static_cast<long double>(state.P1));
  state.P2 = std::sqrt(static_cast<long double>(state.P2));
  // x advances by 0.01 stored after every addition; its last value lies a hair below 320, so
  // both ends are drawn: 64001 abscissas. The slope is the same long double at every step.
  constexpr long double kHalfWidth = kCentreColumn;  // 320 units either side of the centre
  const SteppedAbscissa::Factor k = SteppedAbscissa::Unpacked(state.P1 / state.P2);
  for (SteppedAbscissa x(-kHalfWidth, 0.01L, kHalfWidth); x.InRange(); x.Advance()) {
    const int64_t column = kCentreColumn + x.Rounded();
    const int64_t rise = x.RoundedProduct(k);  // Round(k * x)
    graphics.PutPixel(column, kCentreRow + rise, kWhite);
    graphics.PutPixel(column, kCentreRow - rise, kWhite);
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
    graphics.OutTextXY(kNoticeColumn, kCentreRow, kNothingToDraw);
    graphics.WaitKey();
    graphics.CloseGraph();
    return false;
  }
  if (pair == LinePair::Distinct) {
    // Not to scale: the lines stand 220 pixels either side of the centre whatever w is, each
    // labelled 5 pixels right of it and below the x axis.
    constexpr int64_t kLeft = kCentreColumn - 220, kRight = kCentreColumn + 220;  // 100, 540
    graphics.Line(kLeft, 0, kLeft, kScreenHeight);
    graphics.Line(kRight, 0, kRight, kScreenHeight);
    const Real w = std::sqrt(std::fabs(state.P2 / state.P1));
    graphics.OutTextXY(kLeft + 5, kCentreRow + 5, FormatReal(-w));
    graphics.OutTextXY(kRight + 5, kCentreRow + 5, FormatReal(w));
  }
  DrawCentreAxes(graphics);
  if (pair == LinePair::Coincident) {
    graphics.SetColor(kWhite);
    graphics.Line(kCentreColumn, 0, kCentreColumn, kScreenHeight);  // X = 0, over the red y axis
  }
  return true;
}

}  // namespace

bool DrawDegenerate(CurveState& state, PlotState& plot, Graphics& graphics) {
  if (state.CurveType == CurveType::IntersectingLines) {
    DrawIntersectingLines(state, graphics);
    return true;
  }
  return DrawParallelLines(state, plot, graphics);
}

}  // namespace conic
