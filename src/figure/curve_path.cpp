#include "figure/curve_path.h"

#include <algorithm>
#include <cmath>

namespace conic::figure {

namespace {

// Points and derivatives in canonical coordinates, focal axis first; Emit maps them to the world.
struct Sample {
  Vec at;
  Vec tangent;  // d(at)/d(parameter)
};

class BranchBuilder {
 public:
  BranchBuilder(const Curve& curve, const Frame& frame) : curve_(curve), frame_(frame) {}
  Vec World(Vec c) const {
    return curve_.focal_on_y ? frame_.ToWorld({c.y, c.x}) : frame_.ToWorld(c);
  }
  // A cubic Hermite piece from s0 to s1 over a parameter step h, as Bezier points.
  void Piece(Branch& b, const Sample& s0, const Sample& s1, double h) const {
    if (b.points.empty()) b.points.push_back(World(s0.at));
    b.points.push_back(World(s0.at + (h / 3) * s0.tangent));
    b.points.push_back(World(s1.at - (h / 3) * s1.tangent));
    b.points.push_back(World(s1.at));
  }

 private:
  const Curve& curve_;
  const Frame& frame_;
};

double Distance(Vec a, Vec b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

Vec BezierMid(Vec p0, Vec c1, Vec c2, Vec p1) { return 0.125 * (p0 + p1) + 0.375 * (c1 + c2); }

// The ellipse as the affine image of a unit circle drawn with 16 arcs: the arc points come from
// repeated halving of the right angle (normalised sums), the handle length 4/3 tan(phi/4) from
// half-angle square roots, so nothing needs sin or cos.
Branch EllipseBranch(const Curve& curve, const BranchBuilder& builder) {
  constexpr int kArcs = 16;
  std::vector<Vec> unit = {{1, 0}, {0, 1}};
  while (unit.size() < kArcs / 4 + 1) {
    std::vector<Vec> finer;
    for (std::size_t i = 0; i + 1 < unit.size(); ++i) {
      finer.push_back(unit[i]);
      const Vec m = unit[i] + unit[i + 1];
      const double n = std::sqrt(m.x * m.x + m.y * m.y);
      finer.push_back({m.x / n, m.y / n});
    }
    finer.push_back(unit.back());
    unit = finer;
  }
  // The full circle from the first quadrant by exact quarter turns.
  std::vector<Vec> circle;
  for (int q = 0; q < 4; ++q) {
    for (std::size_t i = 0; i + 1 < unit.size(); ++i) {
      Vec u = unit[i];
      for (int t = 0; t < q; ++t) u = {-u.y, u.x};
      circle.push_back(u);
    }
  }
  circle.push_back(circle.front());
  const double c = unit[0].x * unit[1].x + unit[0].y * unit[1].y;  // cos of one arc
  const double c_half = std::sqrt((1 + c) / 2);
  const double handle = 4.0 / 3.0 * std::sqrt((1 - c_half) / (1 + c_half));
  const double a = curve.focal_on_y ? curve.b : curve.a;
  const double b = curve.focal_on_y ? curve.a : curve.b;
  auto scale = [&](Vec u) { return Vec{a * u.x, b * u.y}; };
  Branch branch;
  for (std::size_t i = 0; i + 1 < circle.size(); ++i) {
    const Vec u0 = circle[i], u1 = circle[i + 1];
    const Vec t0{-u0.y, u0.x}, t1{-u1.y, u1.x};
    if (branch.points.empty()) branch.points.push_back(builder.World(scale(u0)));
    branch.points.push_back(builder.World(scale(u0 + handle * t0)));
    branch.points.push_back(builder.World(scale(u1 - handle * t1)));
    branch.points.push_back(builder.World(scale(u1)));
  }
  // The last end is the first start rotated by four quarter turns: the same numbers, no gap.
  branch.points.back() = branch.points.front();
  return branch;
}

// What a piece need not be finer than: `tolerance` off the curve, or shorter than `pixel`, or
// wholly outside `view`.
struct Fineness {
  double tolerance;
  double pixel;
  Box view;
};

// Whether the piece through p0, c1, c2, p1 and its middle `mid` might show in the view: the box of
// those points, grown by its own size (the arc can bulge past its control points), meets it.
bool MayShow(const Box& view, Vec p0, Vec c1, Vec c2, Vec p1, Vec mid) {
  Box box;
  for (Vec v : {p0, c1, c2, p1, mid}) box.Include(v);
  const double grow = std::max(box.Width(), box.Height());
  return box.x1 + grow >= view.x0 && box.x0 - grow <= view.x1 && box.y1 + grow >= view.y0 &&
         box.y0 - grow <= view.y1;
}

// Adds pieces from parameter t0 to t1 of `sample`, halving a piece while its middle strays from
// the curve by more than the tolerance, it is longer than a pixel and it may show in the view.
// The number of pieces is then bounded by the curve's length in the view in pixels, whatever the
// curve's proportions.
template <typename F>
void Refine(Branch& branch, const BranchBuilder& builder, F sample, double t0, double t1,
            const Fineness& fine, int depth) {
  const Sample s0 = sample(t0), s1 = sample(t1);
  const double h = t1 - t0;
  const Vec c1 = s0.at + (h / 3) * s0.tangent, c2 = s1.at - (h / 3) * s1.tangent;
  const Vec mid = sample(t0 + h / 2).at;
  const double length = Distance(s0.at, c1) + Distance(c1, c2) + Distance(c2, s1.at);
  if (depth < 12 && Distance(BezierMid(s0.at, c1, c2, s1.at), mid) > fine.tolerance &&
      length > fine.pixel &&
      MayShow(fine.view, builder.World(s0.at), builder.World(c1), builder.World(c2),
              builder.World(s1.at), builder.World(mid))) {
    Refine(branch, builder, sample, t0, t0 + h / 2, fine, depth + 1);
    Refine(branch, builder, sample, t0 + h / 2, t1, fine, depth + 1);
    return;
  }
  builder.Piece(branch, s0, s1, h);
}

}  // namespace

std::vector<Branch> CurveBranches(const Curve& curve, const Frame& frame, const Box& view,
                                  double tolerance, double pixel) {
  std::vector<Branch> out;
  const BranchBuilder builder(curve, frame);
  // How far from O' the view reaches: beyond it no point of the curve is visible.
  const Vec centre{(view.x0 + view.x1) / 2, (view.y0 + view.y1) / 2};
  const double reach = 1.05 * (Distance(centre, frame.origin) +
                               Distance({view.x0, view.y0}, {view.x1, view.y1}) / 2);
  // Canonical coordinates: the focal axis first.
  const double a = curve.focal_on_y ? curve.b : curve.a;
  const double b = curve.focal_on_y ? curve.a : curve.b;
  switch (curve.shape) {
    case Shape::kNone:
      break;
    case Shape::kEllipse:
      if (a > 0 && b > 0) out.push_back(EllipseBranch(curve, builder));
      break;
    case Shape::kHyperbola: {
      if (!(a > 0 && b > 0)) break;
      // (a(u + 1/u)/2, b(u - 1/u)/2) runs over the right branch for u > 0; u and 1/u are mirror
      // images. The larger of |X| and |Y| is at least max(a, b)(u - 1)/2, which bounds how far u
      // must go: and no further, for a renderer can fail on a path that runs many views away
      // (cairo's fixed point overflows, and librsvg hangs or aborts).
      const double u_max = std::max(2.0, 2 * reach / std::max(a, b) + 1);
      for (double side : {1.0, -1.0}) {
        auto sample = [&](double u) {
          const double v = 1 / u;
          return Sample{{side * a * (u + v) / 2, b * (u - v) / 2},
                        {side * a * (1 - v * v) / 2, b * (1 + v * v) / 2}};
        };
        // From the far lower end up through the vertex, geometric steps of u (even steps of
        // the hyperbolic angle), each refined as needed.
        std::vector<double> us = {1};
        while (us.back() < u_max) us.push_back(us.back() * 1.25);
        std::vector<double> params;
        for (std::size_t i = us.size(); i-- > 1;) params.push_back(1 / us[i]);
        for (double u : us) params.push_back(u);
        Branch branch;
        const Fineness fine{tolerance, pixel, view};
        for (std::size_t i = 0; i + 1 < params.size(); ++i) {
          Refine(branch, builder, sample, params[i], params[i + 1], fine, 0);
        }
        out.push_back(branch);
      }
      break;
    }
    case Shape::kParabola: {
      const double p = curve.p;
      if (p == 0) break;
      // (t^2/(2p), t) is a polynomial of degree two: each cubic piece is exact. It leaves the
      // reach where |t| or t^2/(2|p|) passes it.
      const double t_max = std::min(reach, std::sqrt(2 * std::fabs(p) * reach));
      auto sample = [&](double t) { return Sample{{t * t / (2 * p), t}, {t / p, 1}}; };
      Branch branch;
      constexpr int kPieces = 8;
      for (int i = 0; i < kPieces; ++i) {
        const double t0 = -t_max + 2 * t_max * i / kPieces;
        const double t1 = -t_max + 2 * t_max * (i + 1) / kPieces;
        builder.Piece(branch, sample(t0), sample(t1), t1 - t0);
      }
      out.push_back(branch);
      break;
    }
  }
  return out;
}

}  // namespace conic::figure
