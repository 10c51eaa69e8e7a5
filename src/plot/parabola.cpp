#include "plot/parabola.h"

#include "plot/canonical_axes.h"
#include "plot/screen_layout.h"

namespace conic {

void DrawParabola(const CurveState& state, PlotState& plot, Graphics& graphics) {
  plot.ScaleX = 20;
  plot.ScaleY = 20;
  // The row grows with Y, so the curve lies below the x axis where its canonical Y is positive.
  auto ordinate = [&](long double x) { return -(state.P1 / state.P2) * x * x; };
  auto column = [&](long double x) { return kCentreColumn + Round(x * plot.ScaleX); };
  auto row = [&](long double y) { return kCentreRow + Round(y * plot.ScaleY); };

  Real previous_x = -15.0L;
  Real previous_y = ordinate(-15.0L);
  // After 300 additions of 0.1 x lies just above 15: 300 lines, the first a single point.
  for (Real x = -15.0L; x <= 15.0L; x = x + 0.1L) {
    const Real y = ordinate(x);
    graphics.Line(column(previous_x), row(previous_y), column(x), row(y));
    previous_x = x;
    previous_y = y;
  }
  DrawCanonicalAxes(graphics, kCentreRow, plot.ScaleX, plot.ScaleY);
}

}  // namespace conic
