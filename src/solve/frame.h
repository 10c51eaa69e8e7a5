// The canonical frame drawn in the entered one: lines and points given in (X, Y) written in
// (x, y), without nesting two radicals where a product would. Solution.h states the frames; the
// central and the parabolic solvers share these. Internal to src/solve.
#pragma once

#include <array>
#include <vector>

#include "solve/solution.h"

namespace conic::solve {

// Rational lines become coprime integers with a positive leading coefficient; the others keep
// their coefficients.
Line MakeLine(Root a, Root b, Root c);

// √(x·y) with x, y >= 0. For rationals the square factors come out of each factor apart, so
// they come out completely whenever each has 64-bit parts, however large the product.
Root SqrtOfProduct(const Surd& x, const Surd& y);

// e1 = (cos φ, sin φ), e2 = (−sin φ, cos φ) and the equation after the rotation, from cos φ,
// sin φ, tan φ and the eigenvalues.
void SetBasis(Solution& s);

// cos²φ and sin²φ, which every point and line off O′ needs.
struct SquaredBasis {
  Surd cos2, sin2;
};

SquaredBasis SquaresOf(const Solution& s);

// √(len2·cos²φ) and √(len2·sin²φ), the magnitudes of √len2·cos φ and √len2·sin φ, each as one
// radical where forming the products would nest two; 0 where the factor is 0. The foci and the
// directrices share those of c².
struct Along {
  Root cos, sin;
};

Along AlongOf(const Solution& s, const SquaredBasis& sq, const Surd& len2);

// The points O′ + √len2·e and O′ − √len2·e for e = e1 (along X) or e2 (along Y), in both
// frames, appended to `points`: `length` is √len2 and `along` its components. The pair shares
// its square roots, so they are worked out once.
enum class Axis { X, Y };

void AddPointPair(std::vector<InBoth<Point>>& points, const Solution& s, const Root& length,
                  const Along& along, Axis axis);

// The line X = k (k a root) in the original frame: (x - x0) cos φ + (y - y0) sin φ = k, divided by
// cos φ (or by sin φ = 1 when cos φ = 0) so that no product of two radicals appears.
Line LineXEquals(const Solution& s, const Root& k);

// The line Y = 0 in the original frame: -(x - x0) sin φ + (y - y0) cos φ = 0, likewise divided.
Line LineYZero(const Solution& s);

// The axes of symmetry Y = 0 and X = 0 of a central curve, in both frames, appended to s.axes.
void AddCentralAxes(Solution& s);

// The directrices X = a²/c and X = -a²/c (a²/c = a/e) for a2 = a² in Q(√d) and c_cos =
// √(c² cos² φ), in both frames. The second is the first reflected through O′, so its roots are the
// first's negated.
std::array<InBoth<Line>, 2> Directrices(const Solution& s, const Surd& a2, const Root& c_cos);

}  // namespace conic::solve
