#include "figure/labels.h"

#include <algorithm>
#include <cmath>

namespace conic::figure {

namespace {

double Intersection(const Box& a, const Box& b) {
  const double w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
  const double h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

double TextWidth(std::string_view text, double font_size) {
  // Code points, not bytes: Cyrillic letters, subscripts and the prime take two or three bytes.
  int count = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++count;
  }
  return 0.62 * font_size * count;
}

Box LabelPlacer::Extent(const std::string& text, Vec baseline, Anchor anchor) const {
  const double w = TextWidth(text, font_size_);
  double x0 = baseline.x;
  if (anchor == Anchor::kMiddle) x0 -= w / 2;
  if (anchor == Anchor::kEnd) x0 -= w;
  Box b;
  b.Include({x0, baseline.y - 0.8 * font_size_});
  b.Include({x0 + w, baseline.y + 0.25 * font_size_});
  return b;
}

double LabelPlacer::Overlap(const Box& b) const {
  double total = 0;
  for (const Box& o : obstacles_) total += Intersection(b, o);
  return total;
}

double LabelPlacer::InkOverlap(const Box& b) const {
  double total = 0;
  for (const InkBox& o : ink_) total += o.weight * Intersection(b, o.box);
  return total;
}

Vec LabelPlacer::KeepInside(Box& box, Vec baseline) const {
  const double pad = 2;
  double dx = 0, dy = 0;
  if (box.x1 > width_ - pad) dx = width_ - pad - box.x1;
  if (box.x0 + dx < pad) dx = pad - box.x0;
  if (box.y1 > height_ - pad) dy = height_ - pad - box.y1;
  if (box.y0 + dy < top_ + pad) dy = top_ + pad - box.y0;
  box.x0 += dx;
  box.x1 += dx;
  box.y0 += dy;
  box.y1 += dy;
  return {baseline.x + dx, baseline.y + dy};
}

namespace {

// The distance from `p` to the nearest point of `box`.
double DistanceToBox(Vec p, const Box& box) {
  const double dx = std::max({box.x0 - p.x, 0.0, p.x - box.x1});
  const double dy = std::max({box.y0 - p.y, 0.0, p.y - box.y1});
  return std::sqrt(dx * dx + dy * dy);
}

Vec NearestInBox(Vec p, const Box& box) {
  return {std::clamp(p.x, box.x0, box.x1), std::clamp(p.y, box.y0, box.y1)};
}

}  // namespace

PlacedLabel LabelPlacer::PlaceBeside(const std::string& text, Vec anchor, double gap) {
  const double f = font_size_;
  const double w = TextWidth(text, f);
  // Directions round the point: upper right first, as books usually put them.
  const Vec directions[] = {{1, -1}, {1, 1},  {-1, -1}, {-1, 1},  {0, -1}, {0, 1},
                            {1, 0},  {-1, 0}, {2, -1},  {-2, -1}, {2, 1},  {-2, 1}};
  constexpr int kRings = 12;
  constexpr int kLeaderRing = 2;  // from this ring on a leader line joins label and point
  PlacedLabel best;
  double best_cost = -1;
  int best_ring = 0;
  for (int ring = 0; ring < kRings && best_cost != 0; ++ring) {
    const double d = gap + ring * 1.1 * f;
    for (Vec u : directions) {
      const double n = std::sqrt(u.x * u.x + u.y * u.y);
      // The box just off the circle of radius d in direction u: its near corner or edge on it.
      const Vec centre{anchor.x + u.x / n * d +
                           (u.x > 0   ? w / 2
                            : u.x < 0 ? -w / 2
                                      : 0),
                       anchor.y + u.y / n * d +
                           (u.y > 0   ? 0.525 * f
                            : u.y < 0 ? -0.525 * f
                                      : 0)};
      const Vec baseline{centre.x - w / 2, centre.y + 0.275 * f};
      Box box = Extent(text, baseline, Anchor::kStart);
      const Vec inside = KeepInside(box, baseline);
      // Nearer its own point than any other mark, or it names the wrong one.
      const double own = DistanceToBox(anchor, box);
      double wrong = 0;
      for (Vec m : marks_) {
        const double dm = DistanceToBox(m, box);
        if ((m.x - anchor.x) * (m.x - anchor.x) + (m.y - anchor.y) * (m.y - anchor.y) > 1 &&
            dm <= own) {
          wrong += own - dm + 1;
        }
      }
      // Covering a label or a mark costs far more than crossing a line; further rings cost a
      // little, so that among places that cover alike the nearest wins.
      const double cover = 1000 * (Overlap(box) + wrong) + InkOverlap(box);
      const double cost = cover == 0 ? 0 : cover + ring;
      if (best_cost < 0 || cost < best_cost) {
        best = {text, inside, Anchor::kStart, box, std::nullopt};
        best_cost = cost;
        best_ring = ring;
        if (cost == 0) break;
      }
    }
  }
  if (best_ring >= kLeaderRing) {
    const Vec end = NearestInBox(anchor, best.box);
    const double dx = end.x - anchor.x, dy = end.y - anchor.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length > gap + 2) {
      best.leader =
          std::make_pair(Vec{anchor.x + dx / length * gap, anchor.y + dy / length * gap}, end);
    }
  }
  obstacles_.push_back(best.box);
  return best;
}

PlacedLabel LabelPlacer::PlaceAlong(const std::string& text, Vec a, Vec b, double gap) {
  const double f = font_size_;
  const double w = TextWidth(text, f);
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (!(length > 4 * w)) return {};
  const Vec u{dx / length, dy / length}, n{-u.y, u.x};
  // The half-extents of the box across and along the line: it clears the line by `gap`.
  const double across = 0.5 * w * std::fabs(n.x) + 0.525 * f * std::fabs(n.y);
  for (double t : {0.12, 0.88, 0.25, 0.75, 0.4, 0.6}) {
    for (double side : {1.0, -1.0}) {
      const Vec centre = a + (t * length) * u + (side * (gap + across)) * n;
      const Vec baseline{centre.x - w / 2, centre.y + 0.275 * f};
      Box box = Extent(text, baseline, Anchor::kStart);
      const Vec inside = KeepInside(box, baseline);
      if (inside.x != baseline.x || inside.y != baseline.y) continue;
      if (Overlap(box) > 0 || InkOverlap(box) > 0) continue;
      // Farther from every mark than from the line, so that it names no point.
      const double own = gap + 0.5;
      bool near_mark = false;
      for (Vec m : marks_) {
        const double dmx = std::max({box.x0 - m.x, 0.0, m.x - box.x1});
        const double dmy = std::max({box.y0 - m.y, 0.0, m.y - box.y1});
        if (std::sqrt(dmx * dmx + dmy * dmy) <= own + f) near_mark = true;
      }
      if (near_mark) continue;
      obstacles_.push_back(box);
      return {text, inside, Anchor::kStart, box, std::nullopt};
    }
  }
  return {};
}

PlacedLabel LabelPlacer::PlaceAt(const std::string& text, Vec baseline, Anchor anchor,
                                 bool optional) {
  Box box = Extent(text, baseline, anchor);
  const Vec inside = KeepInside(box, baseline);
  if (optional && Overlap(box) > 0) return {};
  obstacles_.push_back(box);
  return {text, inside, anchor, box, std::nullopt};
}

}  // namespace conic::figure
