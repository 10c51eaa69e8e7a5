/*
 * Chooses between two fixed lines of sight by how nearly each runs along a canonical axis, builds
 * the picture's unit axes from the choice, and separately finds a sight line's second crossing of
 * the quadric to decide what is hidden.
 */
#include "figure3d/projection.h"

#include <algorithm>
#include <cmath>

namespace conic::figure3d {
namespace {

Projection Along(Vec3 toward) {
  Projection p;
  p.toward_viewer = (1 / std::sqrt(Dot(toward, toward))) * toward;
  const Vec3 z{0, 0, 1};
  // Removing z's part along the sight line leaves a vector square to it; a `toward` parallel to z
  // would leave zero length to divide by.
  const Vec3 up = z - p.toward_viewer.z * p.toward_viewer;
  p.up = (1 / std::sqrt(Dot(up, up))) * up;
  const Vec3 d = p.toward_viewer;
  p.right = {p.up.y * d.z - p.up.z * d.y, p.up.z * d.x - p.up.x * d.z, p.up.x * d.y - p.up.y * d.x};
  return p;
}

// The largest |cos| between the line of sight and a canonical axis.
double EndOn(const Solid& solid, const Projection& p) {
  double most = 0;
  for (const Vec3& axis : solid.frame.axis)
    most = std::max(most, std::fabs(Dot(axis, p.toward_viewer)));
  return most;
}

}  // namespace

Projection ProjectionFor(const Solid& solid) {
  const Projection isometric = Along({1, 1, 1});
  constexpr double kCos20 = 0.9396926207859084;
  if (EndOn(solid, isometric) <= kCos20) return isometric;
  const Projection dimetric = Along({1, std::sqrt(7.0), 1});
  // An axis along (1, 1, 1) scores 1 for the isometric and (2 + √7)/(3√3) ≈ 0.894 for the
  // dimetric, which wins.
  return EndOn(solid, dimetric) < EndOn(solid, isometric) ? dimetric : isometric;
}

bool IsHidden(const Solid& s, Vec3 p, Vec3 view) {
  const double along = s.quadric.Form(view);
  const double scale = std::max({std::fabs(s.quadric.lambda.x), std::fabs(s.quadric.lambda.y),
                                 std::fabs(s.quadric.lambda.z)});
  if (std::fabs(along) <= 1e-12 * scale) return false;  // the line meets the quadric once only
  const double t = -Dot(s.quadric.Gradient(p), view) / along;
  // At the outline both crossings merge at p, so a tiny t counts as visible.
  if (t <= 1e-9 * s.extent) return false;
  const Vec3 r = p + t * view;
  const double slack = 1e-9 * s.extent;
  for (int i = 0; i < 3; ++i)
    if (r[i] < s.lo[i] - slack || r[i] > s.hi[i] + slack) return false;
  return true;
}

}  // namespace conic::figure3d
