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

Box LabelPlacer::Extent(const std::string& text, Vec baseline, Anchor anchor, double font) const {
  if (font == 0) font = font_size_;
  const double w = TextWidth(text, font);
  double x0 = baseline.x;
  if (anchor == Anchor::kMiddle) x0 -= w / 2;
  if (anchor == Anchor::kEnd) x0 -= w;
  Box b;
  b.Include({x0, baseline.y - 0.8 * font});
  b.Include({x0 + w, baseline.y + 0.25 * font});
  return b;
}

double LabelPlacer::Overlap(const Box& b) const {
  double total = 0;
  for (const Box& o : obstacles_) total += Intersection(b, o);
  return total;
}

double LabelPlacer::InkOverlap(const Box& b, bool heavy_only) const {
  double total = 0;
  for (const InkBox& o : ink_) {
    if (!heavy_only || o.weight >= kHeavyInk) total += o.weight * Intersection(b, o.box);
  }
  return total;
}

bool LabelPlacer::NearerAnother(const Box& box, Vec own_mark) const {
  const double dx = std::max({box.x0 - own_mark.x, 0.0, own_mark.x - box.x1});
  const double dy = std::max({box.y0 - own_mark.y, 0.0, own_mark.y - box.y1});
  const double own = std::sqrt(dx * dx + dy * dy);
  for (Vec m : marks_) {
    if ((m.x - own_mark.x) * (m.x - own_mark.x) + (m.y - own_mark.y) * (m.y - own_mark.y) <= 1)
      continue;
    const double mx = std::max({box.x0 - m.x, 0.0, m.x - box.x1});
    const double my = std::max({box.y0 - m.y, 0.0, m.y - box.y1});
    if (std::sqrt(mx * mx + my * my) <= own) return true;
  }
  return false;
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

PlacedLabel LabelPlacer::PlaceBeside(const std::string& text, Vec anchor, double gap,
                                     const std::string& shorter) {
  // At its own size where a free place is within reach, else set smaller (to seven tenths) where
  // that finds one, else at its own size where it covers least.
  // A place is clean where it covers no label or mark, is nearer its own mark, and crosses no
  // heavy line (the curve, the axes); a thin or dashed one it may.
  const auto clean = [&](const PlacedLabel& l) {
    return Overlap(l.box) == 0 && !NearerAnother(l.box, anchor) && InkOverlap(l.box, true) == 0;
  };
  double cost = 0;
  PlacedLabel best = Beside(text, anchor, gap, font_size_, cost);
  bool best_clean = clean(best);
  const bool has_shorter = !shorter.empty() && TextWidth(shorter, 1) < TextWidth(text, 1);
  for (const auto& [words, shrink] :
       {std::pair{&text, 0.85}, std::pair{&shorter, 1.0}, std::pair{&shorter, 0.85},
        std::pair{&text, 0.7}, std::pair{&shorter, 0.7}}) {
    if (cost == 0 || best_clean) break;
    if (words == &shorter && !has_shorter) continue;
    double smaller_cost = 0;
    PlacedLabel smaller = Beside(*words, anchor, gap, shrink * font_size_, smaller_cost);
    if (clean(smaller)) {
      best = smaller;
      best.font = shrink == 1.0 ? 0 : shrink * font_size_;
      best_clean = true;
    }
  }
  obstacles_.push_back(best.box);
  return best;
}

PlacedLabel LabelPlacer::Beside(const std::string& text, Vec anchor, double gap, double f,
                                double& cost_out) const {
  const double w = TextWidth(text, f);
  // Directions round the point: upper right first, as books usually put them.
  const Vec directions[] = {{1, -1}, {1, 1},  {-1, -1}, {-1, 1},  {0, -1}, {0, 1},  {1, 0},
                            {-1, 0}, {2, -1}, {-2, -1}, {2, 1},   {-2, 1}, {1, -2}, {-1, -2},
                            {1, 2},  {-1, 2}, {4, -1},  {-4, -1}, {4, 1},  {-4, 1}};
  constexpr int kRings = 24;
  constexpr double kRingStep = 0.55;  // in ems
  constexpr int kLeaderRing = 4;      // from this ring on a leader line joins label and point
  PlacedLabel best;
  double best_cost = -1;
  int best_ring = 0;
  for (int ring = 0; ring < kRings && best_cost != 0; ++ring) {
    const double d = gap + ring * kRingStep * f;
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
      Box box = Extent(text, baseline, Anchor::kStart, f);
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
        best = {text, inside, Anchor::kStart, box, std::nullopt, 0};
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
  cost_out = best_cost;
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
      return {text, inside, Anchor::kStart, box, std::nullopt, 0};
    }
  }
  return {};
}

PlacedLabel LabelPlacer::PlaceAtFirstFree(const std::string& text,
                                          const std::vector<Vec>& baselines, Anchor anchor) {
  for (Vec baseline : baselines) {
    Box box = Extent(text, baseline, anchor);
    const Vec inside = KeepInside(box, baseline);
    if (Overlap(box) == 0 && InkOverlap(box, true) == 0) {
      obstacles_.push_back(box);
      return {text, inside, anchor, box, std::nullopt, 0};
    }
  }
  return PlaceAt(text, baselines.front(), anchor, false);
}

PlacedLabel LabelPlacer::PlaceAt(const std::string& text, Vec baseline, Anchor anchor,
                                 bool optional) {
  Box box = Extent(text, baseline, anchor);
  const Vec inside = KeepInside(box, baseline);
  if (optional && Overlap(box) > 0) return {};
  obstacles_.push_back(box);
  return {text, inside, anchor, box, std::nullopt, 0};
}

}  // namespace conic::figure
