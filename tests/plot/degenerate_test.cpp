#include "plot/degenerate.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/golden.h"
#include "support/plot_run.h"

namespace conic::testing {
namespace {

using Kind = GraphicsCall::Kind;

// x^2 - 4y^2 = 0: k = 1/2, two white pixels for each of the 64001 abscissas from -320 to 320, then
// the red axes, no ticks, no labels. P1 and P2 are left as their square roots.
TEST(IntersectingLinesPlot, HalfSlope) {
  auto run = RunPlot({1, 0, -4, 0, 0, 0});
  ASSERT_EQ(run->state.CurveType, CurveType::IntersectingLines);
  EXPECT_EQ(run->state.P1, 1.0L);
  EXPECT_EQ(run->state.P2, 2.0L);
  const std::vector<GraphicsCall> pixels = run->recorded.Of(Kind::kPutPixel);
  ASSERT_EQ(pixels.size(), 2 * 64001u);
  EXPECT_EQ(pixels[0], PixelCall(kWhite, 0, 80));
  EXPECT_EQ(pixels[1], PixelCall(kWhite, 0, 400));
  EXPECT_EQ(pixels[2 * 42000], PixelCall(kWhite, 420, 290));  // x = 100
  EXPECT_EQ(pixels[2 * 42000 + 1], PixelCall(kWhite, 420, 190));
  EXPECT_EQ(pixels.back().x1, 640);
  EXPECT_EQ(run->recorded.Lines(kRed),
            (std::vector{LineCall(kRed, 0, 240, 640, 240), LineCall(kRed, 320, 0, 320, 480)}));
  const GraphicsCall& after_pixels = run->recorded.calls()[1 + pixels.size()];
  EXPECT_EQ(after_pixels.kind, Kind::kSetColor);
  EXPECT_EQ(after_pixels.colour, kRed);
  EXPECT_TRUE(run->recorded.Texts().empty());
  EXPECT_TRUE(MatchesGolden(run->screen(), "lines_intersecting"));

  // 2x^2 - 8y^2 = 0 has the same square roots' quotient: the same picture.
  auto doubled = RunPlot({2, 0, -8, 0, 0, 0});
  EXPECT_EQ(doubled->screen(), run->screen());
}

// x^2 - 4 = 0: the lines X = -2 and X = 2 stand on the fixed columns 100 and 540 with their
// abscissas beside them (negative on the left), then the red axes; Phi = 0, so no overlay.
TEST(ParallelLinesPlot, TwoLines) {
  auto run = RunPlot({1, 0, 0, 0, 0, -4});
  ASSERT_EQ(run->state.CurveType, CurveType::ParallelLines);
  const std::vector<GraphicsCall> expected = {
      LineCall(kWhite, 100, 0, 100, 480),  LineCall(kWhite, 540, 0, 540, 480),
      TextCall(kWhite, 105, 245, "-2.00"), TextCall(kWhite, 545, 245, "2.00"),
      LineCall(kRed, 0, 240, 640, 240),    LineCall(kRed, 320, 0, 320, 480)};
  std::vector<GraphicsCall> drawn;
  for (const GraphicsCall& call : run->recorded.calls()) {
    if (call.kind == Kind::kLine || call.kind == Kind::kOutTextXY) drawn.push_back(call);
  }
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(run->screen().At(100, 240), kRed);
  EXPECT_EQ(run->screen().At(100, 239), kWhite);
  EXPECT_TRUE(MatchesGolden(run->screen(), "lines_parallel"));
}

// x^2 - 2x + 1 = 0: a double line, drawn white over the red y axis after the axes; no labels.
TEST(ParallelLinesPlot, DoubleLine) {
  auto run = RunPlot({1, 0, 0, -1, 0, 1});
  ASSERT_EQ(run->state.CurveType, CurveType::ParallelLines);
  std::vector<GraphicsCall> drawn;
  for (const GraphicsCall& call : run->recorded.calls()) {
    if (call.kind == Kind::kLine || call.kind == Kind::kOutTextXY) drawn.push_back(call);
  }
  EXPECT_EQ(drawn, (std::vector{LineCall(kRed, 0, 240, 640, 240), LineCall(kRed, 320, 0, 320, 480),
                                LineCall(kWhite, 320, 0, 320, 480)}));
  EXPECT_EQ(run->screen().At(320, 240), kWhite);
  EXPECT_TRUE(MatchesGolden(run->screen(), "lines_double"));
}

// x^2 + 4 = 0 and -y^2 - 4 = 0: imaginary lines. "Nothing to draw", then the step itself waits for
// the one key and closes the screen; nothing follows.
TEST(ParallelLinesPlot, ImaginaryLinesEndTheStage) {
  for (const std::vector<int>& typed :
       {std::vector{1, 0, 0, 0, 0, 4}, std::vector{0, 0, -1, 0, 0, -4}}) {
    auto run = RunPlot(typed);
    ASSERT_EQ(run->state.CurveType, CurveType::ParallelLines);
    std::vector<Kind> kinds;
    for (const GraphicsCall& call : run->recorded.calls()) kinds.push_back(call.kind);
    EXPECT_EQ(kinds,
              (std::vector{Kind::kInitGraph, Kind::kOutTextXY, Kind::kWaitKey, Kind::kCloseGraph}));
    EXPECT_EQ(run->recorded.Texts()[0], TextCall(kWhite, 260, 240, "Nothing to draw"));
    EXPECT_EQ(run->memory.key_waits(), 1);
    EXPECT_EQ(run->memory.close_calls(), 1);
    EXPECT_TRUE(MatchesGolden(run->screen(), "lines_imaginary"));
  }
}

// The sub-case follows the exact decision the report names, not the 0.001 thresholds on P2: a
// pair of lines whose P2 is far below 0.001 is still drawn as two lines.
TEST(ParallelLinesPlot, CloseLinesAreTwoLines) {
  // 32767x^2 + 2x = 0: the lines x = 0 and x = -2/32767, P2 = -D^2/Lambda1 = -1/32767.
  auto run = RunPlot({32767, 0, 0, 1, 0, 0});
  ASSERT_EQ(run->state.CurveType, CurveType::ParallelLines);
  EXPECT_LT(std::fabs(static_cast<long double>(run->state.P2)), 0.001L);
  EXPECT_EQ(run->recorded.Texts(),
            (std::vector{TextCall(kWhite, 105, 245, "-0.00"), TextCall(kWhite, 545, 245, "0.00")}));
  EXPECT_EQ(run->screen().At(100, 0), kWhite);
  EXPECT_EQ(run->screen().At(320, 0), kRed);
}

}  // namespace
}  // namespace conic::testing
