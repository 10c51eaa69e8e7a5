#include "plot/ellipse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "plot/ellipse_turns.h"
#include "support/golden.h"
#include "support/plot_run.h"

namespace conic::testing {
namespace {

using Kind = GraphicsCall::Kind;

// Every t of the outline, not a sample: the cosine and sine it is drawn with are those of the libm
// the test runs on, to the last bit, at each of the 1000 values, the last just below the end.
TEST(EllipseTurns, AreTheLibmsOwnAtEveryT) {
  size_t count = 0;
  long double last = 0;
  ForEachTurn([&](size_t i, long double t) {
    ASSERT_EQ(i, count);
    volatile long double opaque = t;  // computed here at run time, not folded by the compiler
    const Turn expected = TurnOf(opaque);
    const Turn table = TurnAt(i, t);
    EXPECT_EQ(table.cos, expected.cos) << "t number " << i;
    EXPECT_EQ(table.sin, expected.sin) << "t number " << i;
    EXPECT_EQ(std::signbit(table.cos), std::signbit(expected.cos)) << "t number " << i;
    EXPECT_EQ(std::signbit(table.sin), std::signbit(expected.sin)) << "t number " << i;
    last = t;
    ++count;
  });
  EXPECT_EQ(count, kTurns);
  EXPECT_GT(last, 6.283L);
  EXPECT_LT(last, 6.283186L);
}

TEST(EllipseScale, FitsTheLongerSemiAxis) {
  struct Case {
    long double a, b;
    int64_t scale;
  };
  const Case cases[] = {
      {1, 1, 239},  // equal semi-axes count as vertical
      {1, 2, 120},  // Round(119.5): halves to even
      {2, 1, 160},  // horizontal fit
      {std::sqrt(2.0L), std::sqrt(6.0L), 98},
      {2, 3, 80},
      {1000, 1000, 1},          // would round to 0
      {640, 1, 1},              // Round(0.5) = 0, held at 1
      {1e-6L, 1e-6L, 32767},    // far beyond the 16-bit scale
      {1e-12L, 1e-12L, 32767},  // beyond even the 32-bit range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << static_cast<double>(c.a) << " " << static_cast<double>(c.b));
    EXPECT_EQ(EllipseScale(c.a, c.b), c.scale);
  }
}

// The outline: the white lines drawn before the first colour change.
std::vector<GraphicsCall> Outline(const RecordingGraphics& recorded) {
  std::vector<GraphicsCall> outline;
  for (const GraphicsCall& call : recorded.calls()) {
    if (call.kind == Kind::kSetColor) break;
    if (call.kind == Kind::kLine) outline.push_back(call);
  }
  return outline;
}

struct Golden {
  const char* name;
  std::vector<int> typed;
  GraphicsCall first_line;
  std::vector<GraphicsCall> labels;  // in drawing order
  std::vector<int64_t> tick_columns, tick_rows;
};

class EllipseGolden : public ::testing::TestWithParam<Golden> {};

// The outline closes on its first point after 1001 lines; the axes come after it, the labels
// last; each case's first line, labels and ticks are the stated ones.
TEST_P(EllipseGolden, MatchesTheStatedPicture) {
  const Golden& g = GetParam();
  auto run = RunPlot(g.typed);
  ASSERT_EQ(run->state.CurveType, CurveType::Ellipse);
  const std::vector<GraphicsCall> outline = Outline(run->recorded);
  ASSERT_EQ(outline.size(), 1001u);
  EXPECT_EQ(outline.front(), g.first_line);
  EXPECT_EQ(outline.back().x2, g.first_line.x1);
  EXPECT_EQ(outline.back().y2, g.first_line.y1);
  for (size_t i = 1; i < outline.size(); ++i) {
    ASSERT_EQ(outline[i].x1, outline[i - 1].x2) << "gap after line " << i;
    ASSERT_EQ(outline[i].y1, outline[i - 1].y2) << "gap after line " << i;
  }
  EXPECT_EQ(run->recorded.Texts().size(), g.labels.size() + (run->state.Phi > 0.001L ? 2 : 0));
  for (size_t i = 0; i < g.labels.size(); ++i) EXPECT_EQ(run->recorded.Texts()[i], g.labels[i]);
  EXPECT_EQ(TickColumns(run->recorded, 237), g.tick_columns);
  EXPECT_EQ(TickRows(run->recorded), g.tick_rows);
  EXPECT_TRUE(MatchesGolden(run->screen(), g.name));
}

// Scale 239 for the unit circle; it spans columns 81 to 559 and rows 0 to 478.
TEST(EllipsePlot, UnitCircleBounds) {
  auto run = RunPlot({1, 0, 1, 0, 0, -1});
  int64_t left = 640, right = 0, top = 480, bottom = 0;
  for (const GraphicsCall& line : Outline(run->recorded)) {
    left = std::min({left, line.x1, line.x2});
    right = std::max({right, line.x1, line.x2});
    top = std::min({top, line.y1, line.y2});
    bottom = std::max({bottom, line.y1, line.y2});
  }
  EXPECT_EQ(left, 81);
  EXPECT_EQ(right, 559);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(bottom, 478);
  EXPECT_EQ(run->screen().At(559, 239), kRed);             // the x axis covers the outline
  EXPECT_EQ(run->screen().At(559, 242), kWhite);           // below the tick at column 559
  EXPECT_TRUE(PixelsOf(run->screen(), kMagenta).empty());  // Phi = 0: no overlay
}

// The overlay of the rotated ellipses: 100 pixels wide through the shift point, arrowheads at the
// left ends, at the ellipse's scale.
TEST(EllipsePlot, OverlayAtTheEllipseScale) {
  struct Case {
    std::vector<int> typed;
    std::vector<GraphicsCall> overlay;
  };
  const Case cases[] = {
      {{2, 1, 2, -3, -3, 0},  // shift point (459, 240), slopes -1 and 1
       {LineCall(kMagenta, 409, 190, 509, 290), LineCall(kMagenta, 409, 190, 419, 190),
        LineCall(kMagenta, 409, 190, 409, 200), TextCall(kMagenta, 409, 170, "x"),
        LineCall(kMagenta, 409, 290, 509, 190), LineCall(kMagenta, 409, 290, 419, 290),
        LineCall(kMagenta, 409, 290, 409, 280), TextCall(kMagenta, 409, 300, "y")}},
      {{5, 2, 8, -16, -28, 80},  // shift point (606, 204), slopes -1/2 and 2
       {LineCall(kMagenta, 556, 179, 656, 229), LineCall(kMagenta, 556, 179, 566, 179),
        LineCall(kMagenta, 556, 179, 556, 189), TextCall(kMagenta, 556, 159, "x"),
        LineCall(kMagenta, 556, 304, 656, 104), LineCall(kMagenta, 556, 304, 566, 304),
        LineCall(kMagenta, 556, 304, 556, 294), TextCall(kMagenta, 556, 314, "y")}},
  };
  for (const Case& c : cases) {
    auto run = RunPlot(c.typed);
    std::vector<GraphicsCall> overlay;
    for (const GraphicsCall& call : run->recorded.calls()) {
      if (call.colour == kMagenta && call.kind != Kind::kSetColor) overlay.push_back(call);
    }
    EXPECT_EQ(overlay, c.overlay);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EllipseGolden,
    ::testing::Values(
        Golden{"ellipse_unit_circle",
               {1, 0, 1, 0, 0, -1},
               LineCall(kWhite, 559, 239, 559, 241),
               {TextCall(kWhite, 517, 245, "-1.00"), TextCall(kWhite, 86, 245, "1.00"),
                TextCall(kWhite, 305, 9, "-1.00"), TextCall(kWhite, 300, 462, "1.00")},
               {320, 559, 320, 81},
               {239, 478, 239, 0}},
        Golden{"ellipse_x2_4y2_4",
               {1, 0, 4, 0, 0, -4},
               LineCall(kWhite, 440, 239, 440, 241),
               {TextCall(kWhite, 398, 245, "-1.00"), TextCall(kWhite, 205, 245, "1.00"),
                TextCall(kWhite, 305, 8, "-2.00"), TextCall(kWhite, 300, 463, "2.00")},
               {320, 440, 560, 320, 200, 80},
               {239, 359, 479, 239, 119}},
        Golden{"ellipse_negative_eigenvalues",
               {-1, 0, -4, 0, 0, 4},
               LineCall(kWhite, 640, 239, 640, 240),
               {TextCall(kWhite, 598, 245, "-2.00"), TextCall(kWhite, 5, 245, "2.00"),
                TextCall(kWhite, 305, 88, "-1.00"), TextCall(kWhite, 300, 383, "1.00")},
               {320, 480, 640, 320, 160, 0},
               {239, 399, 239, 79}},
        Golden{"ellipse_rotated_shifted",
               {2, 1, 2, -3, -3, 0},
               LineCall(kWhite, 459, 239, 459, 241),
               {TextCall(kWhite, 417, 245, "-1.41"), TextCall(kWhite, 186, 245, "1.41"),
                TextCall(kWhite, 305, 8, "-2.45"), TextCall(kWhite, 300, 463, "2.45")},
               {320, 418, 516, 614, 320, 222, 124, 26},
               {239, 337, 435, 239, 141, 43}},
        Golden{"ellipse_swapped_axes",
               {5, 2, 8, -16, -28, 80},
               LineCall(kWhite, 480, 239, 480, 241),
               {TextCall(kWhite, 438, 245, "-2.00"), TextCall(kWhite, 165, 245, "2.00"),
                TextCall(kWhite, 305, 8, "-3.00"), TextCall(kWhite, 300, 463, "3.00")},
               {320, 400, 480, 560, 640, 320, 240, 160, 80, 0},
               {239, 319, 399, 479, 239, 159, 79}}),
    [](const ::testing::TestParamInfo<Golden>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace conic::testing
