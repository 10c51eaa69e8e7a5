// The plot steps that DrawGraph dispatches to by CurveType, and the overlay it runs after them.
// Each draws into the open graphics screen and works in the call's PlotState.
#pragma once

#include "core/curve_state.h"
#include "platform/graphics.h"
#include "plot/plot_state.h"

namespace conic {

// IntersectingLines and ParallelLines. Replaces P1 and P2 by their square roots for intersecting
// lines. Returns false when it has ended the stage itself: imaginary parallel lines show "Nothing
// to draw", wait for the key and close the screen, and DrawGraph then does nothing more.
bool DrawDegenerate(CurveType type, CurveState& state, PlotState& plot, Graphics& graphics);

void DrawEllipse(CurveState& state, PlotState& plot, Graphics& graphics);
void DrawParabola(CurveState& state, PlotState& plot, Graphics& graphics);
// HyperbolaX and HyperbolaY.
void DrawHyperbola(CurveType type, CurveState& state, PlotState& plot, Graphics& graphics);

// The axes of the equation as entered, in magenta through the shift point, when |Phi| > 0.001.
void DrawRotatedAxes(const CurveState& state, PlotState& plot, Graphics& graphics);

}  // namespace conic
