#include "exact/print_terms.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <optional>
#include <string_view>

#include "exact/digits.h"

namespace conic::exact {

namespace {

// Decimal digits of n, appended; machine words skip the general conversion.
void AppendInteger(std::string& out, const Integer& n) {
  if (const std::optional<std::int64_t> small = AsInt64(n)) return AppendDigits(out, *small);
  out += n.str();
}

const char* Minus(Syntax syntax) { return syntax == Syntax::Text ? "\u2212" : "-"; }

void AppendRadical(std::string& out, const Integer& k, Syntax syntax) {
  out += syntax == Syntax::Text ? "\u221a" : syntax == Syntax::Latex ? "\\sqrt{" : "sqrt(";
  AppendInteger(out, k);
  if (syntax != Syntax::Text) out += syntax == Syntax::Latex ? '}' : ')';
}

// |coef| and its radical: 3√5, 3*sqrt(5), √5, 3.
void AppendTermBody(std::string& out, const Integer& magnitude, const Term& term, Syntax syntax) {
  const bool integer_radical = !term.radicand.is_zero();
  if (!integer_radical && term.radical.empty()) return AppendInteger(out, magnitude);
  if (magnitude != 1) {
    AppendInteger(out, magnitude);
    if (syntax == Syntax::Json) out += '*';
  }
  if (integer_radical) {
    AppendRadical(out, term.radicand, syntax);
  } else {
    out += term.radical;
  }
}

// The factor common to the denominator and every coefficient, >= 1: (3√2)/6 is √2/2.
Integer CommonFactor(const Terms& terms, const Integer& denominator) {
  if (std::optional<std::int64_t> d = AsInt64(denominator)) {
    std::uint64_t common =
        *d < 0 ? 0 - static_cast<std::uint64_t>(*d) : static_cast<std::uint64_t>(*d);
    bool small = true;
    for (const Term& t : terms) {
      const std::optional<std::int64_t> c = AsInt64(t.coef);
      if (!c) {
        small = false;
        break;
      }
      common = std::gcd(
          common, *c < 0 ? 0 - static_cast<std::uint64_t>(*c) : static_cast<std::uint64_t>(*c));
    }
    if (small) return common == 0 ? Integer(1) : Integer(common);
  }
  Integer common = denominator;
  for (const Term& t : terms) common = Gcd(common, t.coef);
  if (common < 0) common = -common;
  return common == 0 ? Integer(1) : common;
}

}  // namespace

std::string RadicalOf(const Integer& k, Syntax syntax) {
  std::string out;
  AppendRadical(out, k, syntax);
  return out;
}

const char* RadicalOpen(Syntax syntax) {
  return syntax == Syntax::Text ? "\u221a(" : syntax == Syntax::Latex ? "\\sqrt{" : "sqrt(";
}

const char* RadicalClose(Syntax syntax) { return syntax == Syntax::Latex ? "}" : ")"; }

std::string RadicalOf(const std::string& inner, bool compound, Syntax syntax) {
  std::string out;
  out.reserve(inner.size() + 8);
  switch (syntax) {
    case Syntax::Text:
      out += compound ? "\u221a(" : "\u221a";
      out += inner;
      if (compound) out += ')';
      return out;
    case Syntax::Latex:
      out += "\\sqrt{";
      out += inner;
      out += '}';
      return out;
    case Syntax::Json:
      out += "sqrt(";
      out += inner;
      out += ')';
      return out;
  }
  return inner;
}

std::string PrintTerms(const Terms& terms, const Integer& denominator, Syntax syntax) {
  std::string out;
  AppendTerms(out, terms, denominator, syntax);
  return out;
}

void AppendTerms(std::string& out, const Terms& terms, const Integer& given_denominator,
                 Syntax syntax) {
  if (terms.empty()) {
    out += '0';
    return;
  }
  const Integer common =
      given_denominator == 1 ? Integer(1) : CommonFactor(terms, given_denominator);
  const bool reduce = common != 1;
  const auto reduced = [&](const Integer& n) { return reduce ? Quotient(n, common) : n; };
  const Integer denominator = reduced(given_denominator);
  // A positive term leads where there is one: √5 − 2, not −2 + √5.
  std::size_t lead = 0;
  while (lead < terms.size() && terms[lead].coef <= 0) ++lead;
  if (lead == terms.size()) lead = 0;

  std::size_t size = out.size() + 16;
  for (const Term& t : terms) size += t.radical.size() + 48;
  out.reserve(size);
  const bool latex_fraction = syntax == Syntax::Latex && denominator != 1;
  if (latex_fraction && terms.size() == 1 && terms[0].coef < 0) {
    // A single term keeps its sign in front of the fraction: -\frac{3\sqrt{5}}{2}.
    out += Minus(syntax);
    out += "\\frac{";
    AppendTermBody(out, reduced(-terms[0].coef), terms[0], syntax);
  } else {
    if (latex_fraction) out += "\\frac{";
    const bool parenthesised = syntax != Syntax::Latex && denominator != 1 && terms.size() > 1;
    if (parenthesised) out += '(';
    for (std::size_t n = 0; n < terms.size(); ++n) {
      // The lead first, then the others in their order.
      const Term& t = terms[n == 0 ? lead : n <= lead ? n - 1 : n];
      const bool negative = t.coef < 0;
      if (n == 0) {
        if (negative) out += Minus(syntax);
      } else if (negative) {
        out += syntax == Syntax::Text ? " \u2212 " : " - ";
      } else {
        out += " + ";
      }
      AppendTermBody(out, reduced(negative ? Integer(-t.coef) : t.coef), t, syntax);
    }
    if (parenthesised) out += ')';
  }
  if (denominator == 1) return;
  if (syntax == Syntax::Latex) {
    out += "}{";
    AppendInteger(out, denominator);
    out += '}';
  } else {
    out += '/';
    AppendInteger(out, denominator);
  }
}

bool IsOneFactor(const Terms& terms, const Integer& denominator) {
  if (terms.empty()) return true;
  if (terms.size() != 1 || terms[0].coef <= 0) return false;
  // One positive term over a denominator that divides it.
  return CommonFactor(terms, denominator) == denominator;
}

std::string Grouped(const std::string& printed, bool one_factor) {
  return one_factor ? printed : "(" + printed + ")";
}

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
