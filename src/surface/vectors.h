// Vectors of three surds of one field, with the few operations the frame is built from.
#pragma once

#include <array>

#include "exact/root.h"
#include "surface/solution.h"

namespace conic::surface {

using Vec = std::array<Surd, 3>;
using Matrix = std::array<std::array<Rational, 3>, 3>;

Surd Dot(const Vec& u, const Vec& v);
Vec Cross(const Vec& u, const Vec& v);
bool IsZero(const Vec& v);
Vec Times(const Surd& k, const Vec& v);
Vec Plus(const Vec& u, const Vec& v);
Vec Of(const Point& p);
// A rational vector as coprime integers with its first nonzero entry positive; any other as the
// same direction with its first nonzero entry 1.
Vec Simplest(const Vec& v);
// M·v.
Point Apply(const Matrix& m, const Point& v);
// The solution of m·x = rhs, for an invertible m.
Point SolveLinear(const Matrix& m, const Point& rhs);
Rational Determinant(const Matrix& m);

}  // namespace conic::surface
