/*
 * Turns a list of terms over one denominator into text. AppendTerms divides the common factor out
 * of coefficients and denominator, picks the term that leads, then writes signs itself and leaves
 * each unsigned magnitude with its radical to AppendTermBody. PrintTerms wraps it for a fresh
 * string. IsOneFactor applies the same reduction without printing, and its answer is meant for
 * Grouped, which adds parentheses.
 */
#include "exact/print_terms.h"

#include <string_view>

#include "exact/digits.h"

namespace conic::exact {

namespace {

const char* Minus(Syntax syntax) { return syntax == Syntax::Text ? "\u2212" : "-"; }

void AppendRadical(std::string& out, const Integer& k, Syntax syntax) {
  out += syntax == Syntax::Text ? "\u221a" : syntax == Syntax::Latex ? "\\sqrt{" : "sqrt(";
  AppendDecimal(out, k);
  if (syntax != Syntax::Text) out += syntax == Syntax::Latex ? '}' : ')';
}

// |coef| and its radical: 3√5, 3*sqrt(5), √5, 3.
void AppendTermBody(std::string& out, const Integer& magnitude, const Term& term, Syntax syntax) {
  // A nonzero radicand takes precedence over the radical text; with neither, the magnitude is
  // printed even when it is 1.
  const bool integer_radical = !term.radicand.IsZero();
  if (!integer_radical && term.radical.empty()) return AppendDecimal(out, magnitude);
  if (magnitude != 1) {
    AppendDecimal(out, magnitude);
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
  // Starting from the denominator keeps the result a divisor of it: 6 with coefficients 4 and 10
  // gives 2.
  Integer common = denominator;
  for (const Term& t : terms) common = gcd(common, t.coef);
  if (common < 0) common = -common;
  // Only an all-zero input gives 0, and callers divide by the result.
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

// Only Text looks at `compound`, because the other syntaxes delimit the radicand anyway.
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
  // Over denominator 1 the common factor can only be 1, so the gcds are skipped.
  const Integer common =
      given_denominator == 1 ? Integer(1) : CommonFactor(terms, given_denominator);
  const bool reduce = common != 1;
  const auto reduced = [&](const Integer& n) { return reduce ? n / common : n; };
  const Integer denominator = reduced(given_denominator);
  // A positive term leads where there is one: √5 − 2, not −2 + √5.
  std::size_t lead = 0;
  while (lead < terms.size() && terms[lead].coef <= 0) ++lead;
  // With no positive term the first one leads and carries its minus sign.
  if (lead == terms.size()) lead = 0;

  // An estimate to limit reallocation, not a bound; the string still grows if it is short.
  std::size_t size = out.size() + 16;
  for (const Term& t : terms) size += t.radical.size() + 48;
  out.reserve(size);
  // Tests the reduced denominator, so 6√2 over 3 prints as 2√2 without a fraction.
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
    // With lead = 2 among four terms, the indices run 2, 0, 1, 3.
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
      // The sign is already written, so the body gets the absolute value.
      AppendTermBody(out, reduced(negative ? Integer(-t.coef) : t.coef), t, syntax);
    }
    if (parenthesised) out += ')';
  }
  if (denominator == 1) return;
  if (syntax == Syntax::Latex) {
    // Closes the numerator that either branch above opened.
    out += "}{";
    AppendDecimal(out, denominator);
    out += '}';
  } else {
    out += '/';
    AppendDecimal(out, denominator);
  }
}

bool IsOneFactor(const Terms& terms, const Integer& denominator) {
  if (terms.empty()) return true;
  // A negative term is refused because its leading minus would need parentheses inside a product.
  if (terms.size() != 1 || terms[0].coef <= 0) return false;
  // One positive term over a denominator that divides it.
  return CommonFactor(terms, denominator) == denominator;
}

std::string Grouped(const std::string& printed, bool one_factor) {
  return one_factor ? printed : "(" + printed + ")";
}

}  // namespace conic::exact
