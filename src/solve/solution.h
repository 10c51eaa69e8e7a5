// The exact textbook solution of Ax^2 + 2Bxy + Cy^2 + 2Dx + 2Ey + F = 0: invariants, kind,
// rotation, translation, canonical equation and every property of the curve in the canonical
// frame (X, Y) and in the entered one (x, y). Everything is exact; printers, the figure and the
// problem generator read this record and compute nothing of their own.
//
// Frames: the rotated frame (x', y') has the basis e1 = (cos φ, sin φ), e2 = (-sin φ, cos φ); the
// canonical frame (X, Y) is the rotated one moved to O′:
//   x = x0 + X cos φ - Y sin φ,   y = y0 + X sin φ + Y cos φ      (O′ = (x0, y0)).
// Lines are a·x + b·y + c = 0, as [a, b, c]; points are (x, y).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "exact/root.h"
#include "solve/coefficients.h"

namespace conic::solve {

using exact::Integer;
using exact::Rational;
using exact::Root;
using exact::Surd;
using exact::Syntax;

enum class Kind : uint8_t {
  Ellipse,  // a circle too (Solution::is_circle)
  ImaginaryEllipse,
  Point,  // a pair of imaginary lines meeting at a real point
  Hyperbola,
  IntersectingLines,
  Parabola,
  ParallelLines,
  CoincidentLines,
  ImaginaryParallelLines,
};

struct Point {
  Root x, y;
};

struct Line {
  Root a, b, c;  // a·x + b·y + c = 0; all-rational lines are scaled to coprime integers, a > 0
                 // (or a = 0, b > 0)
};

// One element in both frames: `canonical` in (X, Y), `original` in (x, y).
template <class T>
struct InBoth {
  T canonical;
  T original;
};

// a·x^2 + 2b·xy + c·y^2 + 2d·x + 2e·y + f = 0 (half coefficients, as entered).
struct RotatedEquation {
  Root A, B, C, D, E, F;
};

struct Solution {
  Coefficients coefficients;  // as given

  // Step 1: the matrices and the invariants.
  std::array<std::array<Rational, 2>, 2> matrix;    // [[A, B], [B, C]]
  std::array<std::array<Rational, 3>, 3> extended;  // [[A, B, D], [B, C, E], [D, E, F]]
  Rational I1;                                      // A + C
  Rational I2;                                      // AC - B^2
  Rational I3;                                      // det(extended)
  Rational K1;            // (AF - D^2) + (CF - E^2); decides the kind when I2 = I3 = 0
  Rational discriminant;  // (A - C)^2 + 4B^2 = I1^2 - 4 I2, under the root of the eigenvalues

  // Step 2: the kind. The signs the reasoning reads: I2 > 0 elliptic, < 0 hyperbolic, = 0
  // parabolic; then I1·I3 (elliptic), I3 (hyperbolic, parabolic), K1 (I2 = I3 = 0).
  Kind kind = Kind::Ellipse;
  bool is_circle = false;  // an ellipse with A = C and B = 0
  int sign_I2 = 0;
  int sign_I3 = 0;
  int sign_I1I3 = 0;
  int sign_K1 = 0;

  // Step 3: λ^2 - I1 λ + I2 = 0 with roots (I1 ± √discriminant)/2, lambda1 >= lambda2; the
  // coefficients of X^2 and Y^2 after the rotation are lambda_X and lambda_Y (one of them 0 for
  // the parabolic kinds, then lambda_X = 0).
  Surd lambda1, lambda2;
  Surd lambda_X, lambda_Y;

  // Step 4: the rotation from the x axis to the canonical X axis. cos φ > 0 (or φ = 90°) for all
  // kinds but the parabola, whose X axis points to where it opens.
  bool rotated = false;         // false when φ = 0: X is along x, Y along y
  std::optional<Surd> tan_phi;  // unset when cos φ = 0
  Root cos_phi = 1, sin_phi = 0;
  Point e1, e2;                    // the new basis vectors, (cos φ, sin φ) and (-sin φ, cos φ)
  RotatedEquation after_rotation;  // the equation in (x', y'); its B is 0

  // Step 5: completing the squares. O′ in the original frame and in the rotated one; for the
  // parallel-line kinds the point of the middle line nearest to the origin.
  Point origin;          // (x0, y0): rational
  Point origin_rotated;  // (x'0, y'0) = (x0 cos φ + y0 sin φ, -x0 sin φ + y0 cos φ)
  // The equation in (X, Y) before dividing: reduced_XX X^2 + reduced_YY Y^2 + 2 reduced_X X +
  // reduced_F = 0 (reduced_X only for the parabola, reduced_XX = lambda_X, reduced_YY = lambda_Y).
  Root reduced_XX, reduced_YY, reduced_X, reduced_F;

  // The canonical equation, in its textbook form by kind:
  //   Ellipse             X^2/a2 + Y^2/b2 = 1  (a2 >= b2)
  //   ImaginaryEllipse    X^2/a2 + Y^2/b2 = -1 (a2 >= b2)
  //   Point               X^2/a2 + Y^2/b2 = 0  (a2 >= b2)
  //   Hyperbola           X^2/a2 - Y^2/b2 = 1
  //   IntersectingLines   X^2/a2 - Y^2/b2 = 0
  //   Parabola            Y^2 = 2pX            (p > 0)
  //   ParallelLines       Y^2 = a2
  //   CoincidentLines     Y^2 = 0
  //   ImaginaryParallel   Y^2 = -a2
  // a2 and b2 are those denominators (a2 > 0, b2 > 0 where they appear, else 0).
  Surd a2, b2;
  // The entered left-hand side, with x and y replaced as above, equals
  // scale · (canonical left-hand side - canonical right-hand side).
  Rational scale;

  // Step 6: the properties (unset or empty where the kind has none).
  std::optional<InBoth<Point>> centre;  // centre of a central curve, the point of Point
  std::optional<InBoth<Point>> vertex;  // the parabola's vertex
  std::optional<Root> a, b;  // semi-axes (ellipse, hyperbola); a of the parallel lines: Y = ±a
  std::optional<Root> c;     // focal half-distance (ellipse, hyperbola)
  std::optional<Root> eccentricity;       // ellipse (0 for a circle), hyperbola, parabola (1)
  std::optional<Root> p;                  // the parabola's parameter
  std::vector<InBoth<Point>> foci;        // one for a circle and a parabola, two otherwise
  std::vector<InBoth<Point>> vertices;    // ellipse (±a,0), (0,±b); hyperbola (±a,0); parabola
  std::vector<InBoth<Line>> directrices;  // X = ±a/e (not for a circle); parabola X = -p/2
  std::vector<InBoth<Line>> asymptotes;   // hyperbola: Y = (b/a)X, then Y = -(b/a)X
  // Axes of symmetry: Y = 0 (the focal one), then X = 0; for the parabola Y = 0; for parallel
  // lines the middle line Y = 0. None for a circle, a point or the imaginary kinds.
  std::vector<InBoth<Line>> axes;
  // The real lines of a degenerate curve: intersecting (Y = (b/a)X, Y = -(b/a)X), parallel
  // (Y = a, Y = -a), coincident (Y = 0).
  std::vector<InBoth<Line>> lines;
};

// Throws std::invalid_argument when A = B = C = 0 (the equation is not of second order).
Solution Solve(const Coefficients& coefficients);

}  // namespace conic::solve
