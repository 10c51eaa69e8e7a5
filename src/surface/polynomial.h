// The polynomials in x, y and z that a surface's equation text expands to, for the parser of
// solve/equation_grammar.h: the ten terms of degree two at most as fixed coefficients, those of
// higher degree (which must cancel by the end of the line) in a list beside them, under the
// limits of solve/expansion.h on numbers, degree, work and memory.
#pragma once

#include <array>

#include "solve/equation_grammar.h"
#include "solve/expansion.h"

namespace conic::surface {

using solve::expansion::Work;
using Rational = exact::Rational;

// The monomials x^i y^j z^k by degree, then by j + k, then by k: 1, x, y, z, x², xy, xz, y², yz,
// z², x³, ...
enum Monomial { kOne, kX, kY, kZ, kXX, kXY, kXZ, kYY, kYZ, kZZ, kMonomials };
constexpr int MonomialIndex(int px, int py, int pz) {
  const int d = px + py + pz, s = py + pz;
  return d * (d + 1) * (d + 2) / 6 + s * (s + 1) / 2 + pz;
}

struct Poly {
  std::array<Rational, kMonomials> c{};
  solve::expansion::Vector<solve::expansion::HighTerm> high;  // by index

  int Degree() const;  // -1 for 0
};

// The grammar's algebra of these polynomials.
struct Algebra {
  using Poly = surface::Poly;
  static Poly Constant(const Rational& r);
  static Poly Variable(solve::grammar::Tok t);
  static const Rational& ConstantTerm(const Poly& p) { return p.c[kOne]; }
  static void AddTo(Poly& r, const Poly& b, int sign, Work& work);
  static Poly Scale(Poly p, const Rational& k, Work& work);
  static Poly Multiply(Poly a, Poly b, Work& work);
  static void Negate(Poly& p);
};

}  // namespace conic::surface
