// Inputs whose screen values leave the 16-bit range or whose scale would leave 1..32767: each
// renders without fault and shows only the true geometry, checked against references computed
// here from the canonical equation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "support/plot_run.h"

namespace conic::testing {
namespace {

using Kind = GraphicsCall::Kind;

// Whether p lies in the 8x8 cells of a text written in `colour`.
bool InTextBox(Pixel p, const RecordingGraphics& recorded, int colour) {
  for (const GraphicsCall& text : recorded.Of(Kind::kOutTextXY, colour)) {
    const int64_t width = 8 * static_cast<int64_t>(text.text.size());
    if (p.x >= text.x1 && p.x < text.x1 + width && p.y >= text.y1 && p.y < text.y1 + 8) {
      return true;
    }
  }
  return false;
}

// Red exactly on the axes through (320, row) and their tick bands, as a scale of 1 gives: a tick
// on every column and every row.
void ExpectAxesWithTicksEverywhere(const Screen& screen, int row) {
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      const bool red = std::abs(y - row) <= 2 || std::abs(x - 320) <= 2;
      ASSERT_EQ(screen.At(x, y), red ? kRed : 0) << x << "," << y;
    }
  }
}

// x^2 + y^2 + 2000x = 0, a circle of radius 1000: scale 1, so the whole screen lies inside the
// outline and the labels far outside it; only the axes and a tick at every pixel show.
TEST(WideValues, CircleOfRadius1000) {
  auto run = RunPlot({1, 0, 1, 1000, 0, 0});
  ASSERT_EQ(run->state.CurveType, CurveType::Ellipse);
  EXPECT_EQ(TickColumns(run->recorded, 237).size(), 321u + 321u);
  ExpectAxesWithTicksEverywhere(run->screen(), 239);
}

// Every lit pixel of the outline lies on the true ellipse X^2/P1 + Y^2/P2 = 1 around (320, 239)
// at the scale the ticks show, and the visible ideal outline is lit.
void ExpectTrueEllipse(const PlotRun& run, int64_t scale) {
  const double a = std::sqrt(static_cast<double>(run.state.P1));
  const double b = std::sqrt(static_cast<double>(run.state.P2));
  Polyline ideal;
  for (int i = 0; i <= 4000; ++i) {
    const double t = 2 * M_PI * i / 4000;
    ideal.emplace_back(320 + scale * a * std::cos(t), 239 + scale * b * std::sin(t));
  }
  size_t lit = 0;
  for (const Pixel& p : PixelsOf(run.screen(), kWhite)) {
    if (InTextBox(p, run.recorded, kWhite)) continue;
    ++lit;
    ASSERT_LE(DistanceToPolyline(p, ideal), 1.5) << p.x << "," << p.y;
  }
  EXPECT_GT(lit, 0u);
  for (const auto& [x, y] : ideal) {
    if (x < 2 || x > 637 || y < 2 || y > 477 || std::abs(y - 239) < 3 || std::abs(x - 320) < 3) {
      continue;  // off the screen, or where the red axes and ticks cover the outline
    }
    bool near = false;
    for (int dy = -1; dy <= 1 && !near; ++dy) {
      for (int dx = -1; dx <= 1 && !near; ++dx) {
        near = run.screen().At(std::lround(x) + dx, std::lround(y) + dy) == kWhite;
      }
    }
    ASSERT_TRUE(near) << "no outline near " << x << "," << y;
  }
}

// 32767x^2 + 32767y^2 = 1: semi-axes of 0.0055, scale held at 32767 (a radius of 181 pixels)
// with only the centre ticks; x^2 + 32767y^2 = 1: one tiny semi-axis at the ordinary scale.
TEST(WideValues, TinySemiAxes) {
  auto tiny = RunPlot({32767, 0, 32767, 0, 0, -1});
  ASSERT_EQ(tiny->state.CurveType, CurveType::Ellipse);
  EXPECT_EQ(TickColumns(tiny->recorded, 237), (std::vector<int64_t>{320, 320}));
  EXPECT_EQ(TickRows(tiny->recorded), (std::vector<int64_t>{239, 239}));
  ExpectTrueEllipse(*tiny, 32767);

  auto flat = RunPlot({1, 0, 32767, 0, 0, -1});
  ASSERT_EQ(flat->state.CurveType, CurveType::Ellipse);
  ExpectTrueEllipse(*flat, 239);
}

// x^2/3600 - y^2 = -1: a = 60 along x, so the branch ends lie some 44500 pixels out; what shows
// is the true curve y = +-sqrt(1 + x^2/3600) near the vertices (0, +-1).
TEST(WideValues, HyperbolaWithASemiAxisAbove50) {
  auto run = RunPlot({1, 0, -3600, 0, 0, 3600});
  ASSERT_EQ(run->state.CurveType, CurveType::HyperbolaY);
  Polyline upper, lower;
  for (int i = -800; i <= 800; ++i) {
    const double x = i / 20.0;
    const double y = std::sqrt(1 + x * x / 3600);
    upper.emplace_back(320 + 10 * x, 240 - 10 * y);
    lower.emplace_back(320 + 10 * x, 240 + 10 * y);
  }
  size_t lit = 0;
  for (const Pixel& p : PixelsOf(run->screen(), kWhite)) {
    if (InTextBox(p, run->recorded, kWhite)) continue;
    ++lit;
    ASSERT_LE(std::min(DistanceToPolyline(p, upper), DistanceToPolyline(p, lower)), 1.0)
        << p.x << "," << p.y;
  }
  EXPECT_GT(lit, 600u);     // both branches across the whole width
  for (int x : {0, 639}) {  // both branches reach both edges of the screen
    int above = 0, below = 0;
    for (int y = 0; y < Screen::kHeight; ++y) {
      if (run->screen().At(x, y) == kWhite) ++(y < 240 ? above : below);
    }
    EXPECT_GT(above, 0) << "column " << x;
    EXPECT_GT(below, 0) << "column " << x;
  }

  // x^2 - y^2 = 3600: vertices at +-60 units, 600 pixels out; nothing of it is on the screen.
  auto far = RunPlot({1, 0, -1, 0, 0, -3600});
  ASSERT_EQ(far->state.CurveType, CurveType::HyperbolaX);
  EXPECT_TRUE(PixelsOf(far->screen(), kWhite).empty());
}

// 32x^2 - 2y = 0: y = 16x^2, |P1/P2| = 16; its ends lie 72000 pixels below the screen.
TEST(WideValues, SteepParabola) {
  auto run = RunPlot({32, 0, 0, 0, -1, 0});
  ASSERT_EQ(run->state.CurveType, CurveType::Parabola);
  Polyline ideal;
  for (int i = -2000; i <= 2000; ++i) {
    const double x = i / 1000.0;
    ideal.emplace_back(320 + 20 * x, 240 + 20 * 16 * x * x);
  }
  const std::vector<Pixel> lit = PixelsOf(run->screen(), kWhite);
  for (const Pixel& p : lit) {
    ASSERT_LE(DistanceToPolyline(p, ideal), 1.5) << p.x << "," << p.y;
  }
  EXPECT_GT(lit.size(), 400u);                    // two arms down to the bottom edge
  EXPECT_EQ(run->screen().At(330, 320), kWhite);  // x = 0.5: y = 4
}

// 2xy - 9268x - 9268y = 0: a hyperbola translated by 6553.5 units, 65535 pixels at scale 10, so
// its shift point, its labels and its overlay lie exactly one 16-bit turn away from the screen.
// Held wide they stay off it: the screen shows only the axes and ticks.
TEST(WideValues, TranslationOfThousands) {
  auto run = RunPlot({0, 1, 0, -4634, -4634, 0});
  ASSERT_EQ(run->state.CurveType, CurveType::HyperbolaX);
  EXPECT_NEAR(std::fabs(static_cast<double>(run->state.X0)), 6553.5, 0.1);
  const std::vector<GraphicsCall> overlay = run->recorded.Lines(kMagenta);
  ASSERT_EQ(overlay.size(), 6u);
  const int16_t wrapped = static_cast<int16_t>(overlay[0].x1 + 50);
  EXPECT_TRUE(wrapped >= 0 && wrapped < 640) << "a 16-bit shift point would be on the screen";
  EXPECT_TRUE(PixelsOf(run->screen(), kWhite).empty());
  EXPECT_TRUE(PixelsOf(run->screen(), kMagenta).empty());
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      const bool axis = y == 240 || x == 320;
      const bool x_tick = std::abs(y - 240) <= 2 && x % 10 == 0;
      const bool y_tick = std::abs(x - 320) <= 2 && y % 10 == 0;
      ASSERT_EQ(run->screen().At(x, y), axis || x_tick || y_tick ? kRed : 0) << x << "," << y;
    }
  }
}

// 1000x^2 + 2xy + y^2 = 1000: Phi = atan(2/999)/2, just above the gate. The y line of the overlay
// is nearly vertical, its ends some 50000 pixels above and below the screen; the magenta pixels
// are the true lines through the centre and the x arrowhead, nothing else.
TEST(WideValues, PhiJustAboveTheGate) {
  auto run = RunPlot({1000, 1, 1, 0, 0, -1000});
  const double phi = static_cast<double>(run->state.Phi);
  ASSERT_GT(phi, 0.001);
  ASSERT_LT(phi, 0.0011);
  const double tan_phi = std::tan(phi);
  // Screen orientation: the x line falls to the right, the y line rises.
  const Polyline x_line = {{270, 240 - 50 * tan_phi}, {370, 240 + 50 * tan_phi}};
  const Polyline y_line = {{270, 240 + 50 / tan_phi}, {370, 240 - 50 / tan_phi}};
  const double left_y = 240 - 50 * tan_phi;
  const Polyline stroke_across = {{270, left_y}, {280, left_y}};
  const Polyline stroke_down = {{270, left_y}, {270, left_y + 10}};
  std::vector<bool> row_lit(Screen::kHeight, false);
  for (const Pixel& p : PixelsOf(run->screen(), kMagenta)) {
    if (InTextBox(p, run->recorded, kMagenta)) continue;
    const double to_y = DistanceToPolyline(p, y_line);
    const double nearest =
        std::min({DistanceToPolyline(p, x_line), to_y, DistanceToPolyline(p, stroke_across),
                  DistanceToPolyline(p, stroke_down)});
    ASSERT_LE(nearest, 1.5) << p.x << "," << p.y;
    if (to_y <= 1.5) row_lit[p.y] = true;
  }
  for (int y = 0; y < Screen::kHeight; ++y)
    EXPECT_TRUE(row_lit[y]) << "y line missing on row " << y;
}

}  // namespace
}  // namespace conic::testing
