#include "figure/figure.h"

#include <cmath>

#include "figure/label_text.h"
#include "figure/render_scene.h"
#include "figure/scene.h"
#include "solve/print.h"

namespace conic::figure {

namespace {

using solve::Kind;
using solve::Solution;

Vec ToVec(const solve::Point& p) { return {p.x.ToDouble(), p.y.ToDouble()}; }

Line ToLine(LineKind kind, const solve::Line& l) {
  return {kind, l.a.ToDouble(), l.b.ToDouble(), l.c.ToDouble()};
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

Mark MarkOf(MarkKind kind, const std::string& name, const solve::Point& p, bool exact) {
  const Vec at = ToVec(p);
  return {kind, at,
          PointLabel(name, p.x.Print(exact::Syntax::Text), p.y.Print(exact::Syntax::Text), at.x,
                     at.y, exact)};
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

// The scene of a solution: doubles for the drawing, exact text for the labels. Nothing about the
// curve is computed here; every number is the solution's own.
Scene SceneOf(const Solution& s, lang::Language language) {
  Scene scene;
  scene.frame = {ToVec(s.origin), s.cos_phi.ToDouble(), s.sin_phi.ToDouble()};
  scene.caption = solve::CanonicalEquation(s, exact::Syntax::Text);
  scene.title = lang::Text(language, KindId(s)) + ": " + scene.caption;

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
    scene.marks.push_back(
        MarkOf(MarkKind::kCentre, "O\u2032", s.centre->original, FitsExact(s.centre->original)));
    origin_marked = true;
  }
  if (s.vertex) {
    scene.marks.push_back(
        MarkOf(MarkKind::kVertex, "O\u2032", s.vertex->original, FitsExact(s.vertex->original)));
    origin_marked = true;
  }
  if (!origin_marked) {
    scene.origin_label = PointLabel("O\u2032", s.origin.x.Print(exact::Syntax::Text),
                                    s.origin.y.Print(exact::Syntax::Text), scene.frame.origin.x,
                                    scene.frame.origin.y, FitsExact(s.origin));
  }
  const char* focus_names[] = {"F\u2081", "F\u2082"};
  const bool foci_exact = AllFitExact(s.foci);
  for (std::size_t i = 0; i < s.foci.size(); ++i) {
    Mark m = MarkOf(MarkKind::kFocus, s.foci.size() == 1 ? "F" : focus_names[i % 2],
                    s.foci[i].original, foci_exact);
    // A circle's focus is its centre, which is labelled already.
    if (s.centre && Same(m.at, ToVec(s.centre->original))) m.label.clear();
    scene.marks.insert(scene.marks.begin() + static_cast<long>(i), m);
  }
  if (s.kind != Kind::Parabola) {
    // On the focal axis A₁, A₂, then B₁, B₂ on the other (the solution's order).
    const char* vertex_names[] = {"A\u2081", "A\u2082", "B\u2081", "B\u2082"};
    const bool vertices_exact = AllFitExact(s.vertices);
    for (std::size_t i = 0; i < s.vertices.size() && i < 4; ++i) {
      scene.marks.push_back(
          MarkOf(MarkKind::kVertex, vertex_names[i], s.vertices[i].original, vertices_exact));
    }
  }

  for (const auto& l : s.axes) scene.lines.push_back(ToLine(LineKind::kAxis, l.original));
  for (const auto& l : s.directrices) {
    scene.lines.push_back(ToLine(LineKind::kDirectrix, l.original));
  }
  for (const auto& l : s.asymptotes) {
    scene.lines.push_back(ToLine(LineKind::kAsymptote, l.original));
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
  return RenderSceneSvg(SceneOf(solution, options.language), options.width, options.height);
}

}  // namespace conic::figure
