// The polynomials in x, y and z that a surface's equation text expands to, for the parser of
// solve/equation_grammar.h: the ten terms of degree two at most as fixed coefficients, those of
// higher degree (which must cancel by the end of the line) in a list beside them, under the
// limits of solve/expansion.h on numbers, degree, work and memory.
#pragma once

#include <array>

#include "solve/equation_grammar.h"
#include "solve/expansion.h"

namespace conic::surface {

using Rational = exact::Rational;

// The monomials x^i y^j z^k by degree, then by j + k, then by k: 1, x, y, z, x², xy, xz, y², yz,
// z², x³, ...
enum Monomial { kOne, kX, kY, kZ, kXX, kXY, kXZ, kYY, kYZ, kZZ, kMonomials };
constexpr int MonomialIndex(int px, int py, int pz) {
  const int d = px + py + pz, s = py + pz;
  return d * (d + 1) * (d + 2) / 6 + s * (s + 1) / 2 + pz;
}

// The numbering of Monomial and MonomialIndex.
struct SpaceMonomials {
  static constexpr int kFixed = kMonomials;
  static int Degree(int m);
  static int Product(int i, int j);
  static constexpr int Count(int degree) { return MonomialIndex(0, 0, degree) + 1; }
};

// The grammar's algebra of these polynomials.
struct Algebra : solve::expansion::Polynomials<SpaceMonomials> {
  static Poly Variable(solve::grammar::Tok t);
};
using Poly = Algebra::Poly;

}  // namespace conic::surface

extern template struct conic::solve::expansion::Polynomials<conic::surface::SpaceMonomials>;
