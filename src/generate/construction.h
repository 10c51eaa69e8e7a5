// How a task is made: a canonical equation in its own frame (X, Y), and the frame placed in the
// plane by a rotation and a shift. Expanding the canonical equation in x and y gives the task's
// equation, with integer coefficients that share no factor.
#pragma once

#include <array>

#include "exact/number.h"
#include "generate/kind.h"
#include "generate/polynomial.h"

namespace conic::generate {

using exact::Integer;
using exact::Rational;

// cos φ = m / r and sin φ = n / r with r² = m² + n². Only r² is kept: at 45° r = √2 is irrational,
// yet every square of X or Y carries r² alone, so the expansion stays rational.
struct Rotation {
  long m = 1;
  long n = 0;
  long r_squared() const { return m * m + n * n; }
};

// λ1 X² + λ2 Y² + 2g X + k = 0. The frame's X axis points along (cos φ, sin φ) and its origin
// O′ = (x0, y0) is the centre (the vertex of a parabola, a point of the middle line of a pair of
// parallel lines).
struct Canonical {
  Rational lambda1, lambda2, g, k;
};

struct Construction {
  Kind kind = Kind::Ellipse;
  Rotation rotation;
  Rational x0, y0;
  Canonical canonical;
  // The textbook parameters the canonical equation was written from: a² and b² (the one square of
  // a pair of parallel lines in a_squared), or p of the parabola.
  Rational a_squared, b_squared, p;
};

// The equation of the construction with integer coefficients, divided by their greatest common
// divisor, and with the first non-zero coefficient positive. A linear X term needs a rational r:
// a parabola is never built on a 45° frame.
Polynomial Expand(const Construction& construction);

// The canonical equation of a kind with the given parameters (those the kind does not use are
// ignored).
Canonical CanonicalOf(Kind kind, const Rational& a_squared, const Rational& b_squared,
                      const Rational& p);

}  // namespace conic::generate
