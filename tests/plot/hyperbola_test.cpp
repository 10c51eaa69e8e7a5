#include <gtest/gtest.h>

#include <vector>

#include "support/golden.h"
#include "support/plot_run.h"

namespace conic::testing {
namespace {

using Kind = GraphicsCall::Kind;

struct Golden {
  const char* name;
  std::vector<int> typed;
  CurveType type;
  std::vector<GraphicsCall> labels;
  GraphicsCall first_line;
};

class HyperbolaGolden : public ::testing::TestWithParam<Golden> {};

// Labels first, then four half-branches of 51 lines each from the vertex, then the red axes with
// 33 + 33 and 25 + 25 ticks; the scale is 10 whatever P1 and P2 are.
TEST_P(HyperbolaGolden, MatchesTheStatedPicture) {
  const Golden& g = GetParam();
  auto run = RunPlot(g.typed);
  ASSERT_EQ(run->state.CurveType, g.type);
  const std::vector<GraphicsCall>& calls = run->recorded.calls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[1], g.labels[0]);
  EXPECT_EQ(calls[2], g.labels[1]);
  const std::vector<GraphicsCall> branches = run->recorded.Lines(kWhite);
  ASSERT_EQ(branches.size(), 4 * 51u);
  EXPECT_EQ(branches[0], g.first_line);
  for (size_t i = 0; i < branches.size(); i += 51) {
    EXPECT_EQ(branches[i].x1, branches[i].x2) << "half-branch " << i / 51;
    EXPECT_EQ(branches[i].y1, branches[i].y2) << "half-branch " << i / 51;
  }
  EXPECT_EQ(TickColumns(run->recorded, 238).size(), 66u);
  EXPECT_EQ(TickRows(run->recorded).size(), 50u);
  EXPECT_TRUE(MatchesGolden(run->screen(), g.name));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HyperbolaGolden,
    ::testing::Values(
        Golden{"hyperbola_x",
               {1, 0, -1, 0, 0, -1},
               CurveType::HyperbolaX,
               {TextCall(kWhite, 335, 245, "-1.00"), TextCall(kWhite, 265, 245, "1.00")},
               LineCall(kWhite, 330, 240, 330, 240)},
        Golden{"hyperbola_y",
               {1, 0, -1, 0, 0, 1},
               CurveType::HyperbolaY,
               {TextCall(kWhite, 325, 225, "-1.00"), TextCall(kWhite, 325, 255, "1.00")},
               LineCall(kWhite, 320, 250, 320, 250)},
        Golden{"hyperbola_2xy",
               {0, 1, 0, 0, 0, -1},
               CurveType::HyperbolaX,
               {TextCall(kWhite, 335, 245, "-1.00"), TextCall(kWhite, 265, 245, "1.00")},
               LineCall(kWhite, 330, 240, 330, 240)}),
    [](const ::testing::TestParamInfo<Golden>& info) { return std::string(info.param.name); });

// The points at t = 2, (+-cosh 2, +-sinh 2) = (+-3.76, +-3.63) units, lie in all four quadrants;
// there is no overlay since Phi = 0.
TEST(HyperbolaPlot, BranchesInAllFourQuadrants) {
  auto run = RunPlot({1, 0, -1, 0, 0, -1});
  for (const Pixel& p : {Pixel{358, 204}, Pixel{358, 276}, Pixel{282, 204}, Pixel{282, 276}}) {
    EXPECT_EQ(run->screen().At(p.x, p.y), kWhite) << p.x << "," << p.y;
  }
  EXPECT_TRUE(PixelsOf(run->screen(), kMagenta).empty());
}

// 2xy - 1 = 0 is x^2 - y^2 = 1 turned by pi/4: the same branches, and the overlay through the
// centre with its arrowheads at the left ends.
TEST(HyperbolaPlot, OverlayOfTheRotatedHyperbola) {
  auto run = RunPlot({0, 1, 0, 0, 0, -1});
  auto plain = RunPlot({1, 0, -1, 0, 0, -1});
  EXPECT_EQ(run->recorded.Lines(kWhite), plain->recorded.Lines(kWhite));
  std::vector<GraphicsCall> overlay;
  for (const GraphicsCall& call : run->recorded.calls()) {
    if (call.colour == kMagenta && call.kind != Kind::kSetColor) overlay.push_back(call);
  }
  const std::vector<GraphicsCall> expected = {
      LineCall(kMagenta, 270, 190, 370, 290), LineCall(kMagenta, 270, 190, 280, 190),
      LineCall(kMagenta, 270, 190, 270, 200), TextCall(kMagenta, 270, 170, "x"),
      LineCall(kMagenta, 270, 290, 370, 190), LineCall(kMagenta, 270, 290, 280, 290),
      LineCall(kMagenta, 270, 290, 270, 280), TextCall(kMagenta, 270, 300, "y")};
  EXPECT_EQ(overlay, expected);
  EXPECT_EQ(run->recorded.calls().back().kind, Kind::kCloseGraph);
}

}  // namespace
}  // namespace conic::testing
