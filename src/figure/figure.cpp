#include "figure/figure.h"

#include <cmath>
#include <cstdlib>

#include "figure/label_text.h"
#include "figure/render_scene.h"
#include "figure/scene.h"
#include "figure/svg_writer.h"
#include "solve/entered_equation.h"
#include "solve/formula.h"
#include "solve/json_writer.h"
#include "solve/print.h"

namespace conic::figure {

namespace {

using solve::Kind;
using solve::Solution;

Vec ToVec(const solve::Point& p) { return {p.x.ToDouble(), p.y.ToDouble()}; }

Line ToLine(LineKind kind, const solve::Line& l) {
  return {kind, l.a.ToDouble(), l.b.ToDouble(), l.c.ToDouble()};
}

// x to `places` decimals (halves away from zero) from its exact value, as FormatFixed writes a
// double: past 10^12 the nearest double no longer carries the third decimal. A first guess from
// the double, corrected by the nearest double of the exact remainder until the remainder is
// within a half.
std::string ExactDecimal(const exact::Root& x, int places) {
  exact::Integer power(1);
  for (int i = 0; i < places; ++i) power = power * exact::Integer(10);
  const exact::Root scaled = x * exact::Root(exact::Rational(power));
  const exact::Root half = exact::Root(exact::Rational(exact::Integer(1), exact::Integer(2)));
  exact::Integer k(FormatFixed(std::round(scaled.ToDouble()), 0));
  for (int guard = 0; guard < 8; ++guard) {
    const exact::Root rest = scaled - exact::Root(exact::Rational(k));
    const int above = (rest - half).Sign(), below = (rest + half).Sign();
    const bool positive = scaled.Sign() > 0;
    if (above < 0 && below > 0) break;
    if (above == 0 && !positive) break;  // a half below zero's side rounds away from zero: down
    if (below == 0 && positive) break;
    const double step = std::round(rest.ToDouble());
    k = k + exact::Integer(FormatFixed(step != 0 ? step : (above >= 0 ? 1 : -1), 0));
  }
  std::string digits = exact::Rational(k).str();
  const bool negative = !digits.empty() && digits[0] == '-';
  if (negative) digits.erase(0, 1);
  if (places > 0) {
    if (digits.size() <= static_cast<std::size_t>(places)) {
      digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - static_cast<std::size_t>(places), 1, '.');
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
  }
  return (negative && digits != "0" ? "-" : "") + digits;
}

std::string LabelOf(const std::string& name, const solve::Point& p, bool exact, int places) {
  if (exact) {
    return PointLabel(name, p.x.Print(exact::Syntax::Text), p.y.Print(exact::Syntax::Text));
  }
  return PointLabelApprox(name, ExactDecimal(p.x, places), ExactDecimal(p.y, places));
}

bool FitsExact(const solve::Point& p) {
  return figure::FitsExact(p.x.Print(exact::Syntax::Text), p.y.Print(exact::Syntax::Text));
}

// Points of one group (the foci, the vertices) are all exact or all decimal, so that F₁ and F₂
// read alike.
bool AllFitExact(const std::vector<solve::InBoth<solve::Point>>& points) {
  for (const auto& p : points) {
    if (!FitsExact(p.original)) return false;
  }
  return true;
}

Mark MarkOf(MarkKind kind, const std::string& name, const solve::Point& p, bool exact, int places) {
  return {kind, ToVec(p), LabelOf(name, p, exact, places),
          exact ? LabelOf(name, p, false, places) : std::string()};
}

const char* KindId(const Solution& s) {
  switch (s.kind) {
    case Kind::Ellipse:
      return s.is_circle ? "figure.kind.circle" : "figure.kind.ellipse";
    case Kind::ImaginaryEllipse:
      return "figure.kind.imaginary_ellipse";
    case Kind::Point:
      return "figure.kind.point";
    case Kind::Hyperbola:
      return "figure.kind.hyperbola";
    case Kind::IntersectingLines:
      return "figure.kind.intersecting_lines";
    case Kind::Parabola:
      return "figure.kind.parabola";
    case Kind::ParallelLines:
      return "figure.kind.parallel_lines";
    case Kind::CoincidentLines:
      return "figure.kind.coincident_lines";
    case Kind::ImaginaryParallelLines:
      return "figure.kind.imaginary_parallel_lines";
  }
  return "figure.kind.ellipse";
}

bool Same(Vec a, Vec b) { return a.x == b.x && a.y == b.y; }

// Decimals for the labels: three for a curve of a unit or more, one more for each power of ten
// below, so that the points of a small curve are told apart.
int LabelPlaces(const Solution& s) {
  double size = 0;
  for (const auto* v : {&s.a, &s.b, &s.p}) {
    if (*v) size = std::max(size, std::fabs((*v)->ToDouble()));
  }
  int places = 3;
  for (double q = size; q > 0 && q < 1 && places < 18; q *= 10) ++places;
  return places;
}

// "≈ 4.3028" as conic solve writes it, with an exponent as a power of ten: 4·10³⁷, 1.5·10⁻⁸.
std::string CaptionDecimal(const exact::Root& x) {
  const std::string text = solve::ApproximateDecimal(x.ToDouble());
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return TypographicMinus(text);
  static const char* const kSuperscript[] = {"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
                                             "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
  std::string out = TypographicMinus(text.substr(0, e)) + "\u00b710";
  const int exponent = std::atoi(text.c_str() + e + 1);  // "+37", "-08"
  if (exponent < 0) out += "\u207b";
  for (char c : std::to_string(exponent < 0 ? -exponent : exponent)) out += kSuperscript[c - '0'];
  return out;
}

// The canonical equation with its parameters as decimals, for a picture too small for the exact
// one: "X²/a² + Y²/b² = 1, a² ≈ 4·10³⁷, b² ≈ 2", each "a² ≈ …" held together by no-break spaces.
std::string ApproximateCaption(const Solution& s) {
  const std::string minus = "\u2212";
  auto both = [&](const std::string& sign, const std::string& right) {
    return "X\u00b2/a\u00b2 " + sign + " Y\u00b2/b\u00b2 = " + right +
           ", a\u00b2\u00a0\u2248\u00a0" + CaptionDecimal(s.a2) + ", b\u00b2\u00a0\u2248\u00a0" +
           CaptionDecimal(s.b2);
  };
  switch (s.kind) {
    case Kind::Ellipse:
      return both("+", "1");
    case Kind::ImaginaryEllipse:
      return both("+", minus + "1");
    case Kind::Point:
      return both("+", "0");
    case Kind::Hyperbola:
      return both(minus, "1");
    case Kind::IntersectingLines:
      return both(minus, "0");
    case Kind::Parabola:
      return "Y\u00b2 = 2pX, p\u00a0\u2248\u00a0" + CaptionDecimal(*s.p);
    case Kind::ParallelLines:
      return "Y\u00b2 = a\u00b2, a\u00b2\u00a0\u2248\u00a0" + CaptionDecimal(s.a2);
    case Kind::ImaginaryParallelLines:
      return "Y\u00b2 = " + minus + "a\u00b2, a\u00b2\u00a0\u2248\u00a0" + CaptionDecimal(s.a2);
    case Kind::CoincidentLines:
      break;
  }
  return solve::CanonicalEquation(s, exact::Syntax::Text);
}

// The equation as entered, or the one its six numbers make, as conic solve heads its solution.
std::string EnteredText(const Solution& s, std::string_view input, const solve::Formula& f) {
  if (auto entered = solve::EnteredEquation(input, exact::Syntax::Text)) return *entered;
  const solve::Coefficients& k = s.coefficients;
  using exact::Root;
  return f.Sum({{Root(k.A), "x\u00b2"},
                {Root(2) * Root(k.B), "xy"},
                {Root(k.C), "y\u00b2"},
                {Root(2) * Root(k.D), "x"},
                {Root(2) * Root(k.E), "y"},
                {Root(k.F), ""}}) +
         " = 0";
}

// The words the options leave out, taken out of the scene.
void KeepLabels(Scene& scene, Labels labels) {
  if (labels == Labels::kFull) return;
  scene.heading.clear();
  scene.caption.clear();
  scene.caption_approx.clear();
  scene.note.clear();
  scene.unequal_scales.clear();
  for (Line& l : scene.lines) l.label.clear();
  if (labels == Labels::kMarks) return;
  for (Mark& m : scene.marks) m.label.clear(), m.label_approx.clear();
  scene.origin_label.clear();
  scene.letters = false;
}

// The scene of a solution: doubles for the drawing, exact text for the labels. Nothing about the
// curve is computed here; every number is the solution's own.
Scene SceneOf(const Solution& s, const FigureOptions& options) {
  const lang::Language language = options.language;
  const solve::Formula formula(exact::Syntax::Text, language);
  Scene scene;
  const int places = LabelPlaces(s);
  scene.frame = {ToVec(s.origin), s.cos_phi.ToDouble(), s.sin_phi.ToDouble()};
  scene.caption = solve::CanonicalEquation(s, exact::Syntax::Text);
  scene.caption_approx = ApproximateCaption(s);
  scene.title = lang::Text(language, KindId(s)) + ": " + scene.caption;
  scene.unequal_scales = lang::Text(language, "figure.note.unequal_scales");
  scene.heading = lang::Text(language, KindId(s)) + ": " + EnteredText(s, options.input, formula);

  switch (s.kind) {
    case Kind::Ellipse:
      scene.curve = {Shape::kEllipse, s.a->ToDouble(), s.b->ToDouble(), 0, false};
      break;
    case Kind::Hyperbola:
      scene.curve = {Shape::kHyperbola, s.a->ToDouble(), s.b->ToDouble(), 0, false};
      break;
    case Kind::Parabola:
      scene.curve = {Shape::kParabola, 0, 0, s.p->ToDouble(), false};
      break;
    case Kind::Point:
      scene.point_curve = true;
      break;
    case Kind::ImaginaryEllipse:
    case Kind::ImaginaryParallelLines:
      scene.note = lang::Text(language, "figure.note.no_real_points");
      break;
    default:
      break;
  }

  // The centre (or the point, or where the lines cross) and the parabola's vertex are O′.
  bool origin_marked = false;
  if (s.centre && s.kind != Kind::ImaginaryEllipse) {
    scene.marks.push_back(MarkOf(MarkKind::kCentre, "O\u2032", s.centre->original,
                                 FitsExact(s.centre->original), places));
    origin_marked = true;
  }
  if (s.vertex) {
    scene.marks.push_back(MarkOf(MarkKind::kVertex, "O\u2032", s.vertex->original,
                                 FitsExact(s.vertex->original), places));
    origin_marked = true;
  }
  if (!origin_marked) {
    scene.origin_label = LabelOf("O\u2032", s.origin, FitsExact(s.origin), places);
  }
  const char* focus_names[] = {"F\u2081", "F\u2082"};
  const bool foci_exact = AllFitExact(s.foci);
  for (std::size_t i = 0; i < s.foci.size(); ++i) {
    Mark m = MarkOf(MarkKind::kFocus, s.foci.size() == 1 ? "F" : focus_names[i % 2],
                    s.foci[i].original, foci_exact, places);
    // A circle's focus is its centre, which is labelled already.
    if (s.centre && Same(m.at, ToVec(s.centre->original))) m.label.clear(), m.label_approx.clear();
    scene.marks.insert(scene.marks.begin() + static_cast<long>(i), m);
  }
  if (s.kind != Kind::Parabola) {
    // On the focal axis A₁, A₂, then B₁, B₂ on the other (the solution's order).
    const char* vertex_names[] = {"A\u2081", "A\u2082", "B\u2081", "B\u2082"};
    const bool vertices_exact = AllFitExact(s.vertices);
    for (std::size_t i = 0; i < s.vertices.size() && i < 4; ++i) {
      scene.marks.push_back(MarkOf(MarkKind::kVertex, vertex_names[i], s.vertices[i].original,
                                   vertices_exact, places));
    }
  }

  for (const auto& l : s.axes) scene.lines.push_back(ToLine(LineKind::kAxis, l.original));
  for (const auto& l : s.directrices) {
    scene.lines.push_back(ToLine(LineKind::kDirectrix, l.original));
    scene.lines.back().label = formula.TextbookEquation(l.original);
  }
  for (const auto& l : s.asymptotes) {
    scene.lines.push_back(ToLine(LineKind::kAsymptote, l.original));
    scene.lines.back().label = formula.TextbookEquation(l.original);
  }
  for (const auto& l : s.lines) scene.lines.push_back(ToLine(LineKind::kLine, l.original));

  // Parallel lines: the view holds the point of each nearest O′. Directrices near the curve
  // (an ellipse of large eccentricity, a hyperbola) are shown; those far off are not worth
  // shrinking the curve for.
  const Vec o = scene.frame.origin;
  auto foot = [&](const Line& l) {
    const double n2 = l.a * l.a + l.b * l.b;
    const double k = (l.a * o.x + l.b * o.y + l.c) / n2;
    return Vec{o.x - k * l.a, o.y - k * l.b};
  };
  for (const Line& l : scene.lines) {
    if (l.kind == LineKind::kLine) {
      // The foot, and along the line as far again as the line is from O′ (both ways).
      const Vec f = foot(l);
      const double reach = std::sqrt((f.x - o.x) * (f.x - o.x) + (f.y - o.y) * (f.y - o.y));
      const double n = std::sqrt(l.a * l.a + l.b * l.b);
      const Vec along{-l.b / n, l.a / n};
      scene.interest.push_back(f);
      scene.interest.push_back(f + (2 * reach) * along);
      scene.interest.push_back(f - (2 * reach) * along);
    }
    if (l.kind == LineKind::kDirectrix) {
      const Vec f = foot(l);
      const double reach = std::sqrt((f.x - o.x) * (f.x - o.x) + (f.y - o.y) * (f.y - o.y));
      const double size = s.a ? s.a->ToDouble() : 0;
      if (s.kind == Kind::Parabola || reach <= 1.6 * size) scene.interest.push_back(f);
    }
  }
  return scene;
}

}  // namespace

std::string RenderFigureSvg(const Solution& solution, const FigureOptions& options) {
  Scene scene = SceneOf(solution, options);
  KeepLabels(scene, options.labels);
  return RenderSceneSvg(scene, options.width, options.height, options.centred, options.min_font);
}

}  // namespace conic::figure
