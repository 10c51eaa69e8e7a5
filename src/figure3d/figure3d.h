// The figure of a solved surface, as a textbook draws it: the isometric projection
// (figure3d/projection.h) of its sections by planes parallel to the canonical frame's coordinate
// planes, the outline of a closed surface, the generators of a cylinder and the edges of clipped
// planes, with the canonical axes at O′ and the entered axes; parts the surface hides are dashed.
// One SVG document, whose root carries the projection (data-projection: px = m00·x + m01·y +
// m02·z + m03, py = m10·x + ... + m13) and each curve its plane (data-plane: a b c d of
// ax + by + cz = d), so that a reader can lift a drawn point back onto the surface.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "figure/figure.h"
#include "lang/lang.h"
#include "surface/solution.h"

namespace conic::figure3d {

struct SurfaceFigureOptions {
  int width = 800;  // pixels
  int height = 600;
  lang::Language language;
  std::string_view input;  // the equation as entered, for the heading
  // As for curves: kMarks keeps the letters of the axes and O, O′ alone (no heading, caption or
  // note), kNone no words at all.
  figure::Labels labels = figure::Labels::kFull;
  // As for curves (--min-font): no text smaller than this many pixels; unset, the picture's size
  // alone sets the labels' size.
  std::optional<double> min_font;
};

// The same solution and options give the same bytes on every platform.
std::string RenderSurfaceSvg(const surface::Solution& solution,
                             const SurfaceFigureOptions& options);

// The figure's 3D data as one JSON object, for a viewer that turns it (the page's solution view):
// the quadric in its canonical frame, the frame, the clipping box, the semi-axes, the picture's
// projection and mapping, the polylines (canonical coordinates, each with its stroke and plane)
// and both sets of axes (entered coordinates). Every number is written with 17 significant
// digits, so a reader gets the very doubles the SVG was drawn from; the words are in
// `options.language`. The same solution and options give the same bytes on every platform.
std::string SurfaceViewJson(const surface::Solution& solution,
                            const SurfaceFigureOptions& options);

// The surface as a Wavefront OBJ mesh in entered coordinates: `v` vertices, each on the surface,
// `f` triangles, and the figure's sections as `l` polylines (a line is only an `l`, a point a `p`;
// an imaginary surface has no vertex at all, only a comment saying so).
std::string SurfaceObj(const surface::Solution& solution);

}  // namespace conic::figure3d
