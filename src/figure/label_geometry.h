// The pixel geometry the label placer tests its candidates with: boxes against boxes, segments
// (leader lines) against boxes and points, and the rectangle of a text turned to run along a line.
// Only arithmetic and square roots, so that the native and the wasm build place alike.
#pragma once

#include <vector>

#include "figure/view.h"

namespace conic::figure {

double Length(Vec v);
double Dot(Vec a, Vec b);

// The area two boxes share.
double Intersection(const Box& a, const Box& b);

// The distance from `p` to the nearest point of `box`, and that point.
double DistanceToBox(Vec p, const Box& box);
Vec NearestInBox(Vec p, const Box& box);

// Whether the segment from `a` to `b` meets `box`.
bool SegmentMeetsBox(Vec a, Vec b, const Box& box);
double DistanceToSegment(Vec p, Vec a, Vec b);

// A text turned to run along `u` (a unit vector on the screen), `down` a quarter turn clockwise
// from it: the rectangle from `at` along u for `length`, from `above` over the baseline to `below`
// under it.
struct TurnedBox {
  Vec at, u, down;
  double length, above, below;
  Vec Corner(double along, double across) const { return at + along * u + across * down; }
  Box Bounds() const;
  bool Meets(const Box& box) const;
  double DistanceTo(Vec p) const;
  // Boxes that together cover the rectangle, each a piece at most `piece` long, so that the
  // labels after it, tested against level boxes, keep off it.
  std::vector<Box> Pieces(double piece) const;
};

}  // namespace conic::figure
