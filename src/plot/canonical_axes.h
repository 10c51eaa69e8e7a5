// The red axes of the canonical frame through (320, centre_row) with a tick mark every scale
// pixels, shared by the ellipse, the parabola and the hyperbolas.
#pragma once

#include <cstdint>

#include "seams/graphics.h"

namespace conic {

// Sets colour 4 and draws the two axes, then the ticks: 5 pixels across, from the centre outwards
// to column 640 (row 480) and then to column 0 (row 0). The centre tick is drawn once each way.
void DrawCanonicalAxes(Graphics& graphics, int64_t centre_row, int64_t scale_x, int64_t scale_y);

}  // namespace conic
