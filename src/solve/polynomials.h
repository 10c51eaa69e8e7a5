// The members of expansion::Polynomials, for the file that instantiates them for one numbering of
// monomials: solve/expansion.cpp for x and y, surface/polynomial.cpp for x, y and z. Each defines
// its numbering's Degree and Product beside the instantiation, so that the products inline them.
#pragma once

#include <string>
#include <utility>

#include "solve/expansion.h"

namespace conic::solve::expansion {

template <class Numbering>
int Polynomials<Numbering>::Poly::Degree() const {
  if (!high.empty()) return Numbering::Degree(high.back().index);
  int d = -1;
  for (int m = 0; m < Numbering::kFixed; ++m)
    if (!c[m].IsZero() && Numbering::Degree(m) > d) d = Numbering::Degree(m);
  return d;
}

template <class Numbering>
auto Polynomials<Numbering>::Constant(const Rational& r) -> Poly {
  Poly p;
  p.c[0] = r;
  return p;
}

template <class Numbering>
void Polynomials<Numbering>::AddTo(Poly& r, const Poly& b, int sign, Work& work) {
  for (int m = 0; m < Numbering::kFixed; ++m) {
    if (b.c[m].IsZero()) continue;
    if (r.c[m].IsZero()) {
      r.c[m] = sign > 0 ? b.c[m] : -b.c[m];
    } else if (sign > 0) {
      r.c[m] += b.c[m];
    } else {
      r.c[m] -= b.c[m];
    }
    CheckNumberSize(r.c[m]);
  }
  if (!b.high.empty()) AddHighTerms(r.high, b.high, sign, work);
}

template <class Numbering>
auto Polynomials<Numbering>::Scale(Poly p, const Rational& k, Work& work) -> Poly {
  if (k == 1) return p;
  if (k.IsZero()) return Poly{};
  for (Rational& c : p.c) {
    if (c.IsZero()) continue;
    c *= k;
    CheckNumberSize(c);
  }
  ScaleHighTerms(p.high, k, work);
  return p;
}

template <class Numbering>
auto Polynomials<Numbering>::MultiplyTerms(const Poly& a, const Poly& b, int degree, Work& work)
    -> Poly {
  struct Term {
    int index;
    const Rational* c;
  };
  const auto terms = [](const Poly& p) {
    Vector<Term> t;
    for (int m = 0; m < Numbering::kFixed; ++m)
      if (!p.c[m].IsZero()) t.push_back({m, &p.c[m]});
    for (const HighTerm& h : p.high) t.push_back({h.index, &h.c});
    return t;
  };
  const Vector<Term> ta = terms(a), tb = terms(b);
  work.Spend(ta.size() * tb.size());
  // Of degree three or more, the product has more monomials than the fixed ones.
  Vector<Rational> sum(static_cast<std::size_t>(Numbering::Count(degree)));
  for (const Term& i : ta) {
    for (const Term& j : tb) {
      Rational& s = sum[static_cast<std::size_t>(Numbering::Product(i.index, j.index))];
      s += *i.c * *j.c;
      CheckNumberSize(s);
    }
  }
  Poly r;
  for (int m = 0; m < Numbering::kFixed; ++m) r.c[m] = std::move(sum[static_cast<std::size_t>(m)]);
  for (std::size_t m = Numbering::kFixed; m < sum.size(); ++m)
    if (!sum[m].IsZero()) r.high.push_back({static_cast<int>(m), std::move(sum[m])});
  return r;
}

template <class Numbering>
auto Polynomials<Numbering>::Multiply(Poly a, Poly b, Work& work) -> Poly {
  // Over the rationals the top-degree parts of two nonzero polynomials never cancel.
  const int da = a.Degree(), db = b.Degree();
  if (da > 0 && db > 0 && da + db > kMaxDegree)
    Fail("solve.error.degree", {std::to_string(da + db)});
  // A number times a polynomial, the common case (4xy, 32x), needs no search for monomials.
  if (da <= 0) return Scale(std::move(b), a.c[0], work);
  if (db <= 0) return Scale(std::move(a), b.c[0], work);
  if (da + db > 2) return MultiplyTerms(a, b, da + db, work);
  Poly r;
  for (int i = 0; i < Numbering::kFixed; ++i) {
    if (a.c[i].IsZero()) continue;
    for (int j = 0; j < Numbering::kFixed; ++j) {
      if (b.c[j].IsZero()) continue;
      Rational& t = r.c[Numbering::Product(i, j)];
      t += a.c[i] * b.c[j];
      CheckNumberSize(t);
    }
  }
  return r;
}

template <class Numbering>
void Polynomials<Numbering>::Negate(Poly& p) {
  for (Rational& r : p.c) r = -r;
  for (HighTerm& t : p.high) t.c = -t.c;
}

}  // namespace conic::solve::expansion
