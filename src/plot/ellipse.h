// DrawEllipse: the real ellipse X^2/P1 + Y^2/P2 = 1 to scale, centred on row 239: the outline as a
// closed polygon of 1001 lines, the red axes with a tick at every unit, the four intercept labels.
#pragma once

#include <cstdint>

#include "core/curve_state.h"
#include "plot/plot_state.h"
#include "seams/graphics.h"

namespace conic {

void DrawEllipse(const CurveState& state, PlotState& plot, Graphics& graphics);

// Pixels per unit that fit the longer semi-axis to half the screen (239 pixels when vertical,
// equal semi-axes counting as vertical, 320 when horizontal), held to 1..32767 so that a huge
// ellipse still gets a scale and a tiny one keeps its tick loops finite.
int64_t EllipseScale(long double a, long double b);

}  // namespace conic
