// Places text labels in the picture: each inside the picture, and off the labels and marks placed
// before it where one of the candidate positions allows. Text size is estimated from the number of
// characters (the renderer's font is not known here), generously so that the estimate covers it.
// A point's label sits beside its mark, nearer it than any other mark; where no such place is
// free, it goes further off to a free place and a leader line joins it to its mark (a callout),
// which then names the mark. A line's label runs along its line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figure/view.h"

namespace conic::figure {

// Width in pixels of `text` at `font_size`, estimated.
double TextWidth(std::string_view text, double font_size);

enum class Anchor { kStart, kMiddle, kEnd };

struct PlacedLabel {
  std::string text;
  Vec at;  // the baseline position written to the SVG
  Anchor anchor = Anchor::kStart;
  Box box;  // the estimated extent in pixels (the bounds of the turned text, for a turned one)
  // From near the mark to the label's box, for a label that found room only further off.
  std::optional<std::pair<Vec, Vec>> leader;
  double font = 0;  // its size in pixels where it was set smaller than the placer's, else 0
  // The direction of the baseline on the screen: the text is turned about `at` where it is not
  // (1, 0).
  Vec along{1, 0};
  // Found no free place at the placer's floor: not drawn, `at` its mark.
  bool unplaced = false;
};

class LabelPlacer {
 public:
  // Labels stay within x from 0 to `width` and y from `top` to `height`. One set smaller to find a
  // place is never smaller than `min_font` (0: no floor).
  LabelPlacer(double width, double height, double font_size, double top = 0, double min_font = 0)
      : width_(width), height_(height), top_(top), font_size_(font_size), min_font_(min_font) {}
  // Something labels should not cover (a mark), in pixels.
  void AddObstacle(const Box& box) { obstacles_.push_back(box); }
  // A marked point: a label placed beside a mark is nearer to it than to any other.
  void AddMark(Vec at) { marks_.push_back(at); }
  // Something a label had better not cover (a bit of a drawn line), but may where nothing else
  // is free; fixed labels (ticks) ignore these.
  void AddInk(const Box& box, double weight = 1) { ink_.push_back({box, weight}); }
  // The weight from which ink counts as heavy: the curve and the axes, that no label should cross.
  static constexpr double kHeavyInk = 10;
  // A label beside the point `anchor` (pixels), away from it by `gap`: the first free place of
  // rings of candidates round it, nearest first, where the label is nearer the point than any
  // other mark; past the first rings it gets a leader line. With no free place within reach, the
  // same set a little smaller where that finds one, else a callout: the nearest free place further
  // off, clear of other marks, with a leader line from the point that passes no mark or label.
  // Only where even that finds none, the place that covers least, labels and marks weighing far
  // more than lines; or, with a floor, none (`unplaced`).
  // `shorter`, where given, is the same label in fewer characters, tried before a smaller size.
  PlacedLabel PlaceBeside(const std::string& text, Vec anchor, double gap,
                          const std::string& shorter = {});
  // A label along the line from `a` to `b` (pixels): its baseline parallel to the line (turned to
  // read from left to right, or upwards for an upright line), `gap` off it on either side, at the
  // first of some places along it that covers nothing (no mark, label or drawn line, and nearer
  // no mark than the line); none (empty text) where there is no such place.
  PlacedLabel PlaceAlong(const std::string& text, Vec a, Vec b, double gap);
  // A label at a fixed spot, moved inside the picture; dropped (nullopt-like: empty text) when it
  // would cover a placed label.
  PlacedLabel PlaceAt(const std::string& text, Vec baseline, Anchor anchor, bool optional);
  // At the first of `baselines` where it covers no label, mark or heavy line, else at the first.
  PlacedLabel PlaceAtFirstFree(const std::string& text, const std::vector<Vec>& baselines,
                               Anchor anchor);
  double font_size() const { return font_size_; }

 private:
  Box Extent(const std::string& text, Vec baseline, Anchor anchor, double font = 0) const;
  // The size of a step that sets a label at `shrink` of its own (1: its own), held at the floor;
  // none where that step would set it at no smaller a size than its own.
  std::optional<double> Shrunk(double shrink) const;
  // The best place beside `anchor` at `font` pixels, and its cost (0: it covers nothing).
  PlacedLabel Beside(const std::string& text, Vec anchor, double gap, double font,
                     double& cost) const;
  // The free place for a callout at `font` pixels, or empty text where there is none.
  PlacedLabel Callout(const std::string& text, Vec anchor, double gap, double font) const;
  double Overlap(const Box& b) const;
  double InkOverlap(const Box& b, bool heavy_only = false) const;
  struct InkBox {
    Box box;
    double weight;
  };
  static double InkUnder(const std::vector<InkBox>& ink, const Box& b, bool heavy_only);
  // The ink no further than `radius` from `p`: what the candidates round a point can meet.
  std::vector<InkBox> InkNear(Vec p, double radius) const;
  bool NearerAnother(const Box& box, Vec own_mark) const;
  Vec KeepInside(Box& box, Vec baseline) const;
  // Whether the leader from `a` to `b` passes through a label, a mark or a leader, or near a mark
  // other than `own_mark`.
  bool LeaderBlocked(Vec a, Vec b, Vec own_mark) const;
  // Keeps later labels off a placed label's leader line.
  void AddLeader(const PlacedLabel& label);

  double width_;
  double height_;
  double top_;
  double font_size_;
  double min_font_;
  std::vector<Box> obstacles_;
  std::vector<InkBox> ink_;
  std::vector<Vec> marks_;
};

}  // namespace conic::figure
