// A solved surface in plain doubles, in its canonical frame: the quadric, the frame that carries it
// to the entered coordinates, the box that clips an unbounded kind to a size that shows its shape,
// and the polylines a figure draws on it (sections, outline, generators, plane edges). Every point
// is computed on the surface with + - * / and sqrt only, which IEEE rounds exactly, so the native
// and wasm builds give the same bits (no sin, cos or exp: the circle comes from halved angles).
#pragma once

#include <array>
#include <vector>

#include "surface/solution.h"

namespace conic::figure3d {

struct Vec3 {
  double x = 0, y = 0, z = 0;
  double& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
  double operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
};
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(double k, Vec3 a) { return {k * a.x, k * a.y, k * a.z}; }
inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Σ lambda_i·X_i² + 2·linear·X_axis + constant in canonical coordinates.
struct Quadric {
  Vec3 lambda;
  double linear = 0;
  int linear_axis = -1;
  double constant = 0;
  double Value(Vec3 p) const;
  Vec3 Gradient(Vec3 p) const;
  double Form(Vec3 d) const {
    return lambda.x * d.x * d.x + lambda.y * d.y * d.y + lambda.z * d.z * d.z;
  }
};

// (x, y, z) = origin + columns · (X, Y, Z).
struct Frame3 {
  Vec3 origin;
  std::array<Vec3, 3> axis;  // the unit vectors of X, Y, Z in entered coordinates
  Vec3 ToWorld(Vec3 c) const { return origin + c.x * axis[0] + c.y * axis[1] + c.z * axis[2]; }
  Vec3 Direction(Vec3 c) const { return c.x * axis[0] + c.y * axis[1] + c.z * axis[2]; }
  Vec3 ToCanonical(Vec3 w) const;
  Vec3 DirectionToCanonical(Vec3 w) const;
};

enum class Stroke { kSection, kOutline, kGenerator, kEdge };

// The stroke's name, which the SVG gives as a class and the turning view's data as "stroke".
inline const char* StrokeName(Stroke stroke) {
  switch (stroke) {
    case Stroke::kSection:
      return "section";
    case Stroke::kOutline:
      return "outline";
    case Stroke::kGenerator:
      return "generator";
    case Stroke::kEdge:
      return "edge";
  }
  return "section";
}

// A polyline on the surface in canonical coordinates, lying in the plane normal·P = offset.
struct Polyline {
  Stroke stroke = Stroke::kSection;
  std::vector<Vec3> points;
  Vec3 normal;
  double offset = 0;
};

struct Solid {
  surface::Kind kind = surface::Kind::Ellipsoid;
  bool real = true;    // false for the imaginary kinds with no real point
  bool point = false;  // the imaginary cone: O′ alone
  Quadric quadric;
  Frame3 frame;
  Vec3 lo, hi;  // the clipping box in canonical coordinates
  double a = 0, b = 0, c = 0, p = 0, q = 0;
  double extent = 1;  // a length that sizes the axes: the box's largest half-side
};

Solid MakeSolid(const surface::Solution& solution);

// The unit circle at n equal steps (n a multiple of 4, 4·2^k), the first point (1, 0).
std::vector<std::array<double, 2>> UnitCircle(int n);

// The sections, the generators or plane edges, and for the ellipsoid its outline seen along
// `view` (a canonical direction).
std::vector<Polyline> SolidLines(const Solid& solid, Vec3 view);

}  // namespace conic::figure3d
