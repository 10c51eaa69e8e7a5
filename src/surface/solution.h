// The exact textbook solution of a surface's equation (surface/coefficients.h): the matrices and
// invariants, the characteristic equation and its roots, the kind, the canonical frame (an
// orthonormal right-handed eigenbasis and the new origin O′), the canonical equation and the
// properties. The printers, and the figure and problem sets that follow the curves', read this
// record and compute nothing of their own.
//
// Frames: the canonical frame (X, Y, Z) has the origin O′ = (x0, y0, z0) and the unit vectors
// that are the columns of `rotation`:
//   (x, y, z) = O′ + rotation · (X, Y, Z).
// Planes are a·x + b·y + c·z + d = 0, as [a, b, c, d]; points are (x, y, z).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "exact/root.h"
#include "surface/coefficients.h"

namespace conic::surface {

using exact::Integer;
using exact::Root;
using exact::Surd;

enum class Kind : uint8_t {
  Ellipsoid,             // X²/a² + Y²/b² + Z²/c² = 1   (a ≥ b ≥ c)
  ImaginaryEllipsoid,    // X²/a² + Y²/b² + Z²/c² = −1  (a ≥ b ≥ c)
  ImaginaryCone,         // X²/a² + Y²/b² + Z²/c² = 0   (a ≥ b ≥ c = 1): one real point
  HyperboloidOneSheet,   // X²/a² + Y²/b² − Z²/c² = 1   (a ≥ b)
  HyperboloidTwoSheets,  // X²/a² + Y²/b² − Z²/c² = −1  (a ≥ b)
  Cone,                  // X²/a² + Y²/b² − Z²/c² = 0   (a ≥ b, c = 1)
  EllipticParaboloid,    // X²/p + Y²/q = 2Z            (p ≥ q)
  HyperbolicParaboloid,  // X²/p − Y²/q = 2Z
  EllipticCylinder,      // X²/a² + Y²/b² = 1           (a ≥ b)
  ImaginaryEllipticCylinder,    // X²/a² + Y²/b² = −1          (a ≥ b)
  HyperbolicCylinder,           // X²/a² − Y²/b² = 1
  ParabolicCylinder,            // Y² = 2pX                    (p > 0)
  IntersectingPlanes,           // X²/a² − Y²/b² = 0           (b = 1)
  ImaginaryIntersectingPlanes,  // X²/a² + Y²/b² = 0           (a ≥ b = 1): a real line, Z
  ParallelPlanes,               // Y² = a²
  ImaginaryParallelPlanes,      // Y² = −a²
  CoincidentPlanes,             // Y² = 0
};
inline constexpr int kKinds = 17;

using Point = std::array<Rational, 3>;

struct Plane {
  Root a, b, c, d;  // rational planes are scaled to coprime integers, the first nonzero > 0
};

// The three real roots of the characteristic equation when none is rational:
//   λ_k = I1/3 + 2√m·cos(θ/3 − 2πk/3),  k = 0, 1, 2,   m = (I1² − 3·I2)/9,   cos θ = cos_theta,
// exact in that form, with the decimals beside it.
struct TrigonometricRoots {
  Rational shift;  // I1/3
  Rational m;      // > 0
  Root cos_theta;  // in (−1, 1)
  std::array<double, 3> value;
};

struct Solution {
  Coefficients coefficients;  // as given

  // Step 1: the matrices and the invariants.
  std::array<std::array<Rational, 3>, 3> matrix;    // the quadratic form
  std::array<std::array<Rational, 4>, 4> extended;  // with the linear halves and a44
  Rational I1, I2, I3, I4;
  // The semi-invariants: K3 the sum of the bordered 3×3 principal minors (rows i, j, 4), K2 of
  // the bordered 2×2 ones (rows i, 4). They decide the kind when I3 = I4 = 0.
  Rational K2, K3;
  bool uses_K3 = false;  // I3 = I4 = 0
  bool uses_K2 = false;  // I3 = I4 = 0 and I2 = K3 = 0

  // Step 2: the characteristic equation λ³ − I1λ² + I2λ − I3 = 0. The signs of its roots, read
  // off its coefficients (every root is real: Descartes' count of sign changes is exact).
  int positive = 0, negative = 0, zero = 0;
  Kind kind = Kind::Ellipsoid;
  bool revolution = false;  // two of the nonzero eigenvalues equal: a surface of revolution
  bool sphere = false;      // all three equal (an ellipsoid)

  // The roots λ1 ≥ λ2 ≥ λ3: exact (over one field Q(√d)) when one of them is rational, which is
  // then `rational_root`; else `trigonometric` holds them and the frame below is approximate.
  bool exact = true;
  Rational rational_root;
  std::array<Surd, 3> lambda;
  std::optional<TrigonometricRoots> trigonometric;

  // Step 3: the canonical frame. lambda_XYZ: the coefficients of X², Y², Z² (0 on the axes of a
  // zero root); rotation: the columns are the unit vectors of X, Y and Z in (x, y, z),
  // orthonormal with determinant 1 (exact only when `exact`; rotation_value always).
  std::array<Surd, 3> lambda_XYZ;
  std::array<std::array<Root, 3>, 3> rotation;  // [row x/y/z][column X/Y/Z]
  std::array<std::array<double, 3>, 3> rotation_value;
  std::array<double, 3> lambda_XYZ_value;
  Point origin;  // O′: always rational (see frame.cpp)
  // The equation in (X, Y, Z) before dividing: Σ lambda_XYZ·X_i² + 2·linear·X_linear_axis +
  // constant = 0; linear only for the paraboloids (on Z) and the parabolic cylinder (on X).
  Root linear;
  int linear_axis = -1;
  Rational constant;

  // The canonical equation: the denominators by axis (a², b², c²; p, q for the paraboloids)
  // and the right-hand side, as the kind's comment above shows; then
  //   entered left-hand side = scale · (canonical left-hand side − right-hand side).
  std::array<Root, 3> denominators;
  Root scale;
  std::array<double, 3> denominators_value;
  double scale_value = 0;

  // Step 4: the properties, unset where the kind has none.
  std::optional<Root> a, b, c, p, q;
  std::optional<Point> centre;  // a central surface's centre; the imaginary cone's point
  std::optional<Point> vertex;  // a paraboloid's vertex
  std::optional<std::array<Root, 3>> centre_line;  // direction of the line of centres through O′
  std::optional<Plane> centre_plane;               // the plane of centres (the plane pairs)
  int revolution_axis = -1;                        // the canonical axis of revolution: 0 X, 2 Z
  std::vector<Plane> planes;                       // the real planes of a plane pair
  bool ruled = false;                              // rectilinear generators exist
};

// Throws std::invalid_argument when the quadratic part is zero.
Solution Solve(const Coefficients& coefficients);

// The kind's name in the JSON: "ellipsoid", "hyperboloid_one_sheet", ...
const char* JsonName(Kind kind);

}  // namespace conic::surface
