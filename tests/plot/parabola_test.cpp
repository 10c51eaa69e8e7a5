#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/golden.h"
#include "support/plot_run.h"

namespace conic::testing {
namespace {

// x^2 - 4y = 0, that is y = x^2 / 4: 300 lines from x = -15 to 14.9, the first a single point far
// below the screen, through the vertex, ending one step short of 15; 17 + 17 and 13 + 13 ticks.
TEST(ParabolaPlot, QuarterSquare) {
  auto run = RunPlot({1, 0, 0, 0, -2, 0});
  ASSERT_EQ(run->state.CurveType, CurveType::Parabola);
  const std::vector<GraphicsCall> curve = run->recorded.Lines(kWhite);
  ASSERT_EQ(curve.size(), 300u);
  EXPECT_EQ(curve.front(), LineCall(kWhite, 20, 1365, 20, 1365));
  EXPECT_EQ(curve.back(), LineCall(kWhite, 616, 1335, 618, 1350));
  EXPECT_NE(std::find(curve.begin(), curve.end(), LineCall(kWhite, 318, 240, 320, 240)),
            curve.end());
  EXPECT_EQ(TickColumns(run->recorded, 238).size(), 34u);
  EXPECT_EQ(TickRows(run->recorded).size(), 26u);
  EXPECT_EQ(TickColumns(run->recorded, 238).back(), 0);
  EXPECT_EQ(TickRows(run->recorded).back(), 0);
  EXPECT_TRUE(run->recorded.Texts().empty());
  EXPECT_TRUE(PixelsOf(run->screen(), kMagenta).empty());
  // Below the x axis on the screen: canonical y > 0 grows downwards. Visible for |x| up to
  // about 6.9 units.
  for (const Pixel& p : PixelsOf(run->screen(), kWhite)) {
    EXPECT_GT(p.y, 240);
    EXPECT_LE(std::abs(p.x - 320), 140);
  }
  EXPECT_EQ(run->screen().At(380, 285), kWhite);  // x = 3 units, y = 2.25 units
  EXPECT_TRUE(MatchesGolden(run->screen(), "parabola_quarter_square"));
}

// 9x^2 - 24xy + 16y^2 - 20x - 140y + 5 = 0 has P1 = -25, P2 = 100: the same curve as x^2 - 4y = 0,
// with the overlay at scale 20 through the vertex.
TEST(ParabolaPlot, RotatedWithOverlay) {
  auto run = RunPlot({9, -12, 16, -10, -70, 5});
  ASSERT_EQ(run->state.CurveType, CurveType::Parabola);
  auto plain = RunPlot({1, 0, 0, 0, -2, 0});
  EXPECT_EQ(run->recorded.Lines(kWhite), plain->recorded.Lines(kWhite));

  const long double phi = run->state.Phi;
  EXPECT_NEAR(static_cast<double>(phi), 0.643501, 1e-6);
  // The overlay's x line falls with slope tan(Phi), the y line rises with slope cot(Phi), both
  // 100 pixels wide and centred on the vertex's screen point.
  const int64_t cx = 320 + std::llround(run->state.X0 * 20);
  const int64_t cy = 240 - std::llround(run->state.Y0 * 20);
  const std::vector<GraphicsCall> magenta = run->recorded.Lines(kMagenta);
  ASSERT_EQ(magenta.size(), 6u);
  const GraphicsCall& x_line = magenta[0];
  const GraphicsCall& y_line = magenta[3];
  EXPECT_EQ(x_line.x1, cx - 50);
  EXPECT_EQ(x_line.x2, cx + 50);
  EXPECT_NEAR(x_line.y1 - cy, -50 * std::tan(static_cast<double>(phi)), 1.0);
  EXPECT_NEAR(x_line.y2 - cy, 50 * std::tan(static_cast<double>(phi)), 1.0);
  EXPECT_EQ(y_line.x1, cx - 50);
  EXPECT_EQ(y_line.x2, cx + 50);
  EXPECT_NEAR(y_line.y1 - cy, 50 / std::tan(static_cast<double>(phi)), 1.0);
  EXPECT_NEAR(y_line.y2 - cy, -50 / std::tan(static_cast<double>(phi)), 1.0);
  EXPECT_TRUE(MatchesGolden(run->screen(), "parabola_rotated"));
}

}  // namespace
}  // namespace conic::testing
