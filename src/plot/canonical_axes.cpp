#include "plot/canonical_axes.h"

namespace conic {

void DrawCanonicalAxes(Graphics& graphics, int64_t centre_row, int64_t scale_x, int64_t scale_y) {
  graphics.SetColor(kRed);
  graphics.Line(0, centre_row, 640, centre_row);
  graphics.Line(320, 0, 320, 480);
  // A scale of at least 1 keeps both loops finite.
  for (int64_t xs = 320; xs <= 640; xs += scale_x)
    graphics.Line(xs, centre_row - 2, xs, centre_row + 2);
  for (int64_t xs = 320; xs >= 0; xs -= scale_x)
    graphics.Line(xs, centre_row - 2, xs, centre_row + 2);
  for (int64_t ys = centre_row; ys <= 480; ys += scale_y) graphics.Line(318, ys, 322, ys);
  for (int64_t ys = centre_row; ys >= 0; ys -= scale_y) graphics.Line(318, ys, 322, ys);
}

}  // namespace conic
