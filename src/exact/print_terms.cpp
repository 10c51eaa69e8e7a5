#include "exact/print_terms.h"

#include <algorithm>
#include <cstdint>

namespace conic::exact {

namespace {

// Decimal digits; the common small numbers skip Boost's general conversion.
std::string Digits(const Integer& n) {
  if (n >= INT64_MIN && n <= INT64_MAX) return std::to_string(static_cast<int64_t>(n));
  return n.str();
}

const char* Minus(Syntax syntax) { return syntax == Syntax::Text ? "\u2212" : "-"; }

std::string TermBody(const Integer& magnitude, const std::string& radical, Syntax syntax) {
  if (radical.empty()) return Digits(magnitude);
  if (magnitude == 1) return radical;
  return Digits(magnitude) + (syntax == Syntax::Json ? "*" : "") + radical;
}

}  // namespace

std::string RadicalOf(const Integer& k, Syntax syntax) {
  return RadicalOf(Digits(k), false, syntax);
}

std::string RadicalOf(const std::string& inner, bool compound, Syntax syntax) {
  switch (syntax) {
    case Syntax::Text:
      return compound ? "\u221a(" + inner + ")" : "\u221a" + inner;
    case Syntax::Latex:
      return "\\sqrt{" + inner + "}";
    case Syntax::Json:
      return "sqrt(" + inner + ")";
  }
  return inner;
}

namespace {

// The terms and the denominator divided by their common factor: (3√2)/6 is √2/2.
void Reduce(std::vector<Term>& terms, Integer& denominator) {
  Integer common = denominator;
  for (const Term& t : terms) common = Gcd(common, t.coef);
  if (common < 0) common = -common;
  if (common <= 1) return;
  for (Term& t : terms) t.coef = Quotient(t.coef, common);
  denominator = Quotient(denominator, common);
}

}  // namespace

std::string PrintTerms(const std::vector<Term>& given, const Integer& given_denominator,
                       Syntax syntax) {
  if (given.empty()) return "0";
  std::vector<Term> terms = given;
  Integer denominator = given_denominator;
  Reduce(terms, denominator);
  // A positive term leads where there is one: √5 − 2, not −2 + √5.
  for (size_t i = 0; i < terms.size(); ++i) {
    if (terms[i].coef > 0) {
      std::rotate(terms.begin(), terms.begin() + i, terms.begin() + i + 1);
      break;
    }
  }
  std::string sum;
  for (size_t i = 0; i < terms.size(); ++i) {
    const bool negative = terms[i].coef < 0;
    const Integer magnitude = negative ? Integer(-terms[i].coef) : terms[i].coef;
    if (i == 0) {
      if (negative) sum += Minus(syntax);
    } else {
      sum += negative ? std::string(" ") + Minus(syntax) + " " : std::string(" + ");
    }
    sum += TermBody(magnitude, terms[i].radical, syntax);
  }
  if (denominator == 1) return sum;
  const std::string den = Digits(denominator);
  if (terms.size() == 1) {
    // A single term keeps its sign in front of the fraction: -3√5/2, -\frac{3\sqrt{5}}{2}.
    const bool negative = terms[0].coef < 0;
    const Integer magnitude = negative ? Integer(-terms[0].coef) : terms[0].coef;
    const std::string body = TermBody(magnitude, terms[0].radical, syntax);
    const std::string sign = negative ? Minus(syntax) : "";
    if (syntax == Syntax::Latex) return sign + "\\frac{" + body + "}{" + den + "}";
    return sign + body + "/" + den;
  }
  if (syntax == Syntax::Latex) return "\\frac{" + sum + "}{" + den + "}";
  return "(" + sum + ")/" + den;
}

bool IsOneFactor(const std::vector<Term>& given, const Integer& given_denominator) {
  std::vector<Term> terms = given;
  Integer denominator = given_denominator;
  Reduce(terms, denominator);
  return terms.empty() || (terms.size() == 1 && terms[0].coef > 0 && denominator == 1);
}

std::string Grouped(const std::string& printed, bool one_factor) {
  return one_factor ? printed : "(" + printed + ")";
}

}  // namespace conic::exact
