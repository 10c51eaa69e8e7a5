#include "exact/print_words.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <numeric>

#include "exact/digits.h"
#include "exact/one_radical.h"
#include "exact/root.h"

namespace conic::exact {

namespace {

// Bytes into a buffer that holds any value (kSmallTermsBound), so that no single write checks or
// grows anything, and every piece of text has a size the compiler knows.
class Writer {
 public:
  explicit Writer(char* at) : at_(at) {}
  char* at() const { return at_; }
  void Put(char c) { *at_++ = c; }
  template <std::size_t N>
  void Put(const char (&s)[N]) {
    std::memcpy(at_, s, N - 1);
    at_ += N - 1;
  }
  void Digits(std::uint64_t n) {
    at_ += DigitCount(n);
    WriteDigits(at_, n);
  }
  void Minus(Syntax syntax) {
    if (syntax == Syntax::Text) return Put("\u2212");
    Put('-');
  }
  void RadicalOpen(Syntax syntax) {
    if (syntax == Syntax::Text) return Put("\u221a(");
    if (syntax == Syntax::Latex) return Put("\\sqrt{");
    Put("sqrt(");
  }
  void RadicalClose(Syntax syntax) { Put(syntax == Syntax::Latex ? '}' : ')'); }

 private:
  char* at_;
};

// The longest value AppendSmallTerms writes: four terms, each a sign (" − ", 5 bytes), 20 digits,
// '*' and a radical of a nested surd (an opening of 6 bytes, two such terms of 20-digit radicands
// over a 20-digit denominator, the closing), and a fraction around them; 1024 bytes hold it.
constexpr std::size_t kSmallTermsBound = 1024;

// A nested surd's terms have integer radicands only, so the writer for those stops there.
template <bool kNested>
void WriteSmallTerms(Writer& w, const SmallTerm* terms, std::size_t count, std::int64_t denominator,
                     Syntax syntax);

template <bool kNested>
void WriteSmallSurd(Writer& w, const SmallSurd& s, Syntax syntax) {
  SmallTerm terms[2];
  std::size_t count = 0;
  if (s.a != 0) terms[count++] = {s.a, 0, nullptr};
  if (s.b != 0) terms[count++] = {s.b, s.d, nullptr};
  WriteSmallTerms<kNested>(w, terms, count, s.c, syntax);
}

template <bool kNested>
[[gnu::always_inline]] inline void WriteSmallBody(Writer& w, std::uint64_t magnitude,
                                                  const SmallTerm& term, Syntax syntax) {
  const bool nested = !kNested && term.radicand == 0 && term.nested != nullptr;
  if (term.radicand == 0 && !nested) return w.Digits(magnitude);
  if (magnitude != 1) {
    w.Digits(magnitude);
    if (syntax == Syntax::Json) w.Put('*');
  }
  if (!nested) {
    if (syntax == Syntax::Text) {
      w.Put("\u221a");
    } else if (syntax == Syntax::Latex) {
      w.Put("\\sqrt{");
    } else {
      w.Put("sqrt(");
    }
    // A normal form has no negative radicand; the general printer would show its ASCII sign.
    if (term.radicand < 0) w.Put('-');
    w.Digits(Magnitude(term.radicand));
    if (syntax != Syntax::Text) w.RadicalClose(syntax);
  } else if constexpr (!kNested) {
    w.RadicalOpen(syntax);
    WriteSmallSurd<true>(w, *term.nested, syntax);
    w.RadicalClose(syntax);
  }
}

template <bool kNested>
void WriteSmallTerms(Writer& w, const SmallTerm* terms, std::size_t count,
                     std::int64_t given_denominator, Syntax syntax) {
  assert(count <= 4 && given_denominator > 0 && "terms over a positive denominator");
  if (count == 0) return w.Put('0');
  std::uint64_t common = 1;
  if (given_denominator != 1) {
    common = static_cast<std::uint64_t>(given_denominator);
    for (std::size_t n = 0; n < count; ++n) common = Gcd64(common, Magnitude(terms[n].coef));
  }
  const std::uint64_t denominator = static_cast<std::uint64_t>(given_denominator) / common;
  // A positive term leads where there is one: √5 − 2, not −2 + √5.
  std::size_t lead = 0;
  while (lead < count && terms[lead].coef < 0) ++lead;
  if (lead == count) lead = 0;

  const bool latex_fraction = syntax == Syntax::Latex && denominator != 1;
  if (latex_fraction && count == 1 && terms[0].coef < 0) {
    // A single term keeps its sign in front of the fraction: -\frac{3\sqrt{5}}{2}.
    w.Minus(syntax);
    w.Put("\\frac{");
    WriteSmallBody<kNested>(w, Magnitude(terms[0].coef) / common, terms[0], syntax);
  } else {
    if (latex_fraction) w.Put("\\frac{");
    const bool parenthesised = syntax != Syntax::Latex && denominator != 1 && count > 1;
    if (parenthesised) w.Put('(');
    for (std::size_t n = 0; n < count; ++n) {
      // The lead first, then the others in their order.
      const SmallTerm& t = terms[n == 0 ? lead : n <= lead ? n - 1 : n];
      const bool negative = t.coef < 0;
      if (n == 0) {
        if (negative) w.Minus(syntax);
      } else if (!negative) {
        w.Put(" + ");
      } else if (syntax == Syntax::Text) {
        w.Put(" \u2212 ");
      } else {
        w.Put(" - ");
      }
      WriteSmallBody<kNested>(w, common == 1 ? Magnitude(t.coef) : Magnitude(t.coef) / common, t,
                              syntax);
    }
    if (parenthesised) w.Put(')');
  }
  if (denominator == 1) return;
  if (syntax == Syntax::Latex) {
    w.Put("}{");
    w.Digits(denominator);
    w.Put('}');
  } else {
    w.Put('/');
    w.Digits(denominator);
  }
}

bool SmallPartsOf(const Surd& s, SmallSurd* parts) {
  if (!s.num_a().IsSmall() || !s.num_b().IsSmall() || !s.den().IsSmall() || !s.d().IsSmall()) {
    return false;
  }
  *parts = {s.num_a().Small(), s.num_b().Small(), s.den().Small(), s.d().Small()};
  return true;
}

// Surd::Sign, in machine words while a^2 and b^2 d fit.
int SmallSign(const Surd& value, const SmallSurd& s) {
  const int sa = (s.a > 0) - (s.a < 0), sb = (s.b > 0) - (s.b < 0);
  if (sb == 0) return sa;
  if (sa == 0 || sa == sb) return sb;
  Words w;
  const std::int64_t a2 = w.Mul(s.a, s.a), b2d = w.Mul(w.Mul(s.b, s.b), s.d);
  if (!w.ok) return value.Sign();
  return a2 > b2d ? sa : sb;
}

// One positive term over a denominator that divides it, or none: IsOneFactor.
bool IsOneSmallFactor(const SmallTerm* terms, std::size_t count, std::int64_t denominator) {
  if (count == 0) return true;
  return count == 1 && terms[0].coef > 0 && terms[0].coef % denominator == 0;
}

}  // namespace

void AppendSmallTerms(std::string& out, const SmallTerm* terms, std::size_t count,
                      std::int64_t denominator, Syntax syntax, bool grouped) {
  char buffer[kSmallTermsBound + 2];
  Writer w(buffer);
  const bool parenthesised = grouped && !IsOneSmallFactor(terms, count, denominator);
  if (parenthesised) w.Put('(');
  WriteSmallTerms<false>(w, terms, count, denominator, syntax);
  if (parenthesised) w.Put(')');
  out.append(buffer, w.at());
}

void AppendSmallSurd(std::string& out, const SmallSurd& s, Syntax syntax, bool grouped) {
  SmallTerm terms[2];
  std::size_t count = 0;
  if (s.a != 0) terms[count++] = {s.a, 0, nullptr};
  if (s.b != 0) terms[count++] = {s.b, s.d, nullptr};
  AppendSmallTerms(out, terms, count, s.c, syntax, grouped);
}

bool AppendSmallRoot(const Root& x, std::string& out, Syntax syntax, bool grouped) {
  SmallSurd p, q, u;
  if (!SmallPartsOf(x.p(), &p) || !SmallPartsOf(x.q(), &q) || !SmallPartsOf(x.u(), &u)) {
    return false;
  }
  const bool q_zero = q.a == 0 && q.b == 0;
  const bool u_rational = u.b == 0;
  const bool one_radical = !u_rational && q.b != 0;
  SmallOneRadical single{};
  std::int64_t q_den = q.c;
  if (one_radical) {
    // Each such value is printed about once, so unlike the general path's radicals this one is
    // not kept. A zero wb would be a rational q²u, which the normal form denests: not this
    // path's case.
    if (!SmallOneRadicalOf(q, SmallSign(x.q(), q), u, &single) || single.wb == 0) return false;
    q_den = single.denominator;
  }
  Words w;
  // Most values have one denominator, or a rational part over 1.
  const std::int64_t l = p.c == q_den || q_den == 1 ? p.c
                         : p.c == 1                 ? q_den
                                                    : w.Mul(w.Div(p.c, w.Gcd(p.c, q_den)), q_den);
  const std::int64_t sp = l == p.c ? 1 : w.Div(l, p.c), sq = l == q_den ? 1 : w.Div(l, q_den);
  SmallSurd nested;  // before the terms that point to it
  SmallTerm terms[4];
  std::size_t count = 0;
  if (const std::int64_t c = w.Mul(p.a, sp); c != 0) terms[count++] = {c, 0, nullptr};
  const std::int64_t d = p.b != 0 ? p.d : q.d;
  if (p.b != 0) terms[count++] = {w.Mul(p.b, sp), d, nullptr};
  if (!q_zero) {
    SmallTerm t{0, 0, nullptr};
    if (u_rational) {
      const std::int64_t k = u.a;
      if (q.a != 0) terms[count++] = {w.Mul(q.a, sq), k, nullptr};
      if (q.b != 0) {
        // √d√k = g√m with m = dk/g^2 squarefree, g = gcd(d, k).
        const std::int64_t g = w.Gcd(d, k);
        t = {w.Mul(w.Mul(q.b, sq), g), w.Mul(w.Div(d, g), w.Div(k, g)), nullptr};
      }
    } else {
      nested = one_radical ? SmallSurd{single.wa, single.wb, 1, d} : u;
      t = {w.Mul(one_radical ? single.coef : q.a, sq), 0, &nested};
    }
    if (t.coef != 0) terms[count++] = t;
  }
  if (!w.ok || l <= 0) return false;
  AppendSmallTerms(out, terms, count, l, syntax, grouped);
  return true;
}

}  // namespace conic::exact
