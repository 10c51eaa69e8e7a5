#include "plot/draw_graph.h"

#include "plot/degenerate.h"
#include "plot/ellipse.h"
#include "plot/hyperbola.h"
#include "plot/parabola.h"
#include "plot/plot_state.h"
#include "plot/rotated_axes.h"
#include "plot/screen_layout.h"

namespace conic {

void DrawGraph(CurveState& state, Graphics& graphics) {
  // The outcome of opening is not tested: a screen that could not be opened makes the first
  // drawing operation fail instead.
  graphics.InitGraph(state.GraphDriver, state.GraphMode, "");

  PlotState plot;
  switch (state.CurveType) {
    case CurveType::ImaginaryEllipse:
    case CurveType::Point:
      // 15 characters of 8 pixels: columns 260 to 379, centred on column 320.
      graphics.OutTextXY(kNoticeColumn, kCentreRow, kNothingToDraw);
      break;
    case CurveType::IntersectingLines:
    case CurveType::ParallelLines:
      if (!DrawDegenerate(state, plot, graphics)) return;
      break;
    case CurveType::Ellipse:
      DrawEllipse(state, plot, graphics);
      break;
    case CurveType::HyperbolaX:
    case CurveType::HyperbolaY:
      DrawHyperbola(state, plot, graphics);
      break;
    case CurveType::Parabola:
      DrawParabola(state, plot, graphics);
      break;
  }

  DrawRotatedAxes(state, plot, graphics);
  graphics.WaitKey();
  graphics.CloseGraph();
}

}  // namespace conic
