/*
 * Numbers the products of monomials in x, y and z: a compile-time table turns an index back into
 * its exponents, Product adds two rows and MonomialIndex numbers the sum.
 */
#include "surface/polynomial.h"

#include <cstdint>

#include "solve/polynomials.h"

namespace conic::surface {
namespace {

using solve::expansion::kMaxDegree;

constexpr int kAllMonomials = MonomialIndex(0, 0, kMaxDegree) + 1;
struct Powers {
  uint8_t x, y, z;
};
constexpr std::array<Powers, kAllMonomials> kPowers = [] {
  std::array<Powers, kAllMonomials> powers{};
  for (int d = 0; d <= kMaxDegree; ++d)
    for (int s = 0; s <= d; ++s)
      for (int pz = 0; pz <= s; ++pz)
        powers[MonomialIndex(d - s, s - pz, pz)] = {
            static_cast<uint8_t>(d - s), static_cast<uint8_t>(s - pz), static_cast<uint8_t>(pz)};
  return powers;
}();

}  // namespace

int SpaceMonomials::Degree(int m) { return kPowers[m].x + kPowers[m].y + kPowers[m].z; }

// x times y: (1,0,0) + (0,1,0) = (1,1,0), so d = 2, s = 1 and the index is 4 + 1 + 0 = 5, kXY.
int SpaceMonomials::Product(int i, int j) {
  return MonomialIndex(kPowers[i].x + kPowers[j].x, kPowers[i].y + kPowers[j].y,
                       kPowers[i].z + kPowers[j].z);
}

Poly Algebra::Variable(solve::grammar::Tok t) {
  using solve::grammar::Tok;
  Poly p;
  p.c[t == Tok::kX ? kX : t == Tok::kY ? kY : kZ] = 1;
  return p;
}

}  // namespace conic::surface

// The header's extern template suppresses implicit instantiation, so the link needs this one.
template struct conic::solve::expansion::Polynomials<conic::surface::SpaceMonomials>;
