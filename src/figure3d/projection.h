// The parallel projection of the figure: isometric, the entered z axis up, x to the lower left and
// y to the lower right, all three shortened alike (by √(2/3)); the viewer looks along −(1, 1, 1).
// Being orthographic, it shows a surface's outline where the normal is square to that direction.
#pragma once

#include <cmath>

#include "figure3d/solid.h"

namespace conic::figure3d {

struct Isometric {
  Vec3 right{-1 / std::sqrt(2.0), 1 / std::sqrt(2.0), 0};
  Vec3 up{-1 / std::sqrt(6.0), -1 / std::sqrt(6.0), 2 / std::sqrt(6.0)};
  Vec3 toward_viewer{1 / std::sqrt(3.0), 1 / std::sqrt(3.0), 1 / std::sqrt(3.0)};
};

// Whether the point `p` of the solid (canonical coordinates) is hidden from a viewer looking
// against `view` (a canonical unit direction) by the solid itself within its clipping box: the
// line p + t·view meets the quadric again at t = −(∇F(p)·view) / F₂(view), and that point hides
// p when it lies nearer the viewer (t > 0) and inside the box.
bool IsHidden(const Solid& solid, Vec3 p, Vec3 view);

}  // namespace conic::figure3d
