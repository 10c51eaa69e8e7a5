// PlotState: the working values of one call of DrawGraph, shared by the plot steps, the screen
// mapping and the rotated-axes overlay. Screen values are held wide (64-bit) so that nothing wraps;
// the graphics layer clips whatever lies off the screen.
#pragma once

#include <cstdint>

#include "core/real.h"

namespace conic {

struct PlotState {
  // Pixels per canonical unit. The kinds whose plot sets no scale (ImaginaryEllipse, Point and
  // IntersectingLines, drawn at one pixel per unit) leave 1 here for the overlay.
  int64_t ScaleX = 1;
  int64_t ScaleY = 1;
  // Screen point of the translation (X0, Y0), and 320 - ShiftPointX, 240 - ShiftPointY.
  int64_t ShiftPointX = 0;
  int64_t ShiftPointY = 0;
  Real ShiftOffsetX;
  Real ShiftOffsetY;
};

}  // namespace conic
