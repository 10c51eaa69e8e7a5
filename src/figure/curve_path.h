// The curve as cubic Bezier pieces in entered coordinates, from its canonical parameters. Every
// piece starts and ends on the curve; control points come from the exact tangents. Only + - * /
// and sqrt are used, which IEEE rounds exactly, so native and wasm builds give the same bits.
#pragma once

#include <vector>

#include "figure/scene.h"
#include "figure/view.h"

namespace conic::figure {

// start, then per piece: control 1, control 2, end (so 1 + 3n points).
struct Branch {
  std::vector<Vec> points;
};

// Each branch of the curve over `view` (open curves are drawn a little past its edges), with the
// error between a piece and the curve kept under `tolerance` entered units where a piece is
// longer than `pixel` units and may show in the view (a finer piece would not be seen).
std::vector<Branch> CurveBranches(const Curve& curve, const Frame& frame, const Box& view,
                                  double tolerance, double pixel);

}  // namespace conic::figure
