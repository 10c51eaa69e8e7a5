#include "plot/screen_mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "app/driver.h"
#include "platform/null/scripted_console.h"

namespace conic {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

CurveState TextSide(const std::string& typed) {
  CurveState state;
  ScriptedConsole console(typed + "\n");
  RunTextSide(state, console);
  return state;
}

// The two worked ellipses, at the scale their plot sets, with the translation the report found.
TEST(PlaceShiftPoint, WorkedEllipses) {
  struct Case {
    const char* typed;
    int64_t scale;
    int64_t point_x, point_y;
    long double offset_x, offset_y;
  };
  const Case cases[] = {
      {"2\n1\n2\n-3\n-3\n0\n", 98, 459, 240, -139, 0},
      {"5\n2\n8\n-16\n-28\n80\n", 80, 606, 204, -286, 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    CurveState state = TextSide(c.typed);
    PlotState plot;
    plot.ScaleX = plot.ScaleY = c.scale;
    PlaceShiftPoint(state, plot);
    EXPECT_EQ(plot.ShiftPointX, c.point_x);
    EXPECT_EQ(plot.ShiftPointY, c.point_y);
    EXPECT_EQ(plot.ShiftOffsetX, c.offset_x);
    EXPECT_EQ(plot.ShiftOffsetY, c.offset_y);
    EXPECT_TRUE(XSideTest(state, plot));
    EXPECT_TRUE(YSideTest(state, plot));
  }
}

// The side tests on hand-made states: false only with Phi > 0 and the signs the rule names; a
// positive scale never gives those signs, so false needs a negative scale here.
TEST(SideTests, Rule) {
  struct Case {
    long double phi, x0, y0;
    int64_t scale;
    bool x_side, y_side;
  };
  const Case cases[] = {
      {0.0L, 1.5L, -2.0L, 10, true, true},  // Phi = 0: both true whatever X0, Y0 are
      {0.0L, 1.5L, -2.0L, -10, true, true},
      {0.5L, 1.5L, -2.0L, 10, true, true},    // positive scale
      {0.5L, 1.5L, 2.0L, -10, false, false},  // offsets 15 with X0 > 0, -20 with Y0 > 0
      {0.5L, -1.5L, -2.0L, -10, false, false},
      {0.5L, 0.0L, 0.0L, -10, true, true},    // zero is neither sign
      {0.5L, 0.01L, 0.01L, -10, true, true},  // offsets round to 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "phi " << static_cast<double>(c.phi) << " x0 " << static_cast<double>(c.x0)
                 << " y0 " << static_cast<double>(c.y0) << " scale " << c.scale);
    CurveState state;
    state.Phi = c.phi;
    state.X0 = c.x0;
    state.Y0 = c.y0;
    PlotState plot;
    plot.ScaleX = plot.ScaleY = c.scale;
    EXPECT_EQ(XSideTest(state, plot), c.x_side);
    EXPECT_EQ(YSideTest(state, plot), c.y_side);
  }
}

// A translation far beyond any screen holds the shift point at the int64 limits instead of
// wrapping it back onto the screen, and the labels keep the texts of an ordinary translation.
TEST(PlaceShiftPoint, SaturatesFarTranslations) {
  CurveState state;
  state.Phi = std::numbers::pi_v<long double> / 4;
  state.X0 = 1e30L;
  state.Y0 = -1e30L;
  PlotState plot;
  plot.ScaleX = plot.ScaleY = 10;
  PlaceShiftPoint(state, plot);
  EXPECT_EQ(plot.ShiftPointX, kMax);
  EXPECT_EQ(plot.ShiftPointY, kMax);
  EXPECT_LT(plot.ShiftOffsetX, 0);
  EXPECT_LT(plot.ShiftOffsetY, 0);
  EXPECT_TRUE(XSideTest(state, plot));
  EXPECT_TRUE(YSideTest(state, plot));

  EXPECT_EQ(SaturatingAdd(kMax, 320), kMax);
  EXPECT_EQ(SaturatingAdd(kMin, -50), kMin);
  EXPECT_EQ(SaturatingSub(240, kMin), kMax);
  EXPECT_EQ(SaturatingSub(kMin, 10), kMin);
  EXPECT_EQ(SaturatingSub(240, 1000), -760);
}

}  // namespace
}  // namespace conic
