#include "exact/print_words.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <numeric>

#include "exact/digits.h"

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

}  // namespace conic::exact
