#include "plot/hyperbola.h"

#include <cmath>

#include "core/format_real.h"
#include "plot/canonical_axes.h"
#include "plot/screen_layout.h"
#include "plot/screen_mapping.h"

namespace conic {
namespace {

// A point of a half-branch, its y held in screen orientation (the negated canonical y).
struct BranchPoint {
  Real x;
  Real y;
};

// Signs of the canonical (x, y) = (sx * a * f(t), sy * b * g(t)) of one half-branch.
struct HalfBranch {
  int sx;
  int sy;
};

void LabelVertices(const CurveState& state, PlotState& plot, Graphics& graphics, long double a,
                   long double b) {
  const Real plus_a = a, minus_a = -a, plus_b = b, minus_b = -b;
  // Both label heights use ScaleX, which equals ScaleY here.
  // Each label 5 pixels right of and below its vertex (the left one 45 pixels left of it, the
  // upper one 5 pixels above it).
  if (state.CurveType == CurveType::HyperbolaX) {
    const int64_t ra = Round(a * plot.ScaleX);
    graphics.OutTextXY(kCentreColumn + 5 + ra, kCentreRow + 5,
                       FormatReal(XSideTest(state, plot) ? minus_a : plus_a));
    graphics.OutTextXY(kCentreColumn - 45 - ra, kCentreRow + 5,
                       FormatReal(XSideTest(state, plot) ? plus_a : minus_a));
  } else {
    const int64_t rb = Round(b * plot.ScaleX);
    graphics.OutTextXY(kCentreColumn + 5, kCentreRow - 5 - rb,
                       FormatReal(YSideTest(state, plot) ? minus_b : plus_b));
    graphics.OutTextXY(kCentreColumn + 5, kCentreRow + 5 + rb,
                       FormatReal(YSideTest(state, plot) ? plus_b : minus_b));
  }
}

}  // namespace

void DrawHyperbola(const CurveState& state, PlotState& plot, Graphics& graphics) {
  plot.ScaleX = 10;
  plot.ScaleY = 10;
  const long double a = std::sqrt(std::fabs(static_cast<long double>(state.P1)));
  const long double b = std::sqrt(std::fabs(static_cast<long double>(state.P2)));

  LabelVertices(state, plot, graphics, a, b);

  // HyperbolaX: (+-a cosh t, +-b sinh t); HyperbolaY: (+-a sinh t, +-b cosh t), in this drawing
  // order. The first two half-branches start at one vertex, (a, 0) or (0, -b), the last two at
  // the other.
  const bool crosses_x = state.CurveType == CurveType::HyperbolaX;
  static constexpr HalfBranch kBranchesX[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  static constexpr HalfBranch kBranchesY[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  auto point_at = [&](const HalfBranch& branch, long double t) {
    const long double cosh_t = (std::exp(t) + std::exp(-t)) / 2.0L;
    const long double sinh_t = (std::exp(t) - std::exp(-t)) / 2.0L;
    const long double x = branch.sx * a * (crosses_x ? cosh_t : sinh_t);
    const long double y = branch.sy * b * (crosses_x ? sinh_t : cosh_t);
    return BranchPoint{x, -y};
  };
  auto screen_line = [&](const BranchPoint& from, const BranchPoint& to) {
    graphics.Line(
        kCentreColumn + Round(from.x * plot.ScaleX), kCentreRow + Round(from.y * plot.ScaleY),
        kCentreColumn + Round(to.x * plot.ScaleX), kCentreRow + Round(to.y * plot.ScaleY));
  };
  for (const HalfBranch& branch : crosses_x ? kBranchesX : kBranchesY) {
    // The 50th addition of 0.1 lies just below 5 and is still drawn: 51 lines, the first a single
    // pixel at the vertex.
    BranchPoint previous = point_at(branch, 0.0L);
    for (Real t = 0.0L; t <= 5.0L; t = t + 0.1L) {
      const BranchPoint next = point_at(branch, t);
      screen_line(previous, next);
      previous = next;
    }
  }

  DrawCanonicalAxes(graphics, kCentreRow, plot.ScaleX, plot.ScaleY);
}

}  // namespace conic
