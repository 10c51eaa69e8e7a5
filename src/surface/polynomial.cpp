#include "surface/polynomial.h"

#include <cstdint>
#include <utility>

namespace conic::surface {
namespace {

using solve::expansion::CheckNumberSize;
using solve::expansion::Fail;
using solve::expansion::HighTerm;
using solve::expansion::kMaxDegree;
using solve::expansion::Vector;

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
int DegreeOf(int index) { return kPowers[index].x + kPowers[index].y + kPowers[index].z; }
int ProductIndex(int i, int j) {
  return MonomialIndex(kPowers[i].x + kPowers[j].x, kPowers[i].y + kPowers[j].y,
                       kPowers[i].z + kPowers[j].z);
}

// The product term by term, for factors whose product has terms of degree three or more.
Poly MultiplyTerms(const Poly& a, const Poly& b, int degree, Work& work) {
  struct Term {
    int index;
    const Rational* c;
  };
  const auto terms = [](const Poly& p) {
    Vector<Term> t;
    for (int m = 0; m < kMonomials; ++m)
      if (!p.c[m].IsZero()) t.push_back({m, &p.c[m]});
    for (const HighTerm& h : p.high) t.push_back({h.index, &h.c});
    return t;
  };
  const Vector<Term> ta = terms(a), tb = terms(b);
  work.Spend(ta.size() * tb.size());
  Vector<Rational> sum(static_cast<std::size_t>(MonomialIndex(0, 0, degree) + 1));
  for (const Term& i : ta) {
    for (const Term& j : tb) {
      Rational& s = sum[static_cast<std::size_t>(ProductIndex(i.index, j.index))];
      s += *i.c * *j.c;
      CheckNumberSize(s);
    }
  }
  Poly r;
  for (int m = 0; m < kMonomials; ++m) r.c[m] = std::move(sum[static_cast<std::size_t>(m)]);
  for (std::size_t m = kMonomials; m < sum.size(); ++m)
    if (!sum[m].IsZero()) r.high.push_back({static_cast<int>(m), std::move(sum[m])});
  return r;
}

}  // namespace

int Poly::Degree() const {
  if (!high.empty()) return DegreeOf(high.back().index);
  int d = -1;
  for (int m = 0; m < kMonomials; ++m)
    if (!c[m].IsZero() && DegreeOf(m) > d) d = DegreeOf(m);
  return d;
}

Poly Algebra::Constant(const Rational& r) {
  Poly p;
  p.c[kOne] = r;
  return p;
}

Poly Algebra::Variable(solve::grammar::Tok t) {
  using solve::grammar::Tok;
  Poly p;
  p.c[t == Tok::kX ? kX : t == Tok::kY ? kY : kZ] = 1;
  return p;
}

void Algebra::AddTo(Poly& r, const Poly& b, int sign, Work& work) {
  for (int m = 0; m < kMonomials; ++m) {
    if (b.c[m].IsZero()) continue;
    r.c[m] = sign > 0 ? r.c[m] + b.c[m] : r.c[m] - b.c[m];
    CheckNumberSize(r.c[m]);
  }
  if (!b.high.empty()) solve::expansion::AddHighTerms(r.high, b.high, sign, work);
}

Poly Algebra::Scale(Poly p, const Rational& k, Work& work) {
  if (k == 1) return p;
  if (k.IsZero()) return Poly{};
  for (Rational& c : p.c) {
    if (c.IsZero()) continue;
    c *= k;
    CheckNumberSize(c);
  }
  solve::expansion::ScaleHighTerms(p.high, k, work);
  return p;
}

Poly Algebra::Multiply(Poly a, Poly b, Work& work) {
  const int da = a.Degree(), db = b.Degree();
  if (da > 0 && db > 0 && da + db > kMaxDegree)
    Fail("solve.error.degree", {std::to_string(da + db)});
  if (da <= 0) return Scale(std::move(b), a.c[kOne], work);
  if (db <= 0) return Scale(std::move(a), b.c[kOne], work);
  if (da + db > 2) return MultiplyTerms(a, b, da + db, work);
  Poly r;
  for (int i = 0; i < kMonomials; ++i) {
    if (a.c[i].IsZero()) continue;
    for (int j = 0; j < kMonomials; ++j) {
      if (b.c[j].IsZero()) continue;
      Rational& t = r.c[ProductIndex(i, j)];
      t += a.c[i] * b.c[j];
      CheckNumberSize(t);
    }
  }
  return r;
}

void Algebra::Negate(Poly& p) {
  for (Rational& r : p.c) r = -r;
  for (HighTerm& t : p.high) t.c = -t.c;
}

}  // namespace conic::surface
