#include "solve/expansion.h"

#include <cstdint>
#include <utility>

namespace conic::solve::expansion {
namespace {

// Values are capped well above anything 18-digit input needs, so that a line such as
// "((10^18)^64)^64" is refused instead of growing without bound.
constexpr unsigned kMaxBits = 256;
// The work of one line is bounded so that a line of big powers ends in a message, not in a hang
// ((x + y)^64 takes 4,160 products and sums of terms, (x + y + 1)^64 over 130,000), and so is
// the memory its terms of degree above two hold at once, so that neither grows out of proportion
// to the line.
constexpr std::size_t kMaxWork = std::size_t{1} << 16;
constexpr std::size_t kMaxBytes = std::size_t{1} << 19;
thread_local std::size_t held_bytes = 0;

constexpr int kAllMonomials = MonomialIndex(0, kMaxDegree) + 1;
struct Powers {
  uint8_t x, y;
};
constexpr std::array<Powers, kAllMonomials> kPowers = [] {
  std::array<Powers, kAllMonomials> powers{};
  for (int d = 0; d <= kMaxDegree; ++d)
    for (int py = 0; py <= d; ++py)
      powers[MonomialIndex(d - py, py)] = {static_cast<uint8_t>(d - py), static_cast<uint8_t>(py)};
  return powers;
}();
int DegreeOf(int index) { return kPowers[index].x + kPowers[index].y; }

void CheckSize(const Rational& r) {
  if (r.IsZero()) return;
  const exact::Integer& n = exact::Numerator(r);
  const exact::Integer& d = exact::Denominator(r);
  if (msb(abs(n)) >= kMaxBits || msb(d) >= kMaxBits) Fail("solve.error.too_large");
}

}  // namespace

void Fail(std::string id, std::vector<std::string> args) {
  throw ParseError{lang::Message{std::move(id), std::move(args)}};
}

void CheckNumberSize(const Rational& r) { CheckSize(r); }

void* TakeMemory(std::size_t bytes) {
  if (bytes > kMaxBytes - held_bytes) Fail("solve.error.too_complex");
  void* p = std::allocator<unsigned char>().allocate(bytes);
  held_bytes += bytes;
  return p;
}

void GiveBackMemory(void* p, std::size_t bytes) {
  held_bytes -= bytes;
  std::allocator<unsigned char>().deallocate(static_cast<unsigned char*>(p), bytes);
}

int Poly::Degree() const {
  if (!high.empty()) return DegreeOf(high.back().index);
  int d = -1;
  for (int m = 0; m < kMonomials; ++m)
    if (!c[m].IsZero() && DegreeOf(m) > d) d = DegreeOf(m);
  return d;
}

void Work::Spend(std::size_t terms) {
  done_ += terms;
  if (done_ > kMaxWork) Fail("solve.error.too_complex");
}

void AddHighTerms(Vector<HighTerm>& r, const Vector<HighTerm>& b, int sign, Work& work) {
  work.Spend(r.size() + b.size());
  Vector<HighTerm> sum;
  sum.reserve(r.size() + b.size());
  auto i = r.begin();
  auto j = b.begin();
  while (i != r.end() || j != b.end()) {
    if (j == b.end() || (i != r.end() && i->index < j->index)) {
      sum.push_back(std::move(*i++));
    } else if (i == r.end() || j->index < i->index) {
      sum.push_back({j->index, sign > 0 ? j->c : -j->c});
      ++j;
    } else {
      Rational t = sign > 0 ? i->c + j->c : i->c - j->c;
      CheckSize(t);
      if (!t.IsZero()) sum.push_back({i->index, std::move(t)});
      ++i;
      ++j;
    }
  }
  r = std::move(sum);
}

void ScaleHighTerms(Vector<HighTerm>& terms, const Rational& k, Work& work) {
  work.Spend(terms.size());
  for (HighTerm& t : terms) {
    t.c *= k;
    CheckSize(t.c);
  }
}

Poly Constant(const Rational& r) {
  Poly p;
  p.c[kOne] = r;
  return p;
}

void AddTo(Poly& r, const Poly& b, int sign, Work& work) {
  for (int m = 0; m < kMonomials; ++m) {
    if (b.c[m].IsZero()) continue;
    if (r.c[m].IsZero()) {
      r.c[m] = sign > 0 ? b.c[m] : -b.c[m];
    } else if (sign > 0) {
      r.c[m] += b.c[m];
    } else {
      r.c[m] -= b.c[m];
    }
    CheckSize(r.c[m]);
  }
  if (!b.high.empty()) AddHighTerms(r.high, b.high, sign, work);
}

Poly Scale(Poly p, const Rational& k, Work& work) {
  if (k == 1) return p;
  if (k.IsZero()) return Poly{};
  for (Rational& c : p.c) {
    if (c.IsZero()) continue;
    c *= k;
    CheckSize(c);
  }
  ScaleHighTerms(p.high, k, work);
  return p;
}

namespace {

// The product term by term, for factors with terms of degree three or more or whose product has.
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
  Vector<Rational> sum(static_cast<std::size_t>(MonomialIndex(0, degree) + 1));
  for (const Term& i : ta) {
    for (const Term& j : tb) {
      Rational& s = sum[static_cast<std::size_t>(MonomialIndex(
          kPowers[i.index].x + kPowers[j.index].x, kPowers[i.index].y + kPowers[j.index].y))];
      s += *i.c * *j.c;
      CheckSize(s);
    }
  }
  Poly r;
  for (int m = 0; m < kMonomials && m < static_cast<int>(sum.size()); ++m)
    r.c[m] = std::move(sum[static_cast<std::size_t>(m)]);
  for (std::size_t m = kMonomials; m < sum.size(); ++m)
    if (!sum[m].IsZero()) r.high.push_back({static_cast<int>(m), std::move(sum[m])});
  return r;
}

}  // namespace

Poly Multiply(Poly a, Poly b, Work& work) {
  // Over the rationals the top-degree parts of two nonzero polynomials never cancel.
  const int da = a.Degree(), db = b.Degree();
  if (da > 0 && db > 0 && da + db > kMaxDegree)
    Fail("solve.error.degree", {std::to_string(da + db)});
  // A number times a polynomial, the common case (4xy, 32x), needs no search for monomials.
  if (da <= 0) return Scale(std::move(b), a.c[kOne], work);
  if (db <= 0) return Scale(std::move(a), b.c[kOne], work);
  if (da + db > 2) return MultiplyTerms(a, b, da + db, work);
  Poly r;
  for (int i = 0; i < kMonomials; ++i) {
    if (a.c[i].IsZero()) continue;
    for (int j = 0; j < kMonomials; ++j) {
      if (b.c[j].IsZero()) continue;
      const int m = MonomialIndex(kPowers[i].x + kPowers[j].x, kPowers[i].y + kPowers[j].y);
      r.c[m] += a.c[i] * b.c[j];
      CheckSize(r.c[m]);
    }
  }
  return r;
}

void Negate(Poly& p) {
  for (Rational& r : p.c) r = -r;
  for (HighTerm& t : p.high) t.c = -t.c;
}

}  // namespace conic::solve::expansion
