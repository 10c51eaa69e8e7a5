/*
 * Samples a surface over a grid of rows and columns in its canonical frame, joins neighbouring
 * samples into triangles and prints the result as OBJ text. SurfaceObj drives it: it builds the
 * solid, lets SurfaceMesh choose a parametrisation for the kind, adds the figure's lines and has
 * Mesh write everything. Points stay canonical until Mesh::Write turns them into entered
 * coordinates. Faces and lines refer to vertices by the number Vertex returned, so vertices are
 * only ever appended.
 */
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "figure/svg_writer.h"
#include "figure3d/figure3d.h"
#include "figure3d/projection.h"
#include "figure3d/solid.h"
#include "surface/print.h"

namespace conic::figure3d {
namespace {

using surface::Kind;

constexpr int kAround = 64;  // vertices around a closed section
constexpr int kAlong = 24;   // rows along an open direction

class Mesh {
 public:
  using At = std::function<Vec3(int row, int column)>;

  // A grid of (rows + 1) × columns vertices, the last column joined to the first when `wrap`
  // (else columns + 1 of them); a row at a pole (`pole_first`, `pole_last`) is one vertex, so
  // that no triangle there has no area.
  void Grid(int rows, int columns, bool wrap, const At& at, bool pole_first = false,
            bool pole_last = false) {
    const int width = wrap ? columns : columns + 1;
    std::vector<std::vector<int>> index(rows + 1, std::vector<int>(width));
    for (int i = 0; i <= rows; ++i) {
      const bool pole = (i == 0 && pole_first) || (i == rows && pole_last);
      // A pole row calls `at` for column 0 alone and repeats that number across the row, so `at`
      // must give the pole itself there.
      for (int j = 0; j < width; ++j) index[i][j] = pole && j > 0 ? index[i][0] : Vertex(at(i, j));
    }
    for (int i = 0; i < rows; ++i)
      for (int j = 0; j < columns; ++j) {
        // With 64 wrapped columns, j = 63 gives j1 = 0: the seam reuses the first column's
        // vertices and leaves no gap.
        const int j1 = wrap ? (j + 1) % columns : j + 1;
        // Each cell is cut along one diagonal. Beside a pole two corners share a number, and
        // Triangle drops the half that uses both: the second half at the first pole, the first
        // half at the last.
        Triangle(index[i][j], index[i + 1][j], index[i + 1][j1]);
        Triangle(index[i][j], index[i + 1][j1], index[i][j1]);
      }
  }

  // The number returned is one more than the position in vertices_, so it is no index into that
  // vector; reordering the vertices would break faces and lines already stored.
  int Vertex(Vec3 canonical_point) {
    vertices_.push_back(canonical_point);
    return static_cast<int>(vertices_.size());  // OBJ counts from 1
  }

  void Triangle(int a, int b, int c) {
    // Compares vertex numbers, not positions, so two vertices stored at the same place still count
    // as different.
    if (a != b && b != c && a != c) faces_.push_back({a, b, c});
  }

  void Polyline(const std::vector<Vec3>& points) {
    std::vector<int> line;
    for (const Vec3& p : points) line.push_back(Vertex(p));
    lines_.push_back(std::move(line));
  }

  std::string Write(const Frame3& frame, std::string header) const {
    std::string out = std::move(header);
    for (const Vec3& v : vertices_) {
      const Vec3 w = frame.ToWorld(v);
      out += "v " + figure::FormatSignificant(w.x, 15) + " " + figure::FormatSignificant(w.y, 15) +
             " " + figure::FormatSignificant(w.z, 15) + "\n";
    }
    for (const auto& f : faces_)
      out += "f " + std::to_string(f[0]) + " " + std::to_string(f[1]) + " " + std::to_string(f[2]) +
             "\n";
    for (const auto& line : lines_) {
      out += line.size() == 1 ? "p" : "l";
      for (const int i : line) out += " " + std::to_string(i);
      out += "\n";
    }
    return out;
  }

 private:
  std::vector<Vec3> vertices_;
  std::vector<std::array<int, 3>> faces_;
  std::vector<std::vector<int>> lines_;
};

double Lerp(double from, double to, int i, int n) { return from + (to - from) * i / n; }

void SurfaceMesh(const Solid& s, Mesh& mesh) {
  const auto circle = UnitCircle(kAround);
  const double a = s.a, b = s.b, c = s.c, p = s.p, q = s.q;
  const auto around = [&](double ra, double rb, double z, int j) {
    return Vec3{ra * circle[j][0], rb * circle[j][1], z};
  };
  switch (s.kind) {
    case Kind::Ellipsoid: {
      const auto meridian = UnitCircle(32);  // rows 0..16 run from pole to pole
      mesh.Grid(
          16, kAround, true,
          [&](int i, int j) {
            // An exact 0 puts both poles on the axis, whatever rounding the table's half-turn
            // entry carries.
            const double sin = i == 0 || i == 16 ? 0 : meridian[i][1];
            return around(a * sin, b * sin, c * meridian[i][0], j);
          },
          true, true);
      break;
    }
    case Kind::HyperboloidOneSheet:
      mesh.Grid(kAlong, kAround, true, [&](int i, int j) {
        // r² − t² = 1 keeps the point on the surface. Row 12 has t = 0, the waist; the end rows
        // reach r = √3.25 ≈ 1.803 at z = ±1.5c.
        const double t = Lerp(-1.5, 1.5, i, kAlong), r = std::sqrt(1 + t * t);
        return around(a * r, b * r, c * t, j);
      });
      break;
    case Kind::HyperboloidTwoSheets:
    case Kind::Cone:
    case Kind::EllipticParaboloid:
      for (const double side :
           s.kind == Kind::EllipticParaboloid ? std::vector{1.0} : std::vector{1.0, -1.0}) {
        // Row 0 has t = 0 and shrinks to one point, hence the pole. Each side makes its own, so a
        // cone's apex is stored twice.
        mesh.Grid(
            kAlong, kAround, true,
            [&](int i, int j) {
              if (s.kind == Kind::HyperboloidTwoSheets) {
                // z²/c² − t² = 1, so the rows run from the sheet's vertex at |z| = c out to t =
                // √3, where |z| = 2c.
                const double t = Lerp(0, std::sqrt(3.0), i, kAlong);
                return around(a * t, b * t, side * c * std::sqrt(1 + t * t), j);
              }
              if (s.kind == Kind::Cone) {
                const double t = Lerp(0, 1.5, i, kAlong);
                return around(a * t, b * t, side * c * t, j);
              }
              // X = √p·t·cos, Y = √q·t·sin: X²/p + Y²/q = t² = 2Z.
              const double t = Lerp(0, std::sqrt(2 * s.hi.z), i, kAlong);
              return around(std::sqrt(p) * t, std::sqrt(q) * t, t * t / 2, j);
            },
            true);
      }
      break;
    case Kind::HyperbolicParaboloid:
      mesh.Grid(kAlong, kAlong, false, [&](int i, int j) {
        // Only x and y are taken from the box; z follows from the equation.
        const double x = Lerp(s.lo.x, s.hi.x, j, kAlong), y = Lerp(s.lo.y, s.hi.y, i, kAlong);
        return Vec3{x, y, x * x / (2 * p) - y * y / (2 * q)};
      });
      break;
    case Kind::EllipticCylinder:
      mesh.Grid(kAlong, kAround, true,
                [&](int i, int j) { return around(a, b, Lerp(s.lo.z, s.hi.z, i, kAlong), j); });
      break;
    case Kind::HyperbolicCylinder:
      for (const double side : {1.0, -1.0})
        mesh.Grid(kAlong, kAlong, false, [&](int i, int j) {
          const double t = Lerp(-1.5, 1.5, j, kAlong);
          return Vec3{side * a * std::sqrt(1 + t * t), b * t, Lerp(s.lo.z, s.hi.z, i, kAlong)};
        });
      break;
    case Kind::ParabolicCylinder:
      mesh.Grid(kAlong, kAlong, false, [&](int i, int j) {
        // y is the parameter because each y has one x, while an x on the open side has two values
        // of y.
        const double t = Lerp(s.lo.y, s.hi.y, j, kAlong);
        return Vec3{t * t / (2 * p), t, Lerp(s.lo.z, s.hi.z, i, kAlong)};
      });
      break;
    case Kind::IntersectingPlanes:
      for (const double side : {1.0, -1.0})
        mesh.Grid(kAlong, kAlong, false, [&](int i, int j) {
          const double x = Lerp(s.lo.x, s.hi.x, j, kAlong);
          // Here a is an inverse slope, not a semi-axis: a = 2 gives the planes y = x/2 and y =
          // −x/2.
          return Vec3{x, side * x / a, Lerp(s.lo.z, s.hi.z, i, kAlong)};
        });
      break;
    case Kind::ParallelPlanes:
    case Kind::CoincidentPlanes:
      // Coincident planes get a single sheet at y = 0, since two would repeat every triangle.
      for (const double y : s.kind == Kind::ParallelPlanes ? std::vector{-a, a} : std::vector{0.0})
        mesh.Grid(kAlong, kAlong, false, [&](int i, int j) {
          return Vec3{Lerp(s.lo.x, s.hi.x, j, kAlong), y, Lerp(s.lo.z, s.hi.z, i, kAlong)};
        });
      break;
    case Kind::ImaginaryCone:
      mesh.Polyline({{0, 0, 0}});
      break;
    case Kind::ImaginaryIntersectingPlanes:
    case Kind::ImaginaryEllipsoid:
    case Kind::ImaginaryEllipticCylinder:
    case Kind::ImaginaryParallelPlanes:
      break;  // the line comes with the sections; the imaginary kinds have no real point
  }
}

}  // namespace

std::string SurfaceObj(const surface::Solution& solution) {
  const Solid s = MakeSolid(solution);
  std::string header = std::string("# ") + surface::JsonName(s.kind) + ": " +
                       surface::CanonicalEquation(solution, exact::Syntax::Json) + "\n";
  if (!s.real) return header + "# no real points\n";
  Mesh mesh;
  SurfaceMesh(s, mesh);
  // The projection is in entered coordinates, so its direction is turned into the frame the solid
  // is described in.
  const Vec3 view = s.frame.DirectionToCanonical(ProjectionFor(s).toward_viewer);
  for (const Polyline& line : SolidLines(s, view)) mesh.Polyline(line.points);
  return mesh.Write(s.frame, std::move(header));
}

}  // namespace conic::figure3d
