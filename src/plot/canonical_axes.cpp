#include "plot/canonical_axes.h"

#include "plot/screen_layout.h"

namespace conic {

void DrawCanonicalAxes(Graphics& graphics, int64_t centre_row, int64_t scale_x, int64_t scale_y) {
  graphics.SetColor(kRed);
  graphics.Line(0, centre_row, kScreenWidth, centre_row);
  graphics.Line(kCentreColumn, 0, kCentreColumn, kScreenHeight);
  // A scale of at least 1 keeps both loops finite.
  auto x_tick = [&](int64_t xs) {
    graphics.Line(xs, centre_row - kTickReach, xs, centre_row + kTickReach);
  };
  auto y_tick = [&](int64_t ys) {
    graphics.Line(kCentreColumn - kTickReach, ys, kCentreColumn + kTickReach, ys);
  };
  for (int64_t xs = kCentreColumn; xs <= kScreenWidth; xs += scale_x) x_tick(xs);
  for (int64_t xs = kCentreColumn; xs >= 0; xs -= scale_x) x_tick(xs);
  for (int64_t ys = centre_row; ys <= kScreenHeight; ys += scale_y) y_tick(ys);
  for (int64_t ys = centre_row; ys >= 0; ys -= scale_y) y_tick(ys);
}

}  // namespace conic
