// What a figure shows, in plain doubles and ready-made label text: the canonical frame, the curve
// by its canonical parameters, the marked points and the lines. The solution is turned into a
// scene once (figure.cpp); everything after that (view, paths, labels, SVG) reads only the scene.
#pragma once

#include <string>
#include <vector>

namespace conic::figure {

struct Vec {
  double x = 0;
  double y = 0;
};

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }

// The canonical frame O'XY in entered coordinates: X along (cos, sin), Y along (-sin, cos).
struct Frame {
  Vec origin;
  double cos = 1;
  double sin = 0;
  Vec ToWorld(Vec c) const {
    return {origin.x + (cos * c.x - sin * c.y), origin.y + (sin * c.x + cos * c.y)};
  }
  Vec AxisX() const { return {cos, sin}; }
  Vec AxisY() const { return {-sin, cos}; }
};

enum class Shape {
  kNone,       // nothing drawn as a curve: imaginary curves, a point, lines
  kEllipse,    // X^2/a^2 + Y^2/b^2 = 1
  kHyperbola,  // X^2/a^2 - Y^2/b^2 = 1, or with focal_on_y: Y^2/b^2 - X^2/a^2 = 1
  kParabola,   // Y^2 = 2pX, or with focal_on_y: X^2 = 2pY (p may be negative)
};

struct Curve {
  Shape shape = Shape::kNone;
  double a = 0;
  double b = 0;
  double p = 0;
  bool focal_on_y = false;
};

enum class MarkKind { kCentre, kVertex, kFocus };

struct Mark {
  MarkKind kind;
  Vec at;
  std::string label;
  std::string label_approx = {};  // the label with decimals, for a crowded place; may be empty
};

enum class LineKind { kAxis, kDirectrix, kAsymptote, kLine };

// The line a*x + b*y + c = 0 in entered coordinates.
struct Line {
  LineKind kind;
  double a = 0;
  double b = 0;
  double c = 0;
  std::string label = {};  // its equation, shown beside it where there is room
};

struct Scene {
  Frame frame;
  bool show_frame = true;  // false when the curve has no canonical frame worth showing
  Curve curve;
  bool point_curve = false;  // the curve is the one point O′, drawn as a large dot under its mark
  std::vector<Mark> marks;
  std::vector<Line> lines;
  std::vector<Vec> interest;   // further points the view must hold (a line's nearest point)
  std::string caption;         // the canonical equation
  std::string caption_approx;  // the same with its parameters as decimals, where that is too long
  std::string note;            // e.g. that the curve has no real points
  std::string unequal_scales;  // said in the picture where the axes' scales differ
  std::string origin_label;    // beside O' when no mark there names it
  std::string title;           // the document's title: the kind and the canonical equation
  std::string heading;         // the line above the plot: the kind and the equation as entered
  bool letters = true;         // the letters of the axes and of the frame (x, y, X, Y)
};

}  // namespace conic::figure
