#include "plot/rotated_axes.h"

#include <cmath>
#include <string_view>

#include "plot/screen_mapping.h"

namespace conic {
namespace {

struct ScreenPoint {
  int64_t x;
  int64_t y;
};

struct AxisLine {
  ScreenPoint left;
  ScreenPoint right;
};

// The ends of the line of slope m through the shift point, 50 pixels either side of it. Both
// height terms use ScaleX, also the one with Y0; the X0 and Y0 terms cancel up to rounding.
AxisLine AxisThroughShiftPoint(long double m, const CurveState& state, const PlotState& plot) {
  const long double x0 = state.X0 * plot.ScaleX;
  const long double y0 = state.Y0 * plot.ScaleX;
  const Real left_half = -50.0L;
  const Real right_half = 50.0L;
  const int64_t end_left_y = Round(m * (left_half - x0) + y0);
  const int64_t end_right_y = Round(m * (right_half - x0) + y0);
  // The sum is halved in reals, halves to even. Summing as long double keeps saturated ends from
  // overflowing.
  const int64_t mid_y = Round((static_cast<long double>(end_left_y) + end_right_y) / 2.0L);
  const int64_t base_y = SaturatingAdd(plot.ShiftPointY, mid_y);
  return {{SaturatingSub(plot.ShiftPointX, 50), SaturatingSub(base_y, end_left_y)},
          {SaturatingAdd(plot.ShiftPointX, 50), SaturatingSub(base_y, end_right_y)}};
}

// The point dx, dy away from p, saturating like every screen value here.
ScreenPoint Moved(ScreenPoint p, int64_t dx, int64_t dy) {
  return {SaturatingAdd(p.x, dx), SaturatingAdd(p.y, dy)};
}

// Two strokes of 10 pixels from the end of an axis line, one horizontal (dx) and one vertical
// (dy), and the label `offset_y` pixels below the end.
void DrawArrowhead(Graphics& graphics, ScreenPoint end, int64_t dx, int64_t dy, int64_t offset_y,
                   std::string_view label) {
  const ScreenPoint across = Moved(end, dx, 0);
  const ScreenPoint along = Moved(end, 0, dy);
  const ScreenPoint text = Moved(end, 0, offset_y);
  graphics.Line(end.x, end.y, across.x, across.y);
  graphics.Line(end.x, end.y, along.x, along.y);
  graphics.OutTextXY(text.x, text.y, label);
}

}  // namespace

void DrawRotatedAxes(const CurveState& state, PlotState& plot, Graphics& graphics) {
  const long double phi = state.Phi;
  if (std::fabs(phi) <= 0.001L) return;
  // The overlay places the shift point itself, whatever the plot step left there.
  PlaceShiftPoint(state, plot);
  const long double offset_x = plot.ShiftOffsetX;
  const long double offset_y = plot.ShiftOffsetY;
  const long double x0 = state.X0;
  const long double y0 = state.Y0;

  graphics.SetColor(kMagenta);
  const AxisLine x_line = AxisThroughShiftPoint(std::sin(-phi) / std::cos(-phi), state, plot);
  graphics.Line(x_line.left.x, x_line.left.y, x_line.right.x, x_line.right.y);
  // Where the arrowhead sits depends on the side of the screen centre the shift point lies; with
  // a positive scale both sit at the left ends.
  const bool arrow_right_x = (offset_x < 0 && x0 < 0) || (offset_x > 0 && x0 > 0);
  if (arrow_right_x) {
    DrawArrowhead(graphics, x_line.right, -10, -10, -20, "x");
  } else {
    DrawArrowhead(graphics, x_line.left, 10, 10, -20, "x");
  }

  const AxisLine y_line = AxisThroughShiftPoint(std::cos(phi) / std::sin(phi), state, plot);
  graphics.Line(y_line.left.x, y_line.left.y, y_line.right.x, y_line.right.y);
  const bool arrow_right_y = (offset_y < 0 && y0 > 0) || (offset_y > 0 && y0 < 0);
  if (arrow_right_y) {
    DrawArrowhead(graphics, y_line.right, -10, 10, 10, "y");
  } else {
    DrawArrowhead(graphics, y_line.left, 10, -10, 10, "y");
  }
}

}  // namespace conic
