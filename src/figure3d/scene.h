// What the figure of a surface shows, before it is written: the solid, its projection and the
// mapping to the picture's pixels, the polylines drawn on it and the two sets of axes. The SVG
// (render.cpp) writes it; the page's turning view (view_json.cpp) gets it as JSON and projects
// the same 3D points again for every turn.
#pragma once

#include <vector>

#include "figure3d/projection.h"
#include "figure3d/solid.h"
#include "surface/solution.h"

namespace conic::figure3d {

struct Pixel {
  double x = 0, y = 0;
};

// World (entered) coordinates to picture pixels, y down.
struct Mapping {
  Projection iso;
  double scale = 1, tx = 0, ty = 0;
  Pixel Raw(Vec3 w) const { return {Dot(iso.right, w), Dot(iso.up, w)}; }
  Pixel ToPixel(Vec3 w) const {
    const Pixel r = Raw(w);
    return {scale * r.x + tx, -scale * r.y + ty};
  }
};

// An axis in entered coordinates, drawn from `from` to `to` and named at `to`.
struct Segment3 {
  Vec3 from, to;
  const char* name;
};

struct Scene {
  Solid solid;
  Mapping map;
  Vec3 view;  // toward the viewer, in canonical coordinates
  std::vector<Polyline> lines;
  std::vector<Segment3> canonical, entered;
  bool origin_far = false;  // the entered axes drawn through O′ (O is far off)
  double font = 10;         // the labels' size in pixels
};

Scene MakeScene(const surface::Solution& solution, int width, int height,
                std::optional<double> min_font);

}  // namespace conic::figure3d
