// The part of the entered plane the figure shows, and how it maps to the picture: equal scales on
// both axes where that shows the curve's shape (else a larger one along its thin side), y up, with
// margins; the grid step; the clipping of lines to the view.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "figure/scene.h"

namespace conic::figure {

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty = true;
  void Include(Vec v);
  double Width() const { return x1 - x0; }
  double Height() const { return y1 - y0; }
  bool Contains(Vec v) const { return v.x >= x0 && v.x <= x1 && v.y >= y0 && v.y <= y1; }
};

struct View {
  // Picture pixels: px = scale * x + tx, py = -scale_y * y + ty. The four are rounded to the
  // digits the SVG prints, so every position computed here matches what a reader recomputes.
  double scale = 1;
  std::string scale_text = "1";  // the scale as the SVG prints it, which reads back as `scale`
  double scale_y = 1;            // equal to `scale` unless `unequal`
  std::string scale_y_text = "1";
  bool unequal = false;  // the axes have different scales
  double tx = 0;
  double ty = 0;
  Box plot;                // the plot area in pixels
  Box world;               // the same area in entered units
  int world_decimals = 3;  // digits that keep world coordinates within 1/100 pixel
  Vec ToPixel(Vec w) const { return {scale * w.x + tx, -scale_y * w.y + ty}; }
  // The larger of the two scales: a world length of 1/fine is at most a pixel either way.
  double fine() const { return scale > scale_y ? scale : scale_y; }
};

// The points every figure of this curve must show, in entered coordinates.
std::vector<Vec> CurveInterest(const Curve& curve, const Frame& frame);

// Fits `interest` (plus the entered origin when it is not far off) into `plot` with margins. With
// `shape` (the curve's own extent) thinner than a tenth of the view at equal scales, the scale
// across its thin side is made larger, so that the curve spans a third of the view that way.
View ChooseView(const std::vector<Vec>& interest, const Box& plot, const Box& shape = {});

// Why the figure cannot draw `view` honestly, as a message id (figure.range.*), or nullptr: a
// coordinate no double holds, a pixel too small for the digits the SVG writes (below 10^-16
// units), or a view so far from the origin for its size that a double no longer places a point
// to a tenth of a pixel.
const char* ViewProblem(const View& view);

// A grid step of 1, 2 or 5 times a power of ten giving about `target` lines over `range` (nearest
// by ratio), and the
// number of decimals its multiples need.
struct GridStep {
  double step = 1;
  int decimals = 0;
};
GridStep ChooseGridStep(double range, int target);

// The part of the line a*x + b*y + c = 0 inside `box`, or nothing.
std::optional<std::pair<Vec, Vec>> ClipLine(const Line& line, const Box& box);

}  // namespace conic::figure
