// DrawRotatedAxes: the axes of the equation as entered, laid over the canonical plot in magenta
// when the basis was rotated (|Phi| > 0.001): two lines 100 pixels wide through the shift point,
// of slope -tan(Phi) ("x") and cot(Phi) ("y"), each with a two-stroke arrowhead and its label.
#pragma once

#include "core/curve_state.h"
#include "plot/plot_state.h"
#include "seams/graphics.h"

namespace conic {

// Runs after every plot step that leaves the screen open; places the shift point itself.
void DrawRotatedAxes(const CurveState& state, PlotState& plot, Graphics& graphics);

}  // namespace conic
