#include "figure/view.h"

#include <gtest/gtest.h>

#include <cmath>

namespace conic::figure {
namespace {

TEST(ChooseGridStep, IsOneTwoOrFiveTimesAPowerOfTen) {
  struct Case {
    double range;
    int target;
    double step;
    int decimals;
  } cases[] = {
      {10, 10, 1, 0},     {11, 10, 1, 0},     {14, 10, 1, 0},        {15, 10, 2, 0},
      {21, 10, 2, 0},     {51, 10, 5, 0},     {80, 10, 10, 0},       {1, 10, 0.1, 1},
      {0.3, 10, 0.02, 2}, {2500, 10, 200, 0}, {0.004, 8, 0.0005, 4}, {7, 7, 1, 0},
  };
  for (const Case& c : cases) {
    const GridStep g = ChooseGridStep(c.range, c.target);
    EXPECT_DOUBLE_EQ(g.step, c.step) << c.range << " / " << c.target;
    EXPECT_EQ(g.decimals, c.decimals) << c.range << " / " << c.target;
  }
}

TEST(ClipLine, EndsLieOnTheLineAndOnTheBoxEdge) {
  Box box;
  box.Include({-2, -1});
  box.Include({3, 4});
  const Line lines[] = {{LineKind::kLine, 1, 0, -1},    // x = 1
                        {LineKind::kLine, 0, 2, -3},    // y = 1.5
                        {LineKind::kLine, 1, -1, 0.5},  // y = x + 0.5
                        {LineKind::kLine, 3, 7, -11}};
  for (const Line& l : lines) {
    auto ends = ClipLine(l, box);
    ASSERT_TRUE(ends.has_value());
    for (Vec e : {ends->first, ends->second}) {
      EXPECT_NEAR(l.a * e.x + l.b * e.y + l.c, 0, 1e-12);
      const bool on_edge = std::fabs(e.x - box.x0) < 1e-12 || std::fabs(e.x - box.x1) < 1e-12 ||
                           std::fabs(e.y - box.y0) < 1e-12 || std::fabs(e.y - box.y1) < 1e-12;
      EXPECT_TRUE(on_edge) << e.x << " " << e.y;
    }
  }
  EXPECT_FALSE(ClipLine({LineKind::kLine, 1, 0, -10}, box).has_value());  // x = 10 misses
  EXPECT_FALSE(ClipLine({LineKind::kLine, 0, 0, 1}, box).has_value());    // no line at all
}

TEST(ChooseView, HoldsTheInterestWithMarginsAtEqualScales) {
  Box plot;
  plot.Include({0, 0});
  plot.Include({800, 560});
  const View view = ChooseView({{10, 10}, {14, 12}}, plot);  // origin far off: left out
  for (Vec v : {Vec{10, 10}, Vec{14, 12}}) {
    const Vec p = view.ToPixel(v);
    EXPECT_GT(p.x, 20);
    EXPECT_LT(p.x, 780);
    EXPECT_GT(p.y, 20);
    EXPECT_LT(p.y, 540);
  }
  EXPECT_FALSE(view.world.Contains({0, 0}));
  const View near = ChooseView({{1, 1}, {3, 2}}, plot);  // origin near: taken in
  EXPECT_TRUE(near.world.Contains({0, 0}));
  // y is up: a higher point is higher in the picture.
  EXPECT_LT(near.ToPixel({1, 2}).y, near.ToPixel({1, 1}).y);
  const View point = ChooseView({{5, 5}}, plot);  // a single point still gets an area
  EXPECT_GT(point.world.Width(), 1);
  EXPECT_TRUE(point.world.Contains({5, 5}));
}

// A shape thinner than a tenth of the view at one scale gets a larger scale across it, so that
// it spans a third of the view that way; a shape that shows at one scale keeps one, and a plot
// that starts under a heading is kept.
TEST(ChooseView, StretchesOnlyAShapeTooThinToSee) {
  Box plot;
  plot.Include({0, 30});
  plot.Include({800, 560});
  struct Case {
    Box shape;
    bool unequal;
  } cases[] = {
      {{-100, -1, 100, 1, false}, true},  // x^2 + 10000y^2 = 10000
      {{-1, 20, 1, 220, false}, true},    // tall and shifted
      {{-10, -1, 10, 1, false}, false},   // a tenth of the width: seen as it is
      {{-2, -1, 2, 1, false}, false},     // x^2 + 4y^2 = 4
  };
  for (const Case& c : cases) {
    const std::vector<Vec> interest = {{c.shape.x0, c.shape.y0}, {c.shape.x1, c.shape.y1}};
    const View view = ChooseView(interest, plot, c.shape);
    EXPECT_EQ(view.unequal, c.unequal) << c.shape.x1 << " x " << c.shape.y1;
    EXPECT_EQ(view.scale_y == view.scale, !c.unequal);
    const Vec a = view.ToPixel({c.shape.x0, c.shape.y0}),
              b = view.ToPixel({c.shape.x1, c.shape.y1});
    for (Vec p : {a, b}) EXPECT_TRUE(plot.Contains(p)) << p.x << ", " << p.y;
    if (c.unequal) {
      const double across =
          std::min(std::fabs(b.x - a.x) / plot.Width(), std::fabs(b.y - a.y) / plot.Height());
      EXPECT_NEAR(across, 1.0 / 3, 0.01);
    }
  }
}

}  // namespace
}  // namespace conic::figure
