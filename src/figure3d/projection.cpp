#include "figure3d/projection.h"

#include <algorithm>
#include <cmath>

namespace conic::figure3d {

bool IsHidden(const Solid& s, Vec3 p, Vec3 view) {
  const double along = s.quadric.Form(view);
  const double scale = std::max({std::fabs(s.quadric.lambda.x), std::fabs(s.quadric.lambda.y),
                                 std::fabs(s.quadric.lambda.z)});
  if (std::fabs(along) <= 1e-12 * scale) return false;  // the line meets the quadric once only
  const double t = -Dot(s.quadric.Gradient(p), view) / along;
  if (t <= 1e-9 * s.extent) return false;
  const Vec3 r = p + t * view;
  const double slack = 1e-9 * s.extent;
  for (int i = 0; i < 3; ++i)
    if (r[i] < s.lo[i] - slack || r[i] > s.hi[i] + slack) return false;
  return true;
}

}  // namespace conic::figure3d
