/*
 * Measures overlaps and distances between points, segments, upright boxes and boxes turned to an
 * angle. Upright boxes are compared by their x and y ranges; a turned box is projected onto its
 * own directions u and down, or enclosed in upright boxes. Nothing is kept between calls.
 */
#include "figure/label_geometry.h"

#include <algorithm>
#include <cmath>

namespace conic::figure {

double Length(Vec v) { return std::sqrt(v.x * v.x + v.y * v.y); }

double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }

double Intersection(const Box& a, const Box& b) {
  const double w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
  const double h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
  // Both extents are tested because two negative ones, from boxes apart in x and in y, would
  // multiply to a positive area.
  return w > 0 && h > 0 ? w * h : 0;
}

double DistanceToBox(Vec p, const Box& box) {
  const double dx = std::max({box.x0 - p.x, 0.0, p.x - box.x1});
  const double dy = std::max({box.y0 - p.y, 0.0, p.y - box.y1});
  return std::sqrt(dx * dx + dy * dy);
}

Vec NearestInBox(Vec p, const Box& box) {
  return {std::clamp(p.x, box.x0, box.x1), std::clamp(p.y, box.y0, box.y1)};
}

bool SegmentMeetsBox(Vec a, Vec b, const Box& box) {
  // The part of the segment (0 to 1) inside each side's half-plane in turn.
  double t0 = 0, t1 = 1;
  // Keeps the t with p * t <= q. Going from x = -5 to 5 against x0 = 0, p is -10 and q is -5, so
  // t0 rises to 0.5.
  const auto clip = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double r = q / p;
    if (p < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
    return true;
  };
  const Vec d = b - a;
  return clip(-d.x, a.x - box.x0) && clip(d.x, box.x1 - a.x) && clip(-d.y, a.y - box.y0) &&
         clip(d.y, box.y1 - a.y) && t0 <= t1;
}

double DistanceToSegment(Vec p, Vec a, Vec b) {
  const Vec d = b - a;
  const double l2 = Dot(d, d);
  // A segment of zero length is treated as the point a, avoiding a division by zero.
  const double t = l2 > 0 ? std::clamp(Dot(p - a, d) / l2, 0.0, 1.0) : 0;
  return Length(p - (a + t * d));
}

Box TurnedBox::Bounds() const {
  Box b;
  for (double along : {0.0, length})
    for (double across : {-above, below}) b.Include(Corner(along, across));
  return b;
}

bool TurnedBox::Meets(const Box& box) const {
  // Separating axes: the box's two (its bounds against the rectangle's), then the rectangle's.
  const Box own = Bounds();
  if (own.x1 <= box.x0 || box.x1 <= own.x0 || own.y1 <= box.y0 || box.y1 <= own.y0) return false;
  for (int k = 0; k < 2; ++k) {
    const Vec axis = k == 0 ? u : down;
    const double lo = k == 0 ? Dot(at, u) : Dot(at, down) - above;
    const double hi = k == 0 ? lo + length : Dot(at, down) + below;
    double b_lo = Dot({box.x0, box.y0}, axis), b_hi = b_lo;
    for (Vec c : {Vec{box.x1, box.y0}, Vec{box.x0, box.y1}, Vec{box.x1, box.y1}}) {
      b_lo = std::min(b_lo, Dot(c, axis));
      b_hi = std::max(b_hi, Dot(c, axis));
    }
    // A gap on one axis proves them apart; touching counts as a gap here, unlike in
    // SegmentMeetsBox.
    if (hi <= b_lo || b_hi <= lo) return false;
  }
  return true;
}

double TurnedBox::DistanceTo(Vec p) const {
  // These are true distances only while u and down are perpendicular unit vectors.
  const double along = Dot(p - at, u), across = Dot(p - at, down);
  const double dx = std::max({-along, 0.0, along - length});
  const double dy = std::max({-above - across, 0.0, across - below});
  return std::sqrt(dx * dx + dy * dy);
}

std::vector<Box> TurnedBox::Pieces(double piece) const {
  std::vector<Box> out;
  // Length 25 with piece 10 gives 3 equal parts; piece must be above zero, and a zero length still
  // yields one box.
  const int n = std::max(1, static_cast<int>(std::ceil(length / piece)));
  for (int k = 0; k < n; ++k) {
    Box b;
    for (double along : {length * k / n, length * (k + 1) / n})
      for (double across : {-above, below}) b.Include(Corner(along, across));
    out.push_back(b);
  }
  return out;
}

}  // namespace conic::figure
