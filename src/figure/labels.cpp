#include "figure/labels.h"

#include <algorithm>
#include <cmath>

#include "figure/label_geometry.h"

namespace conic::figure {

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
  return InkUnder(ink_, b, heavy_only);
}

double LabelPlacer::InkUnder(const std::vector<InkBox>& ink, const Box& b, bool heavy_only) {
  double total = 0;
  for (const InkBox& o : ink) {
    if (!heavy_only || o.weight >= kHeavyInk) total += o.weight * Intersection(b, o.box);
  }
  return total;
}

std::vector<LabelPlacer::InkBox> LabelPlacer::InkNear(Vec p, double radius) const {
  std::vector<InkBox> near;
  for (const InkBox& o : ink_) {
    if (DistanceToBox(p, o.box) <= radius) near.push_back(o);
  }
  return near;
}

bool LabelPlacer::NearerAnother(const Box& box, Vec own_mark) const {
  const double own = DistanceToBox(own_mark, box);
  for (Vec m : marks_) {
    if (Length(m - own_mark) > 1 && DistanceToBox(m, box) <= own) return true;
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

std::optional<double> LabelPlacer::Shrunk(double shrink) const {
  if (shrink == 1.0) return font_size_;
  // Held at the floor; where the floor is the label's own size, the step would only repeat a try.
  const double font = std::max(shrink * font_size_, min_font_);
  if (font >= font_size_) return std::nullopt;
  return font;
}

PlacedLabel LabelPlacer::PlaceBeside(const std::string& text, Vec anchor, double gap,
                                     const std::string& shorter) {
  // At its own size where a free place is within reach, else set smaller (to seven tenths, or
  // the placer's floor) where that finds one, else as a callout, else at its own size where it
  // covers least.
  // A place is clean where it covers no label or mark, is nearer its own mark, and crosses no
  // heavy line (the curve, the axes); a thin or dashed one it may.
  // With a floor, whose labels are left out where no place is clean, a leader through another
  // label or mark makes a place unclean too; without one the pictures stay as they were.
  const auto clean = [&](const PlacedLabel& l) {
    return Overlap(l.box) == 0 && !NearerAnother(l.box, anchor) && InkOverlap(l.box, true) == 0 &&
           !(min_font_ > 0 && l.leader && LeaderBlocked(l.leader->first, l.leader->second, anchor));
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
    const std::optional<double> font = Shrunk(shrink);
    if (!font) continue;
    double smaller_cost = 0;
    PlacedLabel smaller = Beside(*words, anchor, gap, *font, smaller_cost);
    if (clean(smaller)) {
      best = smaller;
      best.font = *font == font_size_ ? 0 : *font;
      best_clean = true;
    }
  }
  for (const auto& [words, shrink] :
       {std::pair{&text, 1.0}, std::pair{&shorter, 1.0}, std::pair{&text, 0.85},
        std::pair{&shorter, 0.85}, std::pair{&text, 0.7}, std::pair{&shorter, 0.7}}) {
    if (cost == 0 || best_clean) break;
    if (words == &shorter && !has_shorter) continue;
    const std::optional<double> font = Shrunk(shrink);
    if (!font) continue;
    PlacedLabel callout = Callout(*words, anchor, gap, *font);
    if (!callout.text.empty()) {
      best = callout;
      best.font = *font == font_size_ ? 0 : *font;
      best_clean = true;
    }
  }
  // With a floor, a label that finds no free place at or above it is left out of the picture
  // rather than laid over the curve or another label; the mark keeps it, unseen.
  if (!best_clean && min_font_ > 0) {
    PlacedLabel unplaced;
    unplaced.text = text;
    unplaced.at = anchor;
    unplaced.unplaced = true;
    return unplaced;
  }
  // Where nothing was free, a leader through another label or mark would only mislead.
  if (!best_clean && best.leader && LeaderBlocked(best.leader->first, best.leader->second, anchor))
    best.leader.reset();
  obstacles_.push_back(best.box);
  AddLeader(best);
  return best;
}

bool LabelPlacer::LeaderBlocked(Vec a, Vec b, Vec own_mark) const {
  // The leader starts `gap` off the mark, past the mark's own box.
  for (const Box& o : obstacles_) {
    if (SegmentMeetsBox(a, b, o)) return true;
  }
  for (Vec m : marks_) {
    if (Length(m - own_mark) > 1 && DistanceToSegment(m, a, b) < Length(a - own_mark))
      return true;
  }
  return false;
}

void LabelPlacer::AddLeader(const PlacedLabel& label) {
  if (!label.leader) return;
  const auto [a, b] = *label.leader;
  const int steps = static_cast<int>(Length(b - a) / 3) + 1;
  for (int i = 0; i <= steps; ++i) {
    const Vec q = a + (static_cast<double>(i) / steps) * (b - a);
    Box box;
    box.Include({q.x - 1, q.y - 1});
    box.Include({q.x + 1, q.y + 1});
    obstacles_.push_back(box);
  }
}

PlacedLabel LabelPlacer::Callout(const std::string& text, Vec anchor, double gap, double f) const {
  const double w = TextWidth(text, f);
  constexpr double kRingStep = 0.8;  // in ems
  // Anywhere in the picture if need be, up to some sixty lines of text off.
  const double reach = std::min(std::sqrt(width_ * width_ + (height_ - top_) * (height_ - top_)),
                                60 * font_size_);
  // The ink within reach, so that each candidate is tested against that alone.
  const std::vector<InkBox> ink = InkNear(anchor, reach + w + f);
  // Thirty-two directions round the point, towards the points of a square's edge with whole
  // coordinates (no sine, so that every build takes the same ones).
  static const std::vector<Vec> directions = [] {
    std::vector<Vec> out;
    for (int side = 0; side < 4; ++side) {
      for (int j = -4; j < 4; ++j) {
        const double t = j;
        const Vec v = side == 0   ? Vec{4, t}
                      : side == 1 ? Vec{-t, 4}
                      : side == 2 ? Vec{-4, -t}
                                  : Vec{t, -4};
        out.push_back((1 / Length(v)) * v);
      }
    }
    return out;
  }();
  PlacedLabel best;
  double best_cost = -1;
  const double count = (reach - gap) / (kRingStep * f);
  const int rings = count > 0 ? static_cast<int>(std::min(count, 200.0)) : 0;
  for (int ring = 1; ring <= rings; ++ring) {
    const double d = gap + ring * kRingStep * f;
    // Every further place has a longer leader than the best so far.
    if (best_cost >= 0 && d - gap - f > best_cost) break;
    for (Vec u : directions) {
      const Vec centre{anchor.x + u.x * (d + w / 2), anchor.y + u.y * (d + 0.525 * f)};
      const Vec baseline{centre.x - w / 2, centre.y + 0.275 * f};
      Box box = Extent(text, baseline, Anchor::kStart, f);
      const Vec inside = KeepInside(box, baseline);
      if (Overlap(box) > 0 || InkUnder(ink, box, true) > 0) continue;
      // Off the other marks by more than a line of text, so that it is not read as theirs.
      bool beside_another = false;
      for (Vec m : marks_) {
        if (Length(m - anchor) > 1 && DistanceToBox(m, box) < gap + f) beside_another = true;
      }
      if (beside_another) continue;
      const Vec end = NearestInBox(anchor, box);
      const double length = Length(end - anchor);
      std::optional<std::pair<Vec, Vec>> leader;
      double crossings = 0;
      if (length > gap + 2) {
        const Vec start = anchor + (gap / length) * (end - anchor);
        if (LeaderBlocked(start, end, anchor)) continue;
        leader = std::make_pair(start, end);
        for (const InkBox& o : ink) {
          if (o.weight >= kHeavyInk && SegmentMeetsBox(start, end, o.box)) ++crossings;
        }
      }
      // The shortest leader, and one that crosses the curve and the axes least (each crossing
      // meets a box or two of their ink); a thin line under the label counts a little.
      const double cost = length + 2 * f * crossings + 0.1 * InkUnder(ink, box, false);
      if (best_cost < 0 || cost < best_cost) {
        best = {text, inside, Anchor::kStart, box, leader, 0};
        best_cost = cost;
      }
    }
  }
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
  // The ink within reach of the furthest ring (a box is at most its diagonal off the circle).
  const std::vector<InkBox> ink = InkNear(anchor, gap + kRings * kRingStep * f + w + 2 * f);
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
      // A leader line through another label or mark would join the wrong two.
      if (ring >= kLeaderRing) {
        const Vec end = NearestInBox(anchor, box);
        const double length = Length(end - anchor);
        if (length > gap + 2 &&
            LeaderBlocked(anchor + (gap / length) * (end - anchor), end, anchor)) {
          wrong += 10;
        }
      }
      // Covering a label or a mark costs far more than crossing a line; further rings cost a
      // little, so that among places that cover alike the nearest wins.
      const double cover = 1000 * (Overlap(box) + wrong) + InkUnder(ink, box, false);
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
  const double length = Length(b - a);
  if (!(length > 4 * w)) return {};
  const Vec along = (1 / length) * (b - a);
  // The text reads from left to right, or upwards on an upright line: never upside down.
  Vec u = along;
  if (u.x < 0 || (u.x == 0 && u.y > 0)) u = -1 * u;
  const Vec down{-u.y, u.x};
  for (double t : {0.12, 0.88, 0.25, 0.75, 0.4, 0.6}) {
    for (double side : {-1.0, 1.0}) {
      // The middle of the text `gap` off the line, over it or under it.
      const Vec middle = a + (t * length) * along + (side * (gap + 0.525 * f)) * down;
      const TurnedBox turned{middle - (w / 2) * u + (0.275 * f) * down, u, down, w, 0.8 * f,
                             0.25 * f};
      Box box = turned.Bounds();
      const Vec at = turned.at;
      const Vec inside = KeepInside(box, at);
      if (inside.x != at.x || inside.y != at.y) continue;
      const auto meets = [&](const Box& o) { return turned.Meets(o); };
      if (std::any_of(obstacles_.begin(), obstacles_.end(), meets) ||
          std::any_of(ink_.begin(), ink_.end(), [&](const InkBox& o) { return meets(o.box); }))
        continue;
      // Farther from every mark than from the line, so that it names no point.
      const bool near_mark = std::any_of(marks_.begin(), marks_.end(),
                                         [&](Vec m) { return turned.DistanceTo(m) <= gap + 0.5 + f; });
      if (near_mark) continue;
      for (const Box& piece : turned.Pieces(0.5 * f)) obstacles_.push_back(piece);
      PlacedLabel placed{text, at, Anchor::kStart, box, std::nullopt, 0};
      placed.along = u;
      return placed;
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
