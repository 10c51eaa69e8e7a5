// The screen mapping shared by the plot steps and the overlay: the screen point of the
// translation (X0, Y0) and the two side tests that choose which end of an axis carries the
// negative number in the ellipse and hyperbola labels. Screen values are wide and saturate.
#pragma once

#include <cstdint>

#include "core/curve_state.h"
#include "plot/plot_state.h"

namespace conic {

// a + b and a - b on screen values, held at the int64 limits instead of wrapping (Round already
// saturates there, so a shift point of an absurd translation stays on its side of the screen).
int64_t SaturatingAdd(int64_t a, int64_t b);
int64_t SaturatingSub(int64_t a, int64_t b);

// ShiftPointX = Round(X0 * ScaleX) + 320, ShiftPointY = 240 - Round(Y0 * ScaleY), and the offsets
// 320 - ShiftPointX and 240 - ShiftPointY as reals.
void PlaceShiftPoint(const CurveState& state, PlotState& plot);

// Both run PlaceShiftPoint first. True means the right (upper) end of the axis shows the negative
// number. False only when Phi > 0 and the offset has the same strict sign as X0 (x), or the
// opposite strict sign to Y0 (y).
bool XSideTest(const CurveState& state, PlotState& plot);
bool YSideTest(const CurveState& state, PlotState& plot);

}  // namespace conic
