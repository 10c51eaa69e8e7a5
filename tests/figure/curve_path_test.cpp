#include "figure/curve_path.h"

#include <gtest/gtest.h>

#include <cmath>

namespace conic::figure {
namespace {

// The canonical equation's left side minus its right side at a world point, divided by the
// length of its gradient: about the distance to the curve near it.
double CurveDistance(const Curve& c, const Frame& f, Vec w) {
  const Vec d = w - f.origin;
  double X = f.cos * d.x + f.sin * d.y, Y = -f.sin * d.x + f.cos * d.y;
  if (c.focal_on_y) std::swap(X, Y);  // focal axis first from here on
  const double a = c.focal_on_y ? c.b : c.a, b = c.focal_on_y ? c.a : c.b;
  double value = 0, gx = 0, gy = 0;
  switch (c.shape) {
    case Shape::kEllipse:
      value = X * X / (a * a) + Y * Y / (b * b) - 1, gx = 2 * X / (a * a), gy = 2 * Y / (b * b);
      break;
    case Shape::kHyperbola:
      value = X * X / (a * a) - Y * Y / (b * b) - 1, gx = 2 * X / (a * a), gy = -2 * Y / (b * b);
      break;
    case Shape::kParabola:
      value = Y * Y - 2 * c.p * X, gx = -2 * c.p, gy = 2 * Y;
      break;
    case Shape::kNone:
      break;
  }
  return std::fabs(value) / std::sqrt(gx * gx + gy * gy);
}

Vec Bezier(Vec p0, Vec c1, Vec c2, Vec p1, double t) {
  const double s = 1 - t;
  return (s * s * s) * p0 + (3 * s * s * t) * c1 + (3 * s * t * t) * c2 + (t * t * t) * p1;
}

struct Case {
  const char* name;
  Curve curve;
  Frame frame;
  std::size_t branches;
};

double ControlLength(const Branch& b, std::size_t i) {
  double length = 0;
  for (std::size_t k = i; k < i + 3; ++k) {
    length += std::hypot(b.points[k + 1].x - b.points[k].x, b.points[k + 1].y - b.points[k].y);
  }
  return length;
}

TEST(CurveBranches, EveryPieceStartsAndEndsOnTheCurveAndStaysNearIt) {
  const double r = std::sqrt(0.5);
  const Case cases[] = {
      {"circle", {Shape::kEllipse, 1, 1, 0, false}, {{0, 0}, 1, 0}, 1},
      {"ellipse rotated shifted", {Shape::kEllipse, 5, 0.5, 0, false}, {{3, -2}, 0.6, 0.8}, 1},
      {"ellipse tall", {Shape::kEllipse, 1, 40, 0, true}, {{0, 0}, r, r}, 1},
      {"hyperbola", {Shape::kHyperbola, 2, 1, 0, false}, {{1, 1}, r, r}, 2},
      {"hyperbola flat", {Shape::kHyperbola, 0.01, 3, 0, false}, {{0, 0}, 1, 0}, 2},
      {"hyperbola focal on y", {Shape::kHyperbola, 3, 2, 0, true}, {{-4, 0}, 0.8, -0.6}, 2},
      {"parabola", {Shape::kParabola, 0, 0, 1.5, false}, {{2, 1}, 0.6, 0.8}, 1},
      {"parabola opening down", {Shape::kParabola, 0, 0, -0.25, true}, {{0, 5}, 1, 0}, 1},
  };
  for (const Case& c : cases) {
    Box view;
    for (Vec v : CurveInterest(c.curve, c.frame)) view.Include(v);
    const double tolerance = 1e-3 * std::max(view.Width(), view.Height());
    const double pixel = 20 * tolerance;
    const auto branches = CurveBranches(c.curve, c.frame, view, tolerance, pixel);
    ASSERT_EQ(branches.size(), c.branches) << c.name;
    for (const Branch& b : branches) {
      ASSERT_GE(b.points.size(), 4u) << c.name;
      ASSERT_EQ(b.points.size() % 3, 1u) << c.name;
      for (std::size_t i = 0; i < b.points.size(); i += 3) {
        EXPECT_LT(CurveDistance(c.curve, c.frame, b.points[i]), 1e-9 * (1 + view.Width()))
            << c.name << " end " << i;
      }
      for (std::size_t i = 0; i + 3 < b.points.size(); i += 3) {
        for (double t : {0.25, 0.5, 0.75}) {
          const Vec on = Bezier(b.points[i], b.points[i + 1], b.points[i + 2], b.points[i + 3], t);
          // Off the view a piece is left coarse; in it, within the tolerance, or a pixel for a
          // piece no longer than a pixel.
          if (!view.Contains(on)) continue;
          EXPECT_LT(CurveDistance(c.curve, c.frame, on),
                    std::max(2 * tolerance, ControlLength(b, i)))
              << c.name << " piece " << i;
        }
      }
    }
    if (c.curve.shape == Shape::kEllipse) {
      // Closed all round: the last end is the first start, bit for bit.
      EXPECT_EQ(branches[0].points.back().x, branches[0].points.front().x) << c.name;
      EXPECT_EQ(branches[0].points.back().y, branches[0].points.front().y) << c.name;
    } else {
      // An open curve runs out of the view at both ends.
      for (const Branch& b : branches) {
        EXPECT_FALSE(view.Contains(b.points.front())) << c.name;
        EXPECT_FALSE(view.Contains(b.points.back())) << c.name;
      }
    }
  }
}

TEST(CurveBranches, AThinCurveGetsNoPieceFinerThanAPixel) {
  // x^2*10^12 - y^2/10^12 = 1, and a hyperbola of a = 7e-10, b = 1.4e9: the turn at each vertex
  // is far below a pixel, and the branches run on far past the view.
  const Curve curves[] = {{Shape::kHyperbola, 1e-6, 1e6, 0, false},
                          {Shape::kHyperbola, 7.071e-10, 1.414e9, 0, false}};
  for (const Curve& curve : curves) {
    const Frame frame{{0, 0}, 0.6, 0.8};
    Box view;
    for (Vec v : CurveInterest(curve, frame)) view.Include(v);
    const double pixel = std::max(view.Width(), view.Height()) / 800;
    std::size_t pieces = 0;
    for (const Branch& b : CurveBranches(curve, frame, view, pixel / 20, pixel)) {
      pieces += b.points.size() / 3;
    }
    // Each branch is two nearly straight arms about a view long: some thousands of pixels in all.
    EXPECT_LT(pieces, 2000u) << curve.a;
    EXPECT_GT(pieces, 4u) << curve.a;
  }
}

}  // namespace
}  // namespace conic::figure
