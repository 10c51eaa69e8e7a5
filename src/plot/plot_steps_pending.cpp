// Placeholders that let the program link until the plot steps are written: every kind other than
// ImaginaryEllipse and Point shows an empty screen, and there is no overlay yet. This file goes
// away when the real steps land.
#include "plot/plot_steps.h"

namespace conic {

bool DrawDegenerate(CurveType, CurveState&, PlotState&, Graphics&) { return true; }
void DrawEllipse(CurveState&, PlotState&, Graphics&) {}
void DrawParabola(CurveState&, PlotState&, Graphics&) {}
void DrawHyperbola(CurveType, CurveState&, PlotState&, Graphics&) {}
void DrawRotatedAxes(const CurveState&, PlotState&, Graphics&) {}

}  // namespace conic
