// DrawGraph: the graphics stage. Opens the screen, plots the curve that Classify found, lays the
// axes of the equation as entered over it, waits for a key and closes the screen.
#pragma once

#include "core/curve_state.h"
#include "seams/graphics.h"

namespace conic {

void DrawGraph(CurveState& state, Graphics& graphics);

}  // namespace conic
