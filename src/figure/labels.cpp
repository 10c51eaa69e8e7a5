#include "figure/labels.h"

#include <algorithm>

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
  for (const Box& o : ink_) total += Intersection(b, o);
  return total;
}

Vec LabelPlacer::KeepInside(Box& box, Vec baseline) const {
  const double pad = 2;
  double dx = 0, dy = 0;
  if (box.x1 > width_ - pad) dx = width_ - pad - box.x1;
  if (box.x0 + dx < pad) dx = pad - box.x0;
  if (box.y1 > height_ - pad) dy = height_ - pad - box.y1;
  if (box.y0 + dy < pad) dy = pad - box.y0;
  box.x0 += dx;
  box.x1 += dx;
  box.y0 += dy;
  box.y1 += dy;
  return {baseline.x + dx, baseline.y + dy};
}

PlacedLabel LabelPlacer::PlaceBeside(const std::string& text, Vec anchor, double gap) {
  const double f = font_size_;
  struct Candidate {
    double dx, dy;
    Anchor anchor;
  };
  // Upper right first, as books usually put them, then round the point.
  const Candidate candidates[] = {
      {gap, -gap, Anchor::kStart},
      {gap, gap + 0.8 * f, Anchor::kStart},
      {-gap, -gap, Anchor::kEnd},
      {-gap, gap + 0.8 * f, Anchor::kEnd},
      {0, -gap - 0.3 * f, Anchor::kMiddle},
      {0, gap + 1.0 * f, Anchor::kMiddle},
      {gap * 1.5, 0.3 * f, Anchor::kStart},
      {-gap * 1.5, 0.3 * f, Anchor::kEnd},
      {gap, -gap - 1.2 * f, Anchor::kStart},
      {-gap, -gap - 1.2 * f, Anchor::kEnd},
      {gap, gap + 2.0 * f, Anchor::kStart},
      {-gap, gap + 2.0 * f, Anchor::kEnd},
  };
  PlacedLabel best;
  double best_overlap = -1;
  for (const Candidate& c : candidates) {
    const Vec baseline{anchor.x + c.dx, anchor.y + c.dy};
    Box box = Extent(text, baseline, c.anchor);
    const Vec inside = KeepInside(box, baseline);
    // Covering a label or a mark costs far more than crossing a line.
    const double overlap = 1000 * Overlap(box) + InkOverlap(box);
    if (best_overlap < 0 || overlap < best_overlap) {
      best = {text, inside, c.anchor, box};
      best_overlap = overlap;
      if (overlap == 0) break;
    }
  }
  obstacles_.push_back(best.box);
  return best;
}

PlacedLabel LabelPlacer::PlaceAt(const std::string& text, Vec baseline, Anchor anchor,
                                 bool optional) {
  Box box = Extent(text, baseline, anchor);
  const Vec inside = KeepInside(box, baseline);
  if (optional && Overlap(box) > 0) return {};
  obstacles_.push_back(box);
  return {text, inside, anchor, box};
}

}  // namespace conic::figure
