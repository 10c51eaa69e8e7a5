#include "figure/render_scene.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "figure/caption.h"
#include "figure/curve_path.h"
#include "figure/labels.h"
#include "figure/svg_writer.h"
#include "figure/view.h"

namespace conic::figure {

namespace {

constexpr const char* kAccent = "#c62828";

// Sizes in pixels, for a picture of about 800x600 seen on a screen or printed at A4 width.
struct Metrics {
  double font;
  double curve;
  double line;
  double thin;
  double mark;
  double floor;  // no text smaller, where asked; else 0
  // The numbers on the axes, a little smaller than the rest.
  double tick() const { return std::max(0.8 * font, floor); }
};

Metrics ChooseMetrics(int width, int height, std::optional<double> min_font) {
  const double base = std::max(0.75, std::min(width, height) / 600.0);
  return {std::round(std::max(min_font.value_or(10), 13.0 * base) * 2) / 2,
          2.4 * base,
          1.2 * base,
          0.7 * base,
          3.6 * base,
          min_font.value_or(0)};
}

// How world coordinates are written: (x - anchor) * factor to `decimals` places. The entered
// coordinates themselves (no anchor, a factor of 1) in the SVG the command writes; for librsvg,
// relative to a point near the view's centre and in units of about a pixel, because it reads
// numbers in single precision and drops the dashes of a pattern a few thousandths of a unit long.
// With unequal scales the SVG the command writes draws its strokes with non-scaling-stroke, their
// widths and dashes in pixels, and its marks as ellipses that are round on the screen; for librsvg,
// which knows no vector-effect, y is written in its own factor so that the transform stays
// uniform.
struct WorldUnits {
  Vec anchor;
  double factor = 1;
  double factor_y = 1;
  int decimals = 0;
  bool pixel_strokes = false;
};

class Writer {
 public:
  Writer(const View& view, const WorldUnits& units, SvgWriter& out)
      : view_(view), units_(units), out_(out) {}

  std::string X(double x) const {
    return FormatFixed((x - units_.anchor.x) * units_.factor, units_.decimals);
  }
  std::string Y(double y) const {
    return FormatFixed((y - units_.anchor.y) * units_.factor_y, units_.decimals);
  }
  std::string Px(double v) const { return FormatFixed(v, 2); }
  // A length of `pixels` in world units, to enough digits.
  std::string Len(double pixels) const {
    if (units_.pixel_strokes) return FormatFixed(pixels, 3);
    const double length = pixels / view_.scale * units_.factor;
    // Three decimals more than a coordinate, and at least four significant digits.
    return units_.decimals + 3 > 18 ? FormatSignificant(length, 4)
                                    : FormatFixed(length, units_.decimals + 3);
  }

  void Line(std::string_view cls, Vec a, Vec b) {
    out_.Empty("line", (cls.empty() ? std::string() : Attr("class", cls)) + Attr("x1", X(a.x)) +
                           Attr("y1", Y(a.y)) + Attr("x2", X(b.x)) + Attr("y2", Y(b.y)));
  }
  void Circle(std::string_view cls, Vec c, double radius_px) {
    if (units_.pixel_strokes) {
      const auto radius = [&](double scale) {
        return FormatSignificant(radius_px / scale * units_.factor, 6);
      };
      out_.Empty("ellipse", Attr("class", cls) + Attr("cx", X(c.x)) + Attr("cy", Y(c.y)) +
                                Attr("rx", radius(view_.scale)) +
                                Attr("ry", radius(view_.scale_y)));
      return;
    }
    out_.Empty("circle", Attr("class", cls) + Attr("cx", X(c.x)) + Attr("cy", Y(c.y)) +
                             Attr("r", Len(radius_px)));
  }
  void Path(std::string_view cls, const std::string& d) {
    out_.Empty("path", Attr("class", cls) + Attr("d", d));
  }
  // An arrowhead at `tip` pointing along unit `dir`, `size` pixels long.
  std::string Arrowhead(Vec tip, Vec dir, double size) const {
    Vec p1, p2;
    if (view_.unequal) {
      // Shaped on the screen: along dir as it shows there, then back into world units.
      const Vec on_screen{view_.scale * dir.x, view_.scale_y * dir.y};
      const double n = std::sqrt(on_screen.x * on_screen.x + on_screen.y * on_screen.y);
      const Vec u{on_screen.x / n, on_screen.y / n};
      const auto world = [&](Vec v) { return Vec{v.x / view_.scale, v.y / view_.scale_y}; };
      const Vec back = tip - world(size * u), side = world(0.4 * size * Vec{-u.y, u.x});
      p1 = back + side;
      p2 = back - side;
    } else {
      const double l = size / view_.scale, w = 0.4 * l;
      const Vec back = tip - l * dir, n{-dir.y, dir.x};
      p1 = back + w * n;
      p2 = back - w * n;
    }
    return "M" + X(p1.x) + " " + Y(p1.y) + " L" + X(tip.x) + " " + Y(tip.y) + " L" + X(p2.x) + " " +
           Y(p2.y);
  }
  void Label(std::string_view cls, const PlacedLabel& label) {
    if (label.text.empty()) return;
    if (label.leader) {
      out_.Empty("line", Attr("class", "leader") + Attr("x1", Px(label.leader->first.x)) +
                             Attr("y1", Px(label.leader->first.y)) +
                             Attr("x2", Px(label.leader->second.x)) +
                             Attr("y2", Px(label.leader->second.y)));
    }
    std::string attrs = Attr("class", cls) + Attr("x", Px(label.at.x)) + Attr("y", Px(label.at.y));
    // Kept at its mark for a viewer that shows a mark's label on request.
    if (label.unplaced) {
      out_.Text("text", attrs + Attr("display", "none"), label.text);
      return;
    }
    if (label.anchor == Anchor::kMiddle) attrs += Attr("text-anchor", "middle");
    if (label.anchor == Anchor::kEnd) attrs += Attr("text-anchor", "end");
    if (label.font != 0) attrs += Attr("style", "font-size:" + Px(label.font) + "px");
    if (label.along.x != 1 || label.along.y != 0) {
      // Turned about its baseline's start: (c, s) the baseline's direction.
      const double c = label.along.x, s = label.along.y, x = label.at.x, y = label.at.y;
      attrs += Attr("transform", "matrix(" + FormatFixed(c, 6) + " " + FormatFixed(s, 6) + " " +
                                     FormatFixed(-s, 6) + " " + FormatFixed(c, 6) + " " +
                                     Px(x - c * x + s * y) + " " + Px(y - s * x - c * y) + ")");
    }
    out_.Text("text", attrs, label.text);
  }

 private:
  const View& view_;
  WorldUnits units_;
  SvgWriter& out_;
};

std::string PathData(const Branch& branch, const Writer& w) {
  std::string d;
  const auto& p = branch.points;
  if (p.empty()) return d;
  d = "M" + w.X(p[0].x) + " " + w.Y(p[0].y);
  for (std::size_t i = 1; i + 2 < p.size(); i += 3) {
    d += " C" + w.X(p[i].x) + " " + w.Y(p[i].y) + " " + w.X(p[i + 1].x) + " " + w.Y(p[i + 1].y) +
         " " + w.X(p[i + 2].x) + " " + w.Y(p[i + 2].y);
  }
  return d;
}

const char* LineClass(LineKind kind) {
  switch (kind) {
    case LineKind::kAxis:
      return "axis";
    case LineKind::kDirectrix:
      return "directrix";
    case LineKind::kAsymptote:
      return "asymptote";
    case LineKind::kLine:
      return "line";
  }
  return "line";
}

const char* MarkClass(MarkKind kind) {
  switch (kind) {
    case MarkKind::kCentre:
      return "centre";
    case MarkKind::kVertex:
      return "vertex";
    case MarkKind::kFocus:
      return "focus";
  }
  return "vertex";
}

std::string Style(const Metrics& m, const Writer& w, bool pixel_strokes) {
  std::string s;
  s += "text{font-family:'DejaVu Sans','Liberation Sans',Arial,Helvetica,sans-serif;font-size:" +
       w.Px(m.font) + "px;fill:#000}\n";
  s += ".tick{font-size:" + w.Px(m.tick()) + "px;fill:#444}\n";
  // A halo: a white stroke painted under the glyphs, so a label stays legible over a line.
  s += ".labels text{stroke:#fff;stroke-width:" + w.Px(0.25 * m.font) +
       "px;stroke-linejoin:round;paint-order:stroke}\n";
  s += ".leader{stroke:#555;stroke-width:" + w.Px(m.thin) + "px}\n";
  s += ".caption{font-size:" + w.Px(1.15 * m.font) + "px}\n";
  s += ".frame-label{fill:" + std::string(kAccent) + ";font-style:italic}\n";
  s += ".axis-label{font-style:italic}\n";
  s += std::string(".world *{fill:none;stroke-linecap:round;stroke-linejoin:round") +
       (pixel_strokes ? ";vector-effect:non-scaling-stroke" : "") + "}\n";
  s += ".grid{stroke:#d4d4d4;stroke-width:" + w.Len(m.thin) + "}\n";
  s += ".axes{stroke:#000;stroke-width:" + w.Len(m.line) + "}\n";
  s += ".frame{stroke:" + std::string(kAccent) + ";stroke-width:" + w.Len(1.6 * m.line) + "}\n";
  s += ".frame-axis{stroke:#555;stroke-width:" + w.Len(m.thin) + "}\n";
  s += ".axis{stroke:#555;stroke-width:" + w.Len(m.thin) +
       ";stroke-dasharray:" + w.Len(12 * m.thin) + " " + w.Len(4 * m.thin) + " " +
       w.Len(2 * m.thin) + " " + w.Len(4 * m.thin) + "}\n";
  s += ".directrix{stroke:#000;stroke-width:" + w.Len(m.line) +
       ";stroke-dasharray:" + w.Len(8 * m.line) + " " + w.Len(4 * m.line) + "}\n";
  s += ".asymptote{stroke:#000;stroke-width:" + w.Len(m.line) +
       ";stroke-dasharray:" + w.Len(3 * m.line) + " " + w.Len(3 * m.line) + "}\n";
  s += ".curve,.line{stroke:" + std::string(kAccent) + ";stroke-width:" + w.Len(m.curve) + "}\n";
  s += ".world .focus{fill:" + std::string(kAccent) +
       ";stroke:#000;stroke-width:" + w.Len(0.6 * m.line) + "}\n";
  s += ".world .vertex{fill:#000;stroke:none}\n";
  s += ".world .curve-point{fill:" + std::string(kAccent) + ";stroke:none}\n";
  s += ".world .centre{fill:#fff;stroke:#000;stroke-width:" + w.Len(m.line) + "}\n";
  s += ".world .arrow{fill:#000;stroke:none}\n";
  s += ".world .frame-arrow{fill:" + std::string(kAccent) + ";stroke:none}\n";
  return s;
}

// A tick's number with a typographic minus, as the labels write it.
std::string TickText(double v, int decimals) {
  std::string text = FormatFixed(v, decimals);
  if (!text.empty() && text[0] == '-') text.replace(0, 1, "\u2212");
  return text;
}

double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }

// The end of the line through `origin` along `dir` where it leaves `box` going forwards.
std::optional<Vec> ForwardExit(Vec origin, Vec dir, const Box& box) {
  const Line line{LineKind::kLine, dir.y, -dir.x, -(dir.y * origin.x - dir.x * origin.y)};
  auto ends = ClipLine(line, box);
  if (!ends) return std::nullopt;
  return Dot(ends->second - ends->first, dir) > 0 ? ends->second : ends->first;
}

// The grid lines i * step for i = first, first + 1, ... inside [lo, hi]: at most kMaxGridLines,
// counted with an integer, or none where there would be more or their indices lie past 2^52
// (where a double no longer tells one index from the next).
struct GridSpan {
  double first = 0;
  int count = 0;
};
constexpr int kMaxGridLines = 400;

std::optional<GridSpan> SpanOf(double lo, double hi, double step) {
  const double first = std::ceil(lo / step), last = std::floor(hi / step);
  if (!(last - first < kMaxGridLines) || !(std::fabs(first) < 0x1p52) ||
      !(std::fabs(last) < 0x1p52)) {
    return std::nullopt;
  }
  return GridSpan{first, last < first ? 0 : static_cast<int>(last - first) + 1};
}

// The text above and under the plot, and the band of the picture left to the plot.
struct TextBands {
  double caption_font = 0;
  CaptionLayout caption, note, heading;
  double caption_pitch = 0, note_pitch = 0, heading_pitch = 0;
  Box plot;
};

TextBands LayOutText(const Scene& scene, const Metrics& m, int width, int height) {
  TextBands t;
  // A line is set down to six tenths of its size to fit, never below the floor.
  const auto least = [&](double font) { return std::max(0.6 * font, m.floor); };
  // The caption and the note, each laid out to the width less a margin of half an em a side: the
  // exact equation where it takes at most three lines and a fifth of the height, else the one
  // with decimals. A line of the caption takes 1.6 em of the text's size, scaled as it is.
  const double caption_font = 1.15 * m.font;
  CaptionLayout caption =
      LayOutCaption(scene.caption, width - caption_font, caption_font, least(caption_font));
  const auto caption_height = [&](const CaptionLayout& c) {
    return static_cast<double>(c.lines.size()) * 1.6 * m.font * c.font / caption_font;
  };
  if (!scene.caption_approx.empty() &&
      (caption.lines.size() > 3 || caption_height(caption) > 0.2 * height)) {
    caption = LayOutCaption(scene.caption_approx, width - caption_font, caption_font,
                            least(caption_font));
  }
  CaptionLayout note = LayOutCaption(scene.note, width - m.font, m.font, least(m.font));
  // The heading above the plot, laid out as the note is; left out where it would take more than
  // two lines or a tenth of the picture's height.
  CaptionLayout heading = LayOutCaption(scene.heading, width - m.font, m.font, least(m.font));
  const double heading_pitch = 1.6 * m.font * heading.font / m.font;
  double heading_band = static_cast<double>(heading.lines.size()) * heading_pitch;
  if (heading.lines.size() > 2 || heading_band > 0.1 * height) heading.lines.clear();
  heading_band = heading.lines.empty() ? 0 : std::ceil(heading_band + 0.2 * m.font);
  const double caption_pitch = 1.6 * m.font * caption.font / caption_font;
  const double note_pitch = 1.6 * m.font * note.font / m.font;
  const double lines_height = static_cast<double>(caption.lines.size()) * caption_pitch +
                              static_cast<double>(note.lines.size()) * note_pitch;
  const double band = lines_height == 0 ? 0 : lines_height + 0.6 * m.font;
  t.plot.Include({0, heading_band});
  t.plot.Include({static_cast<double>(width), std::max(heading_band + 1, height - band)});
  t.caption_font = caption_font;
  t.caption = std::move(caption);
  t.note = std::move(note);
  t.heading = std::move(heading);
  t.caption_pitch = caption_pitch;
  t.note_pitch = note_pitch;
  t.heading_pitch = heading_pitch;
  return t;
}

// The view that holds the curve, the marks, the frame's origin and whatever else the scene asks
// to see.
View ChooseSceneView(const Scene& scene, const Box& plot) {
  std::vector<Vec> interest = CurveInterest(scene.curve, scene.frame);
  Box shape;
  for (Vec v : interest) shape.Include(v);
  for (const Mark& mark : scene.marks) interest.push_back(mark.at);
  for (Vec v : scene.interest) interest.push_back(v);
  if (scene.show_frame) interest.push_back(scene.frame.origin);
  for (Vec v : interest) {
    // Nothing past 10^100 (or not a number) is drawn, so that no square of a coordinate overflows.
    if (!(std::fabs(v.x) < 1e100) || !(std::fabs(v.y) < 1e100))
      throw OutOfRange("figure.range.size");
  }
  View view = ChooseView(interest, plot, shape);
  if (const char* problem = ViewProblem(view)) throw OutOfRange(problem);
  return view;
}

// The grid in entered units: one step for both axes, or each its own where the scales differ.
struct Grid {
  GridStep across_x, across_y;
  double step_x = 1, step_y = 1;
  std::optional<GridSpan> x, y;
  bool ok() const { return x.has_value() && y.has_value(); }
};

Grid ChooseGrid(const View& view, const Box& plot, int width, int height) {
  const Box& world = view.world;
  const GridStep grid = ChooseGridStep(std::max(world.Width(), world.Height()),
                                       std::max(5, static_cast<int>(std::max(width, height) / 70)));
  const GridStep grid_across_x =
      view.unequal ? ChooseGridStep(world.Width(), std::max(5, width / 70)) : grid;
  const GridStep grid_across_y =
      view.unequal
          ? ChooseGridStep(world.Height(), std::max(5, static_cast<int>(plot.Height() / 70)))
          : grid;
  const double step_x = grid_across_x.step, step_y = grid_across_y.step;
  return {grid_across_x,
          grid_across_y,
          step_x,
          step_y,
          SpanOf(world.x0, world.x1, step_x),
          SpanOf(world.y0, world.y1, step_y)};
}

// How world coordinates are written, and the scales of the world transform in those units.
struct Units {
  WorldUnits world;
  std::string scale, scale_y;
};

Units ChooseUnits(const View& view, const Grid& grid, bool centred) {
  Units u{{{0, 0}, 1, 1, view.world_decimals, view.unequal && !centred},
          view.scale_text,
          view.scale_y_text};
  if (centred) {
    if (grid.ok()) {
      u.world.anchor = {(grid.x->first + std::floor(grid.x->count / 2.0)) * grid.step_x,
                        (grid.y->first + std::floor(grid.y->count / 2.0)) * grid.step_y};
    }
    // The power of ten that makes a unit between a tenth of a pixel and a pixel.
    double factor = 1;
    while (view.scale / factor >= 10) factor *= 10;
    while (view.scale / factor < 1) factor /= 10;
    u.world.factor = factor;
    // y in the same pixels as x, so that the transform is uniform.
    u.world.factor_y = view.unequal ? view.scale_y / (view.scale / factor) : factor;
    u.world.decimals = 3;
    u.scale = u.scale_y = FormatSignificant(view.scale / factor, 6);
  }
  return u;
}

// One scene written as SVG, a step at a time in the order the picture is painted; what the
// drawing steps ink is kept for the labels to keep off.
class SceneSvg {
 public:
  SceneSvg(const Scene& scene, const Metrics& m, const TextBands& text, const View& view,
           const Grid& grid, const Units& units, int width, int height)
      : scene_(scene),
        m_(m),
        text_(text),
        view_(view),
        world_(view.world),
        plot_(text.plot),
        grid_(grid),
        units_(units),
        width_(width),
        height_(height),
        w_(view, units.world, out_),
        x_axis_(world_.y0 < 0 && world_.y1 > 0),
        y_axis_(world_.x0 < 0 && world_.x1 > 0) {}

  std::string Write() {
    WriteOpening();
    DrawGrid();
    DrawEnteredAxes();
    DrawCanonicalAxes();
    DrawBasisVectors();
    DrawCurveAndMarks();
    out_.Close("g");
    out_.Close("g");
    PlaceLabels();
    WriteHeadingAndCaption();
    out_.Close("svg");
    return out_.str();
  }

 private:
  // A drawn segment in world coordinates. The curve and the entered axes weigh ten times a thin
  // or dashed line: where a label must cross something, it crosses those last.
  struct Ink {
    Vec a, b;
    double weight = 1;
  };
  static constexpr double kHeavy = LabelPlacer::kHeavyInk;
  // The frame's unit vectors weigh less: a label beside O′ may touch them rather than an axis.
  static constexpr double kFrameInk = kHeavy / 2;
  struct LabelledLine {
    Vec a, b;  // its ends in the view
    const std::string* label;
  };

  // The document, its style, the clip of the plot, the background, and the world's transform.
  void WriteOpening() {
    const std::string wpx = std::to_string(width_), hpx = std::to_string(height_);
    out_.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    out_.Open("svg", Attr("xmlns", "http://www.w3.org/2000/svg") + Attr("version", "1.1") +
                         Attr("width", wpx) + Attr("height", hpx) +
                         Attr("viewBox", "0 0 " + wpx + " " + hpx));
    if (!scene_.title.empty()) out_.Text("title", "", scene_.title);
    out_.Text("style", Attr("type", "text/css"), "\n" + Style(m_, w_, units_.world.pixel_strokes));
    out_.Open("defs");
    out_.Open("clipPath", Attr("id", "plot"));
    out_.Empty("rect", Attr("x", "0") + Attr("y", w_.Px(plot_.y0)) + Attr("width", wpx) +
                           Attr("height", w_.Px(plot_.y1 - plot_.y0)));
    out_.Close("clipPath");
    out_.Close("defs");
    out_.Empty("rect", Attr("class", "background") + Attr("x", "0") + Attr("y", "0") +
                           Attr("width", wpx) + Attr("height", hpx) + Attr("fill", "#fff"));

    out_.Open("g", Attr("clip-path", "url(#plot)"));
    out_.Open("g",
              Attr("class", "world") +
                  Attr("transform",
                       "matrix(" + units_.scale + " 0 0 -" + units_.scale_y + " " +
                           FormatFixed(view_.tx + view_.scale * units_.world.anchor.x, 3) + " " +
                           FormatFixed(view_.ty - view_.scale_y * units_.world.anchor.y, 3) + ")"));
  }

  void DrawGrid() {
    if (!grid_.ok()) return;
    out_.Open("g", Attr("class", "grid"));
    for (int k = 0; k < grid_.x->count; ++k) {
      const double x = (grid_.x->first + k) * grid_.step_x;
      w_.Line("", {x, world_.y0}, {x, world_.y1});
    }
    for (int k = 0; k < grid_.y->count; ++k) {
      const double y = (grid_.y->first + k) * grid_.step_y;
      w_.Line("", {world_.x0, y}, {world_.x1, y});
    }
    out_.Close("g");
  }

  // The entered axes with arrowheads and tick marks.
  void DrawEnteredAxes() {
    const double tick_x = 4 / view_.scale_y, tick_y = 4 / view_.scale;  // across each axis
    out_.Open("g", Attr("class", "axes"));
    std::string axes_d;
    if (x_axis_) {
      w_.Line("x-axis", {world_.x0, 0}, {world_.x1, 0});
      axes_d += w_.Arrowhead({world_.x1, 0}, {1, 0}, 10) + " ";
      if (grid_.ok()) {
        for (int k = 0; k < grid_.x->count; ++k) {
          const double i = grid_.x->first + k;
          if (i != 0) w_.Line("tick", {i * grid_.step_x, -tick_x}, {i * grid_.step_x, tick_x});
        }
      }
    }
    if (y_axis_) {
      w_.Line("y-axis", {0, world_.y0}, {0, world_.y1});
      axes_d += w_.Arrowhead({0, world_.y1}, {0, 1}, 10);
      if (grid_.ok()) {
        for (int k = 0; k < grid_.y->count; ++k) {
          const double i = grid_.y->first + k;
          if (i != 0) w_.Line("tick", {-tick_y, i * grid_.step_y}, {tick_y, i * grid_.step_y});
        }
      }
    }
    if (!axes_d.empty()) {
      out_.Empty("path", Attr("class", "arrow") + Attr("d", axes_d));
    }
    out_.Close("g");
    if (x_axis_) ink_.push_back({{world_.x0, 0}, {world_.x1, 0}, kHeavy});
    if (y_axis_) ink_.push_back({{0, world_.y0}, {0, world_.y1}, kHeavy});
  }

  void DrawLine(std::string_view cls, const Line& line) {
    if (auto ends = ClipLine(line, world_)) {
      w_.Line(cls, ends->first, ends->second);
      ink_.push_back({ends->first, ends->second});
      if (!line.label.empty()) labelled_lines_.push_back({ends->first, ends->second, &line.label});
    }
  }

  // The canonical frame's axes, the axes of symmetry among them drawn as such; then the
  // directrices and the other thin lines of the scene.
  void DrawCanonicalAxes() {
    for (const Line& line : scene_.lines) {
      if (line.kind == LineKind::kAxis) DrawLine("axis", line);
    }
    const Frame& frame = scene_.frame;
    if (scene_.show_frame) {
      for (Vec dir : {frame.AxisX(), frame.AxisY()}) {
        bool is_symmetry_axis = false;
        for (const Line& line : scene_.lines) {
          if (line.kind == LineKind::kAxis && std::fabs(line.a * dir.x + line.b * dir.y) < 1e-12 &&
              std::fabs(line.a * frame.origin.x + line.b * frame.origin.y + line.c) <=
                  1e-9 * (std::fabs(line.c) + 1)) {
            is_symmetry_axis = true;
          }
        }
        if (is_symmetry_axis) continue;
        DrawLine("frame-axis", {LineKind::kAxis, dir.y, -dir.x,
                                -(dir.y * frame.origin.x - dir.x * frame.origin.y)});
      }
    }

    for (const Line& line : scene_.lines) {
      if (line.kind != LineKind::kAxis && line.kind != LineKind::kLine) {
        DrawLine(LineClass(line.kind), line);
      }
    }
  }

  // The basis vectors of the canonical frame: a unit long where that is between 40 pixels and a
  // third of the view, else held to that range, so that they read as arrows at any scale (they
  // then show the directions of X and Y, not their unit).
  void DrawBasisVectors() {
    if (!scene_.show_frame) return;
    const Frame& frame = scene_.frame;
    out_.Open("g", Attr("class", "frame"));
    std::string heads;
    for (Vec dir : {frame.AxisX(), frame.AxisY()}) {
      // Pixels per unit along dir, and a third of the view in units along it.
      double per_unit = view_.scale, third = std::min(world_.Width(), world_.Height()) / 3;
      if (view_.unequal) {
        per_unit = std::sqrt(view_.scale * dir.x * view_.scale * dir.x +
                             view_.scale_y * dir.y * view_.scale_y * dir.y);
        third = std::min(plot_.Width(), plot_.Height()) / 3 / per_unit;
      }
      const double length = std::max(std::min(1.0, third), std::min(40 / per_unit, third));
      const Vec tip = frame.origin + length * dir;
      if (!world_.Contains(tip)) {
        // O′ near the edge of the view (or off it): drawn up to the edge, with no head.
        if (auto exit = ForwardExit(frame.origin, dir, world_)) {
          w_.Line("unit", frame.origin, *exit);
          ink_.push_back({frame.origin, *exit, kFrameInk});
        }
        continue;
      }
      const double head = std::min(10.0, 0.4 * length * per_unit);
      const Vec base = tip - (head / per_unit) * dir;
      w_.Line("unit", frame.origin, base);
      ink_.push_back({frame.origin, tip, kFrameInk});
      heads += w_.Arrowhead(tip, dir, head) + " ";
    }
    if (!heads.empty()) out_.Empty("path", Attr("class", "frame-arrow") + Attr("d", heads));
    out_.Close("g");
  }

  // The curve, the lines drawn over it, and the marks on top.
  void DrawCurveAndMarks() {
    const double tolerance = 0.05 / view_.fine();
    for (const Branch& branch :
         CurveBranches(scene_.curve, scene_.frame, world_, tolerance, 1 / view_.fine())) {
      w_.Path("curve", PathData(branch, w_));
      const auto& p = branch.points;
      for (std::size_t i = 0; i + 3 < p.size(); i += 3) {
        const Vec mid = 0.125 * (p[i] + p[i + 3]) + 0.375 * (p[i + 1] + p[i + 2]);
        ink_.push_back({p[i], mid, kHeavy});
        ink_.push_back({mid, p[i + 3], kHeavy});
      }
    }
    for (const Line& line : scene_.lines) {
      if (line.kind == LineKind::kLine) DrawLine("line", line);
    }
    if (scene_.point_curve) w_.Circle("curve-point", scene_.frame.origin, 2 * m_.mark);
    for (const Mark& mark : scene_.marks) w_.Circle(MarkClass(mark.kind), mark.at, m_.mark);
  }

  // Text, in picture pixels: marks first (they matter most), then the frame letters, then ticks
  // where they still fit.
  void PlaceLabels() {
    LabelPlacer placer(width_, plot_.y1, m_.font, plot_.y0, m_.floor);
    for (const Mark& mark : scene_.marks) {
      const Vec p = view_.ToPixel(mark.at);
      Box box;
      box.Include({p.x - m_.mark - 1, p.y - m_.mark - 1});
      box.Include({p.x + m_.mark + 1, p.y + m_.mark + 1});
      placer.AddObstacle(box);
      placer.AddMark(p);
    }
    AddInk(placer);
    out_.Open("g", Attr("class", "labels"));
    // First, so that the labels of the marks keep off it: in the first corner of the plot where
    // it crosses neither the curve nor an axis, the top left one first.
    if (view_.unequal && !scene_.unequal_scales.empty()) {
      const double left = 0.5 * m_.font;
      const double right = width_ - 0.5 * m_.font - TextWidth(scene_.unequal_scales, m_.font);
      const double top = plot_.y0 + 1.3 * m_.font, bottom = plot_.y1 - 0.6 * m_.font;
      w_.Label("scale-note", placer.PlaceAtFirstFree(
                                 scene_.unequal_scales,
                                 {{left, top}, {right, top}, {left, bottom}, {right, bottom}},
                                 Anchor::kStart));
    }
    PlaceAxisLetters(placer);
    for (const Mark& mark : scene_.marks) {
      if (mark.label.empty() || !world_.Contains(mark.at)) continue;
      w_.Label("label", placer.PlaceBeside(mark.label, view_.ToPixel(mark.at), m_.mark + 3,
                                           mark.label_approx));
    }
    PlaceFrameLetters(placer);
    // The lines' equations where a place along them is free.
    for (const LabelledLine& line : labelled_lines_) {
      w_.Label("line-label",
               placer.PlaceAlong(*line.label, view_.ToPixel(line.a), view_.ToPixel(line.b), 4));
    }
    PlaceTickLabels(placer);
    out_.Close("g");
  }

  // The drawn lines and curves as a chain of small boxes: a label may cross one where nothing
  // better is free, but prefers not to.
  void AddInk(LabelPlacer& placer) const {
    for (const auto& [a, b, weight] : ink_) {
      const Vec pa = view_.ToPixel(a), pb = view_.ToPixel(b);
      const double length =
          std::sqrt((pb.x - pa.x) * (pb.x - pa.x) + (pb.y - pa.y) * (pb.y - pa.y));
      const int steps = static_cast<int>(std::min(400.0, length / 5)) + 1;
      for (int i = 0; i <= steps; ++i) {
        const Vec q = pa + (static_cast<double>(i) / steps) * (pb - pa);
        if (q.x < -10 || q.y < plot_.y0 - 10 || q.x > width_ + 10 || q.y > plot_.y1 + 10) continue;
        Box box;
        box.Include({q.x - 1.5, q.y - 1.5});
        box.Include({q.x + 1.5, q.y + 1.5});
        placer.AddInk(box, weight);
      }
    }
  }

  void PlaceAxisLetters(LabelPlacer& placer) {
    const double f = m_.font;
    if (x_axis_ && scene_.letters) {
      // Above the arrowhead's end, or below it where the curve runs there.
      const Vec end = view_.ToPixel({world_.x1, 0});
      w_.Label("axis-label", placer.PlaceAtFirstFree(
                                 "x",
                                 {end + Vec{-0.9 * f, -0.6 * f}, end + Vec{-0.9 * f, 1.4 * f},
                                  end + Vec{-2.2 * f, -0.6 * f}, end + Vec{-2.2 * f, 1.4 * f}},
                                 Anchor::kMiddle));
    }
    if (y_axis_ && scene_.letters) {
      const Vec end = view_.ToPixel({0, world_.y1});
      w_.Label("axis-label",
               placer.PlaceAtFirstFree("y",
                                       {end + Vec{0.8 * f, 1.1 * f}, end + Vec{-0.8 * f, 1.1 * f},
                                        end + Vec{0.8 * f, 2.4 * f}, end + Vec{-0.8 * f, 2.4 * f}},
                                       Anchor::kMiddle));
    }
  }

  void PlaceFrameLetters(LabelPlacer& placer) {
    if (!scene_.show_frame) return;
    const Frame& frame = scene_.frame;
    if (!scene_.origin_label.empty() && world_.Contains(frame.origin)) {
      w_.Label("frame-label",
               placer.PlaceBeside(scene_.origin_label, view_.ToPixel(frame.origin), m_.mark + 3));
    }
    const char* names[] = {"X", "Y"};
    int n = 0;
    for (Vec dir : {frame.AxisX(), frame.AxisY()}) {
      if (!scene_.letters) break;
      if (auto exit = ForwardExit(frame.origin, dir, world_)) {
        const Vec p = view_.ToPixel(*exit);
        const Vec inward{-dir.x * 1.2 * m_.font, dir.y * 1.2 * m_.font};
        w_.Label("frame-label", placer.PlaceBeside(names[n], p + inward, 4));
      }
      ++n;
    }
  }

  // Along the axis where it is in view, else along the bottom and left edges; each only where
  // it still fits.
  void PlaceTickLabels(const LabelPlacer& placer) {
    if (!grid_.ok()) return;
    const double tick_font = m_.tick();
    const double x_row =
        x_axis_ ? view_.ToPixel({0, 0}).y + 1.15 * tick_font : plot_.y1 - 0.4 * tick_font;
    const double y_col = y_axis_ ? view_.ToPixel({0, 0}).x - 0.4 * tick_font : 0.4 * tick_font + 2;
    LabelPlacer tick_placer = placer;
    for (int k = 0; k < grid_.x->count; ++k) {
      const double i = grid_.x->first + k;
      if (i == 0 && y_axis_) continue;
      const std::string text = TickText(i * grid_.step_x, grid_.across_x.decimals);
      w_.Label("tick", tick_placer.PlaceAt(text, {view_.ToPixel({i * grid_.step_x, 0}).x, x_row},
                                           Anchor::kMiddle, true));
    }
    for (int k = 0; k < grid_.y->count; ++k) {
      const double i = grid_.y->first + k;
      if (i == 0 && x_axis_) continue;
      const std::string text = TickText(i * grid_.step_y, grid_.across_y.decimals);
      w_.Label("tick", tick_placer.PlaceAt(
                           text, {y_col, view_.ToPixel({0, i * grid_.step_y}).y + 0.35 * tick_font},
                           y_axis_ ? Anchor::kEnd : Anchor::kStart, true));
    }
  }

  // The heading above the plot; the caption under it, then the note. A shrunk line carries its
  // size inline (which wins over the class's).
  void WriteHeadingAndCaption() {
    const CaptionLayout& heading = text_.heading;
    for (std::size_t i = 0; i < heading.lines.size(); ++i) {
      std::string attrs =
          Attr("class", "heading") + Attr("x", w_.Px(width_ / 2.0)) +
          Attr("y", w_.Px(text_.heading_pitch * (static_cast<double>(i) + 1.45 / 1.6))) +
          Attr("text-anchor", "middle");
      if (heading.font != m_.font)
        attrs += Attr("style", "font-size:" + w_.Px(heading.font) + "px");
      out_.Text("text", attrs, heading.lines[i]);
    }
    double top = plot_.y1;
    for (const auto& [layout, cls, full, pitch] :
         {std::tuple{&text_.caption, "caption", text_.caption_font, text_.caption_pitch},
          std::tuple{&text_.note, "note", m_.font, text_.note_pitch}}) {
      for (const std::string& line : layout->lines) {
        std::string attrs = Attr("class", cls) + Attr("x", w_.Px(width_ / 2.0)) +
                            Attr("y", w_.Px(top + pitch * (1.45 / 1.6))) +
                            Attr("text-anchor", "middle");
        if (layout->font != full) attrs += Attr("style", "font-size:" + w_.Px(layout->font) + "px");
        out_.Text("text", attrs, line);
        top += pitch;
      }
    }
  }

  const Scene& scene_;
  const Metrics& m_;
  const TextBands& text_;
  const View& view_;
  const Box& world_;
  const Box& plot_;
  const Grid& grid_;
  const Units& units_;
  int width_, height_;
  SvgWriter out_;
  Writer w_;
  bool x_axis_, y_axis_;
  std::vector<Ink> ink_;
  std::vector<LabelledLine> labelled_lines_;
};

}  // namespace

std::string RenderSceneSvg(const Scene& scene, int width, int height, bool centred,
                           std::optional<double> min_font) {
  const Metrics m = ChooseMetrics(width, height, min_font);
  const TextBands text = LayOutText(scene, m, width, height);
  const View view = ChooseSceneView(scene, text.plot);
  const Grid grid = ChooseGrid(view, text.plot, width, height);
  const Units units = ChooseUnits(view, grid, centred);
  return SceneSvg(scene, m, text, view, grid, units, width, height).Write();
}

}  // namespace conic::figure
