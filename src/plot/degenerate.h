// DrawDegenerate: the plot of the degenerate kinds. Intersecting lines are drawn to scale, one
// pixel per unit, point by point; parallel lines schematically on two fixed columns with their
// true abscissas as labels, a double line over the y axis, imaginary lines as "Nothing to draw".
#pragma once

#include "core/curve_state.h"
#include "plot/plot_state.h"
#include "seams/graphics.h"

namespace conic {

// IntersectingLines and ParallelLines, as the state's CurveType says. Replaces P1 and P2 by their
// square roots for intersecting lines. Returns false when it has ended the stage itself:
// imaginary parallel lines show "Nothing to draw", wait for the key and close the screen, and
// DrawGraph then does nothing more.
bool DrawDegenerate(CurveState& state, PlotState& plot, Graphics& graphics);

}  // namespace conic
