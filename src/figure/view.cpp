#include "figure/view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "figure/svg_writer.h"

namespace conic::figure {

namespace {

// Rounds to `decimals` places the way the SVG prints the value (FormatFixed), so the numbers used
// for labels are those a reader of the SVG finds.
double RoundTo(double v, int decimals) {
  double q = 1;
  for (int i = 0; i < decimals; ++i) q *= 10;
  return std::round(v * q) / q;
}

}  // namespace

void Box::Include(Vec v) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;
  if (empty) {
    x0 = x1 = v.x;
    y0 = y1 = v.y;
    empty = false;
    return;
  }
  x0 = std::min(x0, v.x);
  x1 = std::max(x1, v.x);
  y0 = std::min(y0, v.y);
  y1 = std::max(y1, v.y);
}

std::vector<Vec> CurveInterest(const Curve& curve, const Frame& frame) {
  std::vector<Vec> out;
  auto add = [&](double X, double Y) {
    out.push_back(curve.focal_on_y ? frame.ToWorld({Y, X}) : frame.ToWorld({X, Y}));
  };
  switch (curve.shape) {
    case Shape::kNone:
      break;
    case Shape::kEllipse: {
      // The extreme points in x and y of the rotated ellipse: the box is exact.
      const double a = curve.a, b = curve.b, c = frame.cos, s = frame.sin;
      const double hx = std::sqrt(a * a * c * c + b * b * s * s);
      const double hy = std::sqrt(a * a * s * s + b * b * c * c);
      out.push_back({frame.origin.x - hx, frame.origin.y - hy});
      out.push_back({frame.origin.x + hx, frame.origin.y + hy});
      break;
    }
    case Shape::kHyperbola: {
      // Far enough along the branches to see them bend towards the asymptotes, and past the foci.
      // Canonical coordinates here have the focal axis first.
      const double a = curve.focal_on_y ? curve.b : curve.a;
      const double b = curve.focal_on_y ? curve.a : curve.b;
      const double focal = std::sqrt(a * a + b * b);
      const double x = std::max(2 * a, 1.2 * focal);
      // A steep hyperbola (b much larger than a) would otherwise ask for a view far taller than
      // its foci need: the arms are cut where they have shown their direction.
      const double y = std::min(b * std::sqrt(x * x / (a * a) - 1), std::max(x, 2 * b));
      for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) add(sx * x, sy * y);
      break;
    }
    case Shape::kParabola: {
      // Vertex, focus, directrix foot and the branch out to twice the focal parameter.
      const double p = curve.p;
      add(0, 0);
      add(-p / 2, 0);
      add(2 * p, 2 * p);
      add(2 * p, -2 * p);
      break;
    }
  }
  return out;
}

namespace {

// Six significant digits for a scale, printed exactly as used: fixed decimals down to 1e-13, an
// integer and a power of ten below (a view of more than 10^15 units), read back as the double a
// reader of the SVG finds.
double RoundScale(double scale, std::string& text) {
  if (!(scale > 0) || !std::isfinite(scale)) scale = 1;  // ViewProblem says why
  int scale_decimals = 0;
  double q = 1;
  for (; q * scale < 1e5 && scale_decimals < 18; q *= 10) ++scale_decimals;
  if (q * scale >= 1e5) {
    scale = RoundTo(scale, scale_decimals);
    text = FormatFixed(scale, scale_decimals);
  } else {
    text = FormatSignificant(scale, 6);
    scale = std::strtod(text.c_str(), nullptr);
  }
  return scale;
}

}  // namespace

View ChooseView(const std::vector<Vec>& interest, const Box& plot, const Box& shape) {
  Box box;
  for (Vec v : interest) box.Include(v);
  if (box.empty) box.Include({0, 0});
  double size = std::max(box.Width(), box.Height());
  // Relative to the coordinates alone: a curve of 10^-20 at the origin is tiny, not a point (and
  // ViewProblem refuses it rather than draw it as a dot).
  const double magnitude =
      std::max({std::fabs(box.x0), std::fabs(box.x1), std::fabs(box.y0), std::fabs(box.y1)});
  if (size == 0 || size < 1e-9 * magnitude) {
    // A single point (a point curve, lines through one point): a few units around it.
    const double h = 2;
    const Vec c{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
    box.Include({c.x - h, c.y - h});
    box.Include({c.x + h, c.y + h});
    size = 2 * h;
  }
  Box with_origin = box;
  with_origin.Include({0, 0});
  if (std::max(with_origin.Width(), with_origin.Height()) <= 3 * size) box = with_origin;

  const double margin = 0.08 * std::max(box.Width(), box.Height());
  box.x0 -= margin;
  box.x1 += margin;
  box.y0 -= margin;
  box.y1 += margin;
  // Keep a thin box from collapsing (a pair of parallel lines seen end on).
  const double min_side = 0.25 * std::max(box.Width(), box.Height());
  if (box.Width() < min_side) {
    const double grow = (min_side - box.Width()) / 2;
    box.x0 -= grow;
    box.x1 += grow;
  }
  if (box.Height() < min_side) {
    const double grow = (min_side - box.Height()) / 2;
    box.y0 -= grow;
    box.y1 += grow;
  }

  View view;
  view.plot = plot;
  double scale = std::min(plot.Width() / box.Width(), plot.Height() / box.Height());
  double scale_y = scale;
  // A curve thinner than a tenth of the view at equal scales (x^2 + 10000y^2 = 10000) gets a
  // larger scale across: it then spans a third of the view that way, centred in it.
  if (!shape.empty && scale > 0 && std::isfinite(scale)) {
    const double thin = 1e-9 * magnitude;
    if (shape.Height() > thin && scale * shape.Height() < 0.1 * plot.Height()) {
      const double h = shape.Height();
      box.y0 = shape.y0 - h;
      box.y1 = shape.y1 + h;
      scale = plot.Width() / box.Width();
      scale_y = plot.Height() / box.Height();
    } else if (shape.Width() > thin && scale * shape.Width() < 0.1 * plot.Width()) {
      const double w = shape.Width();
      box.x0 = shape.x0 - w;
      box.x1 = shape.x1 + w;
      scale = plot.Width() / box.Width();
      scale_y = plot.Height() / box.Height();
    }
  }
  scale = RoundScale(scale, view.scale_text);
  view.scale = scale;
  view.scale_y = scale;
  view.scale_y_text = view.scale_text;
  if (scale_y != scale) {
    std::string text;
    const double rounded = RoundScale(scale_y, text);
    if (rounded != scale) {
      view.unequal = true;
      view.scale_y = rounded;
      view.scale_y_text = text;
    }
  }
  view.world_decimals = 0;
  for (double r = 1; r < 100 * view.fine() && view.world_decimals < 18; r *= 10)
    ++view.world_decimals;
  const double cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
  view.tx = RoundTo((plot.x0 + plot.x1) / 2 - scale * cx, 3);
  view.ty = RoundTo((plot.y0 + plot.y1) / 2 + view.scale_y * cy, 3);
  view.world.x0 = (plot.x0 - view.tx) / scale;
  view.world.x1 = (plot.x1 - view.tx) / scale;
  view.world.y0 = (view.ty - plot.y1) / view.scale_y;
  view.world.y1 = (view.ty - plot.y0) / view.scale_y;
  view.world.empty = false;
  return view;
}

const char* ViewProblem(const View& view) {
  const Box& w = view.world;
  const double far = std::max({std::fabs(w.x0), std::fabs(w.x1), std::fabs(w.y0), std::fabs(w.y1)});
  // 10^100 keeps every square and product of the drawing's numbers inside a double.
  if (!std::isfinite(far) || !(far < 1e100) || !(view.scale > 0) || !(view.scale_y > 0))
    return "figure.range.size";
  if (100 * view.fine() > 1e18) return "figure.range.size";
  // A double of magnitude `far` is spaced at most far * 2^-52 apart.
  if (far * 0x1p-52 > 0.1 / view.fine()) return "figure.range.far";
  return nullptr;
}

GridStep ChooseGridStep(double range, int target) {
  GridStep g;
  if (!(range > 0) || !std::isfinite(range) || target < 1) return g;
  const double raw = range / target;
  // step = m * 10^k with m one of 1, 2, 5. 10^|k| is exact as a double
  // for the k that occur, and a negative power is one division, so the step is the same everywhere.
  auto power_of_ten = [](int k) {
    double p = 1;
    for (int i = 0; i < (k < 0 ? -k : k); ++i) p *= 10;
    return k < 0 ? 1 / p : p;
  };
  int k = 0;
  while (k > -300 && power_of_ten(k) > raw) --k;
  while (k < 300 && power_of_ten(k + 1) <= raw) ++k;
  // The multiple nearest to raw by ratio.
  double m = 1, best = 0;
  for (double candidate : {1.0, 2.0, 5.0, 10.0}) {
    const double v = candidate * power_of_ten(k);
    const double ratio = v > raw ? v / raw : raw / v;
    if (best == 0 || ratio < best) {
      best = ratio;
      m = candidate;
    }
  }
  if (m == 10) {
    m = 1;
    ++k;
  }
  g.step = k < 0 ? m / power_of_ten(-k) : m * power_of_ten(k);
  g.decimals = k < 0 ? -k : 0;
  return g;
}

std::optional<std::pair<Vec, Vec>> ClipLine(const Line& line, const Box& box) {
  const double n2 = line.a * line.a + line.b * line.b;
  if (!(n2 > 0)) return std::nullopt;
  // The point of the line nearest the box centre, and the direction along it.
  const Vec centre{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
  const double k = (line.a * centre.x + line.b * centre.y + line.c) / n2;
  const Vec p{centre.x - k * line.a, centre.y - k * line.b};
  const Vec d{-line.b, line.a};
  double t0 = -1e300, t1 = 1e300;
  auto clip = [&](double origin, double dir, double lo, double hi) {
    if (dir == 0) return origin >= lo && origin <= hi;
    double ta = (lo - origin) / dir, tb = (hi - origin) / dir;
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    return true;
  };
  if (!clip(p.x, d.x, box.x0, box.x1) || !clip(p.y, d.y, box.y0, box.y1) || !(t0 < t1)) {
    return std::nullopt;
  }
  return std::make_pair(p + t0 * d, p + t1 * d);
}

}  // namespace conic::figure
