// The parallel projection of the figure, orthographic with the entered z axis up: isometric (x to
// the lower left, y to the lower right, all three shortened alike by √(2/3); the viewer looks
// along −(1, 1, 1)), unless a canonical axis of the surface lies within 20° of that line of sight,
// where the surface would show end on (xy + yz + zx = 1 turns about (1, 1, 1)): then the
// rectangular dimetric, the viewer looking along −(1, √7, 1)/3 (x and z shortened to 0.94, y to
// 0.47). Being orthographic, either shows an outline where the normal is square to the view.
#pragma once

#include "figure3d/solid.h"

namespace conic::figure3d {

struct Projection {
  Vec3 right;          // the picture's x direction, in entered coordinates
  Vec3 up;             // its y direction (the projection of z, made unit)
  Vec3 toward_viewer;  // unit
};

Projection ProjectionFor(const Solid& solid);

// Whether the point `p` of the solid (canonical coordinates) is hidden from a viewer looking
// against `view` (a canonical unit direction) by the solid itself within its clipping box: the
// line p + t·view meets the quadric again at t = −(∇F(p)·view) / F₂(view), and that point hides
// p when it lies nearer the viewer (t > 0) and inside the box.
bool IsHidden(const Solid& solid, Vec3 p, Vec3 view);

}  // namespace conic::figure3d
