#include "plot/ellipse.h"

#include <algorithm>
#include <cmath>

#include "core/format_real.h"
#include "plot/canonical_axes.h"
#include "plot/ellipse_turns.h"
#include "plot/screen_layout.h"
#include "plot/screen_mapping.h"

namespace conic {
namespace {

constexpr int64_t kMinScale = 1;
constexpr int64_t kMaxScale = 32767;

struct UnitPoint {
  Real x;
  Real y;
};

}  // namespace

int64_t EllipseScale(long double a, long double b) {
  const long double fit = b >= a ? static_cast<long double>(kEllipseHeight) / b / 2.0L
                                 : static_cast<long double>(kScreenWidth) / a / 2.0L;
  return std::clamp(Round(fit), kMinScale, kMaxScale);
}

void DrawEllipse(const CurveState& state, PlotState& plot, Graphics& graphics) {
  const long double a = std::sqrt(std::fabs(static_cast<long double>(state.P1)));
  const long double b = std::sqrt(std::fabs(static_cast<long double>(state.P2)));
  const int64_t scale = EllipseScale(a, b);
  plot.ScaleX = scale;
  plot.ScaleY = scale;

  // The outline is computed in units from the top-left corner of the screen, so the centre is
  // (half-width, half-height) = (320, 239) pixels.
  const Real half_width = static_cast<long double>(kCentreColumn) / plot.ScaleX;
  const Real half_height = static_cast<long double>(kEllipseCentreRow) / plot.ScaleY;

  auto line = [&](const UnitPoint& from, const UnitPoint& to) {
    graphics.Line(Round(from.x * plot.ScaleX), Round(from.y * plot.ScaleY),
                  Round(to.x * plot.ScaleX), Round(to.y * plot.ScaleY));
  };
  // From the right vertex downwards on the screen (the row grows with sin t): 1000 lines, and the
  // closing one makes 1001.
  const UnitPoint first = {half_width + a, half_height};
  UnitPoint previous = first;
  ForEachTurn([&](size_t i, long double t) {
    const Turn turn = TurnAt(i, t);
    const UnitPoint next = {half_width + a * turn.cos, half_height + b * turn.sin};
    line(previous, next);
    previous = next;
  });
  line(previous, first);

  DrawCanonicalAxes(graphics, kEllipseCentreRow, plot.ScaleX, plot.ScaleY);

  // Each label's sign is chosen by a side test evaluated right before it.
  graphics.SetColor(kWhite);
  const int64_t ra = Round(plot.ScaleX * a);
  const int64_t rb = Round(plot.ScaleX * b);
  const Real plus_a = a, minus_a = -a, plus_b = b, minus_b = -b;
  // The x labels just inside the left and right vertices, 5 rows below the centre row.
  const int64_t x_label_row = kCentreRow + 5;
  graphics.OutTextXY(kCentreColumn + ra - 42, x_label_row,
                     FormatReal(XSideTest(state, plot) ? minus_a : plus_a));
  graphics.OutTextXY(kCentreColumn - ra + 5, x_label_row,
                     FormatReal(XSideTest(state, plot) ? plus_a : minus_a));
  graphics.OutTextXY(kCentreColumn - 15, kCentreRow - rb + 8,
                     FormatReal(YSideTest(state, plot) ? minus_b : plus_b));
  // The lower label mirrors the upper one: its bottom row lies 9 pixels above the lowest point
  // of the outline (row 239 + rb).
  graphics.OutTextXY(kCentreColumn - 20, kEllipseCentreRow - 16 + rb,
                     FormatReal(YSideTest(state, plot) ? plus_b : minus_b));
}

}  // namespace conic
