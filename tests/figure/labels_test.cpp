#include "figure/labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace conic::figure {
namespace {

double Distance(Vec a, Vec b) { return std::hypot(a.x - b.x, a.y - b.y); }

double DistanceToBox(Vec p, const Box& b) {
  return std::hypot(std::max({b.x0 - p.x, 0.0, p.x - b.x1}), std::max({b.y0 - p.y, 0.0, p.y - b.y1}));
}

double DistanceToSegment(Vec p, Vec a, Vec b) {
  const Vec d = b - a;
  const double t = std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / (d.x * d.x + d.y * d.y), 0.0,
                              1.0);
  return Distance(p, a + t * d);
}

Box Around(Vec p, double half) {
  Box b;
  b.Include({p.x - half, p.y - half});
  b.Include({p.x + half, p.y + half});
  return b;
}

// The middle of three marks in a row 12 pixels apart has no place beside it that is nearer it
// than its neighbours (a box over it spans one of them as well): its label is a callout.
TEST(LabelPlacer, TheMiddleOfThreeMarksInARowGetsACallout) {
  const double font = 10, gap = 6.6;
  LabelPlacer placer(400, 300, font);
  const Vec left{194, 150}, middle{206, 150}, right{218, 150};
  for (Vec m : {left, middle, right}) {
    placer.AddObstacle(Around(m, 4.6));
    placer.AddMark(m);
  }
  const PlacedLabel label = placer.PlaceBeside("M(1; 2)", middle, gap);
  ASSERT_TRUE(label.leader.has_value());
  const auto [start, end] = *label.leader;
  EXPECT_NEAR(Distance(start, middle), gap, 0.01);
  EXPECT_LT(DistanceToBox(end, label.box), 0.01);
  for (Vec other : {left, right}) {
    EXPECT_GT(DistanceToSegment(other, start, end), 4.6) << "the leader runs through a mark";
    EXPECT_GT(DistanceToBox(other, label.box), font) << "the label sits beside another mark";
  }
  EXPECT_TRUE(label.box.x0 >= 0 && label.box.x1 <= 400 && label.box.y0 >= 0 && label.box.y1 <= 300);
  // The labels after it keep off the leader.
  const Vec mid_leader = 0.5 * (start + end);
  EXPECT_TRUE(placer.PlaceAt("x", {mid_leader.x, mid_leader.y + 3}, Anchor::kMiddle, true)
                  .text.empty());
}

// A line's equation runs along its line, whichever way it slants: its baseline along the line
// (read from left to right, or upwards: never upside down) and its middle less than an em off it.
TEST(LabelPlacer, ALinesLabelRunsAlongIt) {
  struct Case {
    Vec a, b;
    Vec along;  // the baseline's direction, not yet of unit length
  } cases[] = {
      {{50, 250}, {350, 50}, {3, -2}},  // rising to the right
      {{350, 250}, {50, 50}, {3, 2}},   // falling to the right, given from right to left
      {{100, 280}, {100, 20}, {0, -1}},  // upright: reads upwards
      {{100, 20}, {100, 280}, {0, -1}},
      {{20, 100}, {380, 100}, {1, 0}},
  };
  for (const Case& c : cases) {
    LabelPlacer placer(400, 300, 10);
    const PlacedLabel label = placer.PlaceAlong("x + 2y = 0", c.a, c.b, 4);
    ASSERT_FALSE(label.text.empty()) << c.along.x << " " << c.along.y;
    const Vec u = label.along, want = (1 / std::hypot(c.along.x, c.along.y)) * c.along;
    EXPECT_NEAR(u.x, want.x, 1e-12);
    EXPECT_NEAR(u.y, want.y, 1e-12);
    const Vec down{-u.y, u.x};
    const Vec middle = label.at + (TextWidth(label.text, 10) / 2) * u + (-0.275 * 10) * down;
    const Vec d = c.b - c.a;
    const double off = std::fabs(d.x * (middle.y - c.a.y) - d.y * (middle.x - c.a.x)) /
                       std::hypot(d.x, d.y);
    EXPECT_GT(off, 4 + 0.5 * 10) << "on its line";
    EXPECT_LT(off, 10) << "off its line";
  }
}

}  // namespace
}  // namespace conic::figure
