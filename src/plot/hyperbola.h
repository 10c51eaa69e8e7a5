// DrawHyperbola: both hyperbola kinds at 10 pixels per unit: the two vertex labels, the four
// half-branches as polylines over t = 0 .. 5, then the red axes with a tick at every unit.
#pragma once

#include "core/curve_state.h"
#include "plot/plot_state.h"
#include "seams/graphics.h"

namespace conic {

// HyperbolaX and HyperbolaY, as the state's CurveType says.
void DrawHyperbola(const CurveState& state, PlotState& plot, Graphics& graphics);

}  // namespace conic
