/*
 * Writes the scene of a solved surface as one JSON object, built by joining strings. MakeScene
 * supplies the same geometry and fit that the SVG uses. Polylines and the box are given in
 * canonical coordinates and both sets of axes in entered ones, so a reader applies the frame to
 * the former before the projection. The small helpers above the main function format numbers,
 * vectors, strings and axes, and it strings their results together.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "figure3d/figure3d.h"
#include "figure3d/scene.h"
#include "surface/print.h"

namespace conic::figure3d {
namespace {

// A double in 17 significant digits, enough for any reader to get the same double back.
std::string Number(double v) {
  // The longest result has 24 characters, a sign, 17 digits, a point and an exponent such as
  // e-308, so it fits with its terminator.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.17g", v + 0.0);  // + 0.0: no "-0"
  return buffer;
}

std::string Vector(Vec3 v) {
  return "[" + Number(v.x) + "," + Number(v.y) + "," + Number(v.z) + "]";
}

// A JSON string of UTF-8 text: only the quote, the backslash and control characters escaped.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    // These two characters keep their own form after a backslash.
    if (c == '"' || c == '\\') {
      out += '\\';
      // Appended after the backslash, so a quote inside the text does not end the JSON string.
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
      out += buffer;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string Axes(const std::vector<Segment3>& axes) {
  std::string out = "[";
  for (const Segment3& a : axes) {
    // Anything beyond the opening bracket means an axis has been written, so a comma is due.
    if (out.size() > 1) out += ",";
    out += "{\"name\":" + Quoted(a.name) + ",\"from\":" + Vector(a.from) +
           ",\"to\":" + Vector(a.to) + "}";
  }
  return out + "]";
}

}  // namespace

std::string SurfaceViewJson(const surface::Solution& solution,
                            const SurfaceFigureOptions& options) {
  const Scene scene = MakeScene(solution, options.width, options.height, options.min_font);
  const Solid& s = scene.solid;
  const Quadric& q = s.quadric;
  std::string out = "{\"kind\":" + Quoted(surface::JsonName(s.kind));
  out += ",\"kind_name\":" + Quoted(lang::Text(options.language, std::string("surface.kind.") +
                                                                     surface::JsonName(s.kind)));
  out += ",\"canonical\":" + Quoted(surface::CanonicalEquation(solution, exact::Syntax::Text));
  out += std::string(",\"real\":") + (s.real ? "true" : "false");
  out += std::string(",\"point\":") + (s.point ? "true" : "false");
  // A linear_axis of -1 tells the reader that the quadric has no linear term.
  out += ",\"quadric\":{\"lambda\":" + Vector(q.lambda) + ",\"linear\":" + Number(q.linear) +
         ",\"linear_axis\":" + std::to_string(q.linear_axis) +
         ",\"constant\":" + Number(q.constant) + "}";
  out += ",\"frame\":{\"origin\":" + Vector(s.frame.origin) + ",\"axes\":[" +
         Vector(s.frame.axis[0]) + "," + Vector(s.frame.axis[1]) + "," + Vector(s.frame.axis[2]) +
         "]}";
  out += ",\"box\":{\"lo\":" + Vector(s.lo) + ",\"hi\":" + Vector(s.hi) + "}";
  out += ",\"extent\":" + Number(s.extent);
  out += ",\"a\":" + Number(s.a) + ",\"b\":" + Number(s.b) + ",\"c\":" + Number(s.c);
  const Mapping& map = scene.map;
  // For an entered point w the pixel is x = scale·(right·w) + tx and y = ty - scale·(up·w); `up`
  // is stored unflipped, so the reader must apply the minus sign.
  out += ",\"projection\":{\"right\":" + Vector(map.iso.right) + ",\"up\":" + Vector(map.iso.up) +
         ",\"toward\":" + Vector(map.iso.toward_viewer) + ",\"scale\":" + Number(map.scale) +
         ",\"tx\":" + Number(map.tx) + ",\"ty\":" + Number(map.ty) + "}";
  out += ",\"width\":" + std::to_string(options.width) +
         ",\"height\":" + std::to_string(options.height) + ",\"font\":" + Number(scene.font);
  out += std::string(",\"origin_far\":") + (scene.origin_far ? "true" : "false");
  out += ",\"lines\":[";
  for (std::size_t i = 0; i < scene.lines.size(); ++i) {
    const Polyline& line = scene.lines[i];
    if (i > 0) out += ",";
    out += "{\"stroke\":" + Quoted(StrokeName(line.stroke)) + ",\"normal\":" + Vector(line.normal) +
           ",\"offset\":" + Number(line.offset) + ",\"points\":[";
    // The points go out unprojected, so a turned view can reuse them with a new projection.
    for (std::size_t j = 0; j < line.points.size(); ++j)
      out += (j > 0 ? "," : "") + Vector(line.points[j]);
    out += "]}";
  }
  out += "],\"canonical_axes\":" + Axes(scene.canonical);
  out += ",\"entered_axes\":" + Axes(scene.entered) + "}";
  return out;
}

}  // namespace conic::figure3d
