// How a task is made: a canonical equation in its own frame (X, Y), and the frame placed in the
// plane by a rotation and a shift. Expanding the canonical equation in x and y gives the task's
// equation, with integer coefficients that share no factor.
#pragma once

#include <array>
#include <optional>

#include "exact/number.h"
#include "exact/surd.h"
#include "generate/kind.h"
#include "solve/coefficients.h"

namespace conic::generate {

using exact::Integer;
using exact::Rational;

// cos φ = m / r and sin φ = n / r with r² = m² + n². Only r² is kept: at tg φ = 2 r = √5 is
// irrational, yet every square of X or Y carries r² alone and the linear X term g·r over r², so
// the expansion stays rational.
struct Rotation {
  long m = 1;
  long n = 0;
  long r_squared() const { return m * m + n * n; }
};

// λ1 X² + λ2 Y² + 2g X + k = 0. The frame's X axis points along (cos φ, sin φ) and its origin
// O′ = (x0, y0) is the centre (the vertex of a parabola, a point of the middle line of a pair of
// parallel lines). Only g·r is kept: with r = √5 a parabola's p = −g_r/r carries √5, as a problem
// book's answer does, while the equation in x and y stays rational.
struct Canonical {
  Rational lambda1, lambda2, g_r, k;
};

struct Construction {
  Kind kind = Kind::Ellipse;
  Rotation rotation;
  Rational x0, y0;
  Canonical canonical;
  // The textbook parameters the canonical equation was written from: a² and b² (the one square of
  // a pair of parallel lines in a_squared), or p·r of the parabola (p itself is P()).
  Rational a_squared, b_squared, p_r;

  // The parabola's p = p_r / r, irrational when r is.
  exact::Surd P() const;
};

// The equation of the construction with its terms' coefficients integer, divided by their
// greatest common divisor, and the first non-zero one positive; none when one of those whole
// coefficients is beyond ±bound. The bound is checked here, on the whole numbers, so a candidate
// that misses it never becomes a Coefficients.
std::optional<solve::Coefficients> Expand(const Construction& construction, long bound);

// The coefficients of x², xy and y² alone, made integer and divided by their common divisor: no
// centre can make those of Expand smaller, so a shape whose quadratic part is out of bounds on a
// frame needs no centre tried. `scale` takes the canonical equation to that form: the free term
// at the centre on the same scale is scale·k.
struct QuadraticPart {
  std::array<Integer, 3> form;
  Rational scale;
};
QuadraticPart QuadraticPartOf(const Construction& construction);

// The canonical equation of a kind with the given parameters (those the kind does not use are
// ignored); p_r is the parabola's p times r.
Canonical CanonicalOf(Kind kind, const Rational& a_squared, const Rational& b_squared,
                      const Rational& p_r);

}  // namespace conic::generate
