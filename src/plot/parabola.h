// DrawParabola: the parabola P1 X^2 + P2 Y = 0 at 20 pixels per unit, as a polyline over
// X = -15 .. 14.9, then the red axes with a tick at every unit. No labels.
#pragma once

#include "core/curve_state.h"
#include "plot/plot_state.h"
#include "seams/graphics.h"

namespace conic {

void DrawParabola(const CurveState& state, PlotState& plot, Graphics& graphics);

}  // namespace conic
