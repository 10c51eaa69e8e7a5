#include "plot/rotated_axes.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "support/golden.h"
#include "support/plot_run.h"
#include "support/test_screen.h"

namespace conic::testing {
namespace {

using Kind = GraphicsCall::Kind;

std::vector<GraphicsCall> Overlay(const RecordingGraphics& recorded) {
  std::vector<GraphicsCall> overlay;
  for (const GraphicsCall& call : recorded.calls()) {
    if (call.colour == kMagenta && call.kind != Kind::kSetColor) overlay.push_back(call);
  }
  return overlay;
}

// The overlay through the screen centre at Phi = pi/4: arrowheads at the left ends, "x" 20 pixels
// above the x line's end, "y" 10 pixels below the y line's.
const std::vector<GraphicsCall> kCentredQuarterTurn = {
    LineCall(kMagenta, 270, 190, 370, 290), LineCall(kMagenta, 270, 190, 280, 190),
    LineCall(kMagenta, 270, 190, 270, 200), TextCall(kMagenta, 270, 170, "x"),
    LineCall(kMagenta, 270, 290, 370, 190), LineCall(kMagenta, 270, 290, 280, 290),
    LineCall(kMagenta, 270, 290, 270, 280), TextCall(kMagenta, 270, 300, "y")};

// 2x^2 + 2xy + 2y^2 = 0 is a Point turned by pi/4: the overlay is laid over "Nothing to draw" at
// the scale 1 of the kinds that set none (the centre is the origin, so the scale does not show).
TEST(RotatedAxes, OverNothingToDraw) {
  auto run = RunPlot({2, 1, 2, 0, 0, 0});
  ASSERT_EQ(run->state.CurveType, CurveType::Point);
  EXPECT_EQ(run->recorded.Texts()[0], TextCall(kWhite, 260, 240, "Nothing to draw"));
  EXPECT_EQ(Overlay(run->recorded), kCentredQuarterTurn);
  EXPECT_EQ(run->memory.key_waits(), 1);
  EXPECT_TRUE(MatchesGolden(run->screen(), "point_with_overlay"));
}

struct Direct {
  testing::TestScreen memory;
  RecordingGraphics recorded{memory};
  Direct() {
    int16_t driver = 0, mode = 0;
    recorded.InitGraph(driver, mode, "");
  }
};

// Drawn only for |Phi| strictly above 0.001.
TEST(RotatedAxes, Gate) {
  struct Case {
    long double phi;
    size_t calls;
  };
  const Case cases[] = {{0.0L, 0}, {0.001L, 0}, {0.0010001L, 9}, {0.5L, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.phi));
    CurveState state;
    state.Phi = c.phi;
    PlotState plot;
    Direct screen;
    DrawRotatedAxes(state, plot, screen.recorded);
    EXPECT_EQ(screen.recorded.calls().size(),
              1 + c.calls);  // InitGraph, SetColor, 6 lines, 2 texts
  }
}

// With the shift point on the same side as (X0, Y0), which only a negative scale gives, both
// arrowheads move to the right ends.
TEST(RotatedAxes, ArrowheadsAtTheRightEnds) {
  CurveState state;
  state.Phi = std::numbers::pi_v<long double> / 4;
  state.X0 = 1;
  state.Y0 = 1;
  PlotState plot;
  plot.ScaleX = plot.ScaleY = -10;  // shift point (310, 250)
  Direct screen;
  DrawRotatedAxes(state, plot, screen.recorded);
  const std::vector<GraphicsCall> expected = {
      LineCall(kMagenta, 260, 200, 360, 300), LineCall(kMagenta, 360, 300, 350, 300),
      LineCall(kMagenta, 360, 300, 360, 290), TextCall(kMagenta, 360, 280, "x"),
      LineCall(kMagenta, 260, 300, 360, 200), LineCall(kMagenta, 360, 200, 350, 200),
      LineCall(kMagenta, 360, 200, 360, 210), TextCall(kMagenta, 360, 210, "y")};
  EXPECT_EQ(Overlay(screen.recorded), expected);
}

}  // namespace
}  // namespace conic::testing
