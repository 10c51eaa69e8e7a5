/*
 * Turns a solved surface into a scene and writes the scene as SVG text. MakeScene fixes the order
 * of work: solid, projection, viewing direction, polylines, axes, font size, and last the fit to
 * the picture, which needs all of these. RenderSurfaceSvg then paints from back to front: the
 * entered axes, the surface, the canonical axes, the words. Polyline points stay in canonical
 * coordinates until they are drawn, when the solid's frame takes them to entered coordinates and
 * the mapping to pixels; the axes are already in entered coordinates.
 */
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "figure/svg_writer.h"
#include "figure3d/figure3d.h"
#include "figure3d/projection.h"
#include "figure3d/scene.h"
#include "figure3d/solid.h"
#include "surface/print.h"

namespace conic::figure3d {

using figure::Attr;
using figure::FormatFixed;
using figure::FormatSignificant;

namespace {

// One coordinate pair of an SVG path, to a hundredth of a pixel.
std::string Point(Pixel p) { return FormatFixed(p.x, 2) + "," + FormatFixed(p.y, 2); }

// The canonical axes through O′, each a little past the box, and the entered axes through O,
// spanning what the figure shows. Where O is far off (past 8 of the box's half-sides from O′),
// fitting it in would shrink the surface to a dot: the entered axes' directions are then drawn
// through O′ instead, and the result is true.
bool Axes(const Solid& s, const std::vector<Vec3>& shown, std::vector<Segment3>& canonical,
          std::vector<Segment3>& entered) {
  // Segment3 keeps only the pointer to a name. String literals last as long as the program, so the
  // segments can leave this function inside a Scene.
  static const char* const kCanonical[] = {"X", "Y", "Z"};
  static const char* const kEntered[] = {"x", "y", "z"};
  for (int i = 0; i < 3; ++i) {
    // The share of the extent keeps an axis readable where the box is thin. For an ellipsoid with
    // a = 10 and c = 1 the extent is 10, so Z gets a reach of 3 instead of 1 and runs from -3.75
    // to 3.75.
    const double reach = std::max({std::fabs(s.lo[i]), std::fabs(s.hi[i]), 0.3 * s.extent});
    Vec3 e;
    e[i] = 1;
    canonical.push_back(
        {s.frame.ToWorld((-1.25 * reach) * e), s.frame.ToWorld((1.25 * reach) * e), kCanonical[i]});
  }
  // The frame's origin is O′ in entered coordinates, so its length is the distance from O to O′.
  const bool far = std::sqrt(Dot(s.frame.origin, s.frame.origin)) > 8 * s.extent;
  const Vec3 through = far ? s.frame.origin : Vec3{};
  // Starting the ranges at `through` makes each axis pass through that point even where the
  // surface lies wholly to one side of it.
  Vec3 lo = through, hi = through;
  for (const Vec3& w : shown)
    for (int i = 0; i < 3; ++i) {
      lo[i] = std::min(lo[i], w[i]);
      hi[i] = std::max(hi[i], w[i]);
    }
  for (int i = 0; i < 3; ++i) {
    // With x from 0 to 10 and an extent of 4 the margin is 1.5 and the axis runs from -1.5 to
    // 11.5. The extent takes over where the range is narrow, so an axis still has length when its
    // range is zero.
    const double margin = 0.15 * std::max(hi[i] - lo[i], s.extent);
    // The two ends differ from `through` in coordinate i alone, which keeps the axis parallel to
    // its entered direction.
    Vec3 from = through, to = through;
    from[i] = lo[i] - margin;
    to[i] = hi[i] + margin;
    entered.push_back({from, to, kEntered[i]});
  }
  return far;
}

// The mapping that fits every point shown and the axes into the picture, one scale both ways,
// below the heading and above the caption.
void FitMapping(Mapping& map, const std::vector<Vec3>& shown,
                std::initializer_list<const std::vector<Segment3>*> axes, double w, double h,
                double font) {
  // Room for the text, in units of the font size: the heading's and the caption's baselines fall
  // inside the top and bottom bands.
  const double margin = 2 * font, top = 3 * font, bottom = 3 * font;
  // Inverted limits, which the first point included replaces. At least one point or segment must
  // be given.
  double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
  const auto include = [&](Vec3 p) {
    // Raw uses the projection alone, so map.iso must be set before this call, while the scale and
    // shifts are still to be found.
    const Pixel r = map.Raw(p);
    x0 = std::min(x0, r.x), x1 = std::max(x1, r.x), y0 = std::min(y0, r.y), y1 = std::max(y1, r.y);
  };
  for (const Vec3& p : shown) include(p);
  for (const auto* segments : axes)
    for (const Segment3& a : *segments) include(a.from), include(a.to);
  // A flat picture (a line seen end on, a point) keeps a finite scale.
  const double span = std::max({x1 - x0, y1 - y0, 1e-300});
  // The tighter direction decides. At 600 by 600 with a font of 13 the free area is 548 by 522;
  // ranges of 10 by 5 give 54.8 and 104.4, so the scale is 54.8. A range below a thousandth of the
  // larger one counts as that thousandth, which avoids a division by zero and leaves the choice to
  // the other direction.
  map.scale = std::min((w - 2 * margin) / std::max(x1 - x0, span * 1e-3),
                       (h - top - bottom) / std::max(y1 - y0, span * 1e-3));
  // These shifts put the middle of the ranges at the middle of the free area. The y term is added,
  // not subtracted, because ToPixel turns y downward.
  map.tx = w / 2 - map.scale * (x0 + x1) / 2;
  map.ty = top + (h - top - bottom) / 2 + map.scale * (y0 + y1) / 2;
}

// One polyline as paths, a path for each run of visible or of hidden segments (a segment is
// hidden when both of its ends are), each with the plane of the curve in entered coordinates.
void WritePolyline(figure::SvgWriter& out, const Solid& s, const Mapping& map, Vec3 view,
                   const Polyline& line) {
  // A canonical plane normal·P = offset becomes n·w = offset + n·origin for w = origin + rotated
  // P, so the normal is only rotated while the offset also takes up the shift of the frame.
  const Vec3 normal = s.frame.Direction(line.normal);
  const std::string plane = FormatSignificant(normal.x, 15) + " " +
                            FormatSignificant(normal.y, 15) + " " +
                            FormatSignificant(normal.z, 15) + " " +
                            FormatSignificant(line.offset + Dot(normal, s.frame.origin), 15);
  // Visibility is decided at the points, in canonical coordinates, so a change from visible to
  // hidden can fall only on a point of the polyline.
  std::vector<bool> hidden;
  for (const Vec3& p : line.points) hidden.push_back(IsHidden(s, p, view));
  std::size_t start = 0;
  // Writing the test as start + 1 keeps it right for an empty polyline, where size() - 1 would
  // wrap around; fewer than two points give no path.
  while (start + 1 < line.points.size()) {
    // With points visible, visible, hidden, hidden, visible, the segments 0-1 and 1-2 form a
    // visible path, 2-3 a hidden one and 3-4 a visible one.
    const bool run_hidden = hidden[start] && hidden[start + 1];
    std::size_t end = start + 1;
    while (end + 1 < line.points.size() && (hidden[end] && hidden[end + 1]) == run_hidden) ++end;
    std::string d;
    for (std::size_t i = start; i <= end; ++i)
      d += (i == start ? "M" : " L") + Point(map.ToPixel(s.frame.ToWorld(line.points[i])));
    const bool outline = line.stroke == Stroke::kOutline;
    out.Empty("path",
              Attr("class", std::string(StrokeName(line.stroke)) + (run_hidden ? " hidden" : "")) +
                  Attr("data-plane", plane) + Attr("d", d) +
                  Attr("stroke", run_hidden ? "#7f9cc9" : "#1f4e9c") +
                  Attr("stroke-width", outline && !run_hidden ? "2" : "1.3") +
                  (run_hidden ? Attr("stroke-dasharray", "5 4") : std::string()));
    // The next run starts at the point where this one ended, so the paths meet without a gap.
    start = end;
  }
}

}  // namespace

// Computes all that both the SVG and the JSON view need, so the two agree on geometry, scale and
// font. The font must be known before the fit, because the margins are multiples of it.
Scene MakeScene(const surface::Solution& solution, int width, int height,
                std::optional<double> min_font) {
  Scene scene;
  scene.solid = MakeSolid(solution);
  const Solid& s = scene.solid;
  Mapping& map = scene.map;
  map.iso = ProjectionFor(s);
  // The outline and the hidden test work in the canonical frame, so the viewing direction is
  // carried there once.
  scene.view = s.frame.DirectionToCanonical(map.iso.toward_viewer);
  if (s.real) scene.lines = SolidLines(s, scene.view);

  // O′ is always among the points shown, since the canonical axes cross there.
  std::vector<Vec3> shown{s.frame.origin};
  for (const Polyline& line : scene.lines)
    for (const Vec3& p : line.points) shown.push_back(s.frame.ToWorld(p));
  // An imaginary kind without real points, or a single point, has no polylines. Two opposite
  // corners of its box then stand in, giving the entered axes a range to cover.
  if (scene.lines.empty())
    for (const Vec3& corner : {s.lo, s.hi}) shown.push_back(s.frame.ToWorld(corner));
  scene.origin_far = Axes(s, shown, scene.canonical, scene.entered);

  const double w = width, h = height;
  // The font is 13 at a shorter side of 600 and grows with it, but stays at 10 or more: a side of
  // 300 would give 6.5 and gets 10. A min_font can only raise the result.
  scene.font = std::max(min_font.value_or(10.0), std::max(10.0, 13.0 * std::min(w, h) / 600));
  FitMapping(map, shown, {&scene.canonical, &scene.entered}, w, h, scene.font);
  return scene;
}

std::string RenderSurfaceSvg(const surface::Solution& solution,
                             const SurfaceFigureOptions& options) {
  const Scene scene = MakeScene(solution, options.width, options.height, options.min_font);
  const Solid& s = scene.solid;
  const Mapping& map = scene.map;
  const Vec3 view = scene.view;
  const std::vector<Polyline>& lines = scene.lines;
  const std::vector<Segment3>& canonical = scene.canonical;
  const std::vector<Segment3>& entered = scene.entered;
  const bool origin_far = scene.origin_far;
  const double w = options.width, h = options.height;
  const double font = scene.font;
  const double margin = 2 * font, top = 3 * font;
  std::string projection;
  // The mapping as two rows of four numbers for entered coordinates: pixel x = rows[0]·w + tx and
  // pixel y = rows[1]·w + ty. The minus sign in the second row is the downward y of the picture.
  const Vec3 rows[2] = {map.scale * map.iso.right, -map.scale * map.iso.up};
  const double shifts[2] = {map.tx, map.ty};
  for (int r = 0; r < 2; ++r) {
    for (int i = 0; i < 3; ++i) projection += FormatSignificant(rows[r][i], 15) + " ";
    projection += FormatSignificant(shifts[r], 15) + (r == 0 ? " " : "");
  }

  const std::string kind =
      lang::Text(options.language, std::string("surface.kind.") + surface::JsonName(s.kind));
  const std::string equation = surface::CanonicalEquation(solution, exact::Syntax::Text);
  figure::SvgWriter out;
  out.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  out.Open("svg",
           " xmlns=\"http://www.w3.org/2000/svg\"" + Attr("width", std::to_string(options.width)) +
               Attr("height", std::to_string(options.height)) +
               Attr("viewBox",
                    "0 0 " + std::to_string(options.width) + " " + std::to_string(options.height)) +
               Attr("data-kind", surface::JsonName(s.kind)) + Attr("data-projection", projection) +
               Attr("data-view", FormatSignificant(map.iso.toward_viewer.x, 15) + " " +
                                     FormatSignificant(map.iso.toward_viewer.y, 15) + " " +
                                     FormatSignificant(map.iso.toward_viewer.z, 15)));
  out.Text("title", "", kind + ": " + equation);
  out.Empty("rect", Attr("width", "100%") + Attr("height", "100%") + Attr("fill", "white"));
  const std::string size = FormatFixed(font, 1);
  // The heading, caption and note need kFull, while the axis and origin letters appear for every
  // setting but kNone. The title element is written in all cases.
  const bool words = options.labels == figure::Labels::kFull;
  const bool letters = options.labels != figure::Labels::kNone;
  if (words)
    out.Text("text",
             Attr("class", "heading") + Attr("x", FormatFixed(margin / 2, 1)) +
                 Attr("y", FormatFixed(1.6 * font, 1)) + Attr("font-size", size) +
                 Attr("font-family", "sans-serif"),
             kind + ": " + std::string(options.input));

  // Draws one axis and, if letters are wanted, its name just up and to the right of the end `to`.
  const auto segment = [&](const Segment3& a, const char* cls, const char* colour, double width) {
    const Pixel from = map.ToPixel(a.from), to = map.ToPixel(a.to);
    out.Empty("line", Attr("class", cls) + Attr("x1", FormatFixed(from.x, 2)) +
                          Attr("y1", FormatFixed(from.y, 2)) + Attr("x2", FormatFixed(to.x, 2)) +
                          Attr("y2", FormatFixed(to.y, 2)) + Attr("stroke", colour) +
                          Attr("stroke-width", FormatFixed(width, 2)));
    const Pixel tip = to;
    if (letters)
      out.Text("text",
               Attr("class", std::string(cls) + "-name") + Attr("x", FormatFixed(tip.x + 4, 2)) +
                   Attr("y", FormatFixed(tip.y - 4, 2)) + Attr("font-size", size) +
                   Attr("font-family", "sans-serif") + Attr("fill", colour),
               a.name);
  };
  // Later SVG elements cover earlier ones, so the entered axes go first and lie beneath the
  // surface.
  out.Open("g", Attr("class", "entered-axes"));
  for (const Segment3& a : entered) segment(a, "entered-axis", "#8c8c8c", 1);
  const Pixel o = map.ToPixel({0, 0, 0});
  // With O far off the axes pass through O′ and O was left out of the fit, so a letter O would
  // belong to nothing drawn.
  if (letters && !origin_far)
    out.Text("text",
             Attr("x", FormatFixed(o.x + 4, 2)) + Attr("y", FormatFixed(o.y + font, 2)) +
                 Attr("font-size", size) + Attr("font-family", "sans-serif") +
                 Attr("fill", "#8c8c8c"),
             "O");
  out.Close("g");

  // Paths inherit fill none from the group; without it SVG would fill the closed curves in black.
  out.Open("g", Attr("class", "surface") + Attr("fill", "none") + Attr("stroke-linejoin", "round"));
  for (const Polyline& line : lines) WritePolyline(out, s, map, view, line);
  // A one-point surface has no polylines. Its circle of radius 4 stays visible as a ring around
  // the smaller O′ mark drawn over it below.
  if (s.point) {
    const Pixel at = map.ToPixel(s.frame.origin);
    out.Empty("circle", Attr("class", "point") + Attr("cx", FormatFixed(at.x, 2)) +
                            Attr("cy", FormatFixed(at.y, 2)) + Attr("r", "4") +
                            Attr("fill", "#1f4e9c"));
  }
  out.Close("g");

  out.Open("g", Attr("class", "canonical-axes"));
  for (const Segment3& a : canonical) segment(a, "canonical-axis", "#b03a2e", 1.2);
  const Pixel origin = map.ToPixel(s.frame.origin);
  out.Empty("circle", Attr("cx", FormatFixed(origin.x, 2)) + Attr("cy", FormatFixed(origin.y, 2)) +
                          Attr("r", "2.5") + Attr("fill", "#b03a2e"));
  if (letters)
    out.Text("text",
             Attr("class", "origin-name") + Attr("x", FormatFixed(origin.x + 5, 2)) +
                 Attr("y", FormatFixed(origin.y + font, 2)) + Attr("font-size", size) +
                 Attr("font-family", "sans-serif") + Attr("fill", "#b03a2e"),
             "O′");
  out.Close("g");

  if (words)
    out.Text("text",
             Attr("class", "caption") + Attr("x", FormatFixed(margin / 2, 1)) +
                 Attr("y", FormatFixed(h - 1.2 * font, 1)) + Attr("font-size", size) +
                 Attr("font-family", "sans-serif"),
             equation);
  // Here the picture holds only axes, so a centred note below the heading says why.
  if (!s.real && words) {
    out.Text("text",
             Attr("class", "note") + Attr("x", FormatFixed(w / 2, 1)) +
                 Attr("y", FormatFixed(top + font, 1)) + Attr("text-anchor", "middle") +
                 Attr("font-size", size) + Attr("font-family", "sans-serif"),
             lang::Text(options.language, "figure3d.note.no_real_points"));
  }
  out.Close("svg");
  return out.str();
}

}  // namespace conic::figure3d
