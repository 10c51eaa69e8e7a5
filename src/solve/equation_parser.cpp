/*
 * Turns a line into coefficients or an error message. ParseEquation tries the plain reader first
 * and hands what that does not settle to ParseEquationGeneral, which picks the equation grammar or
 * the six-number form. Failures below it are thrown as ParseError and become the returned message
 * there.
 */
#include "solve/equation_parser.h"

#include <array>
#include <string>

#include "solve/equation_grammar.h"
#include "solve/expansion.h"
#include "solve/plain_equation.h"

namespace conic::solve {
namespace {

using expansion::Fail;
using expansion::ParseError;
using expansion::Poly;
using grammar::Tok;
using enum expansion::Monomial;

// The polynomials in x and y of solve/expansion.h, for the grammar's parser.
struct CurveAlgebra : expansion::Polynomials<expansion::PlaneMonomials> {
  // The lexer runs with z off here, so only kX and kY arrive.
  static Poly Variable(Tok t) {
    Poly p;
    p.c[t == Tok::kX ? kX : kY] = 1;
    return p;
  }
};

// EquationPolynomial has already refused terms above degree two, so p.c holds everything.
Coefficients FromPolynomial(const Poly& p) {
  return OfTerms(p.c[kXX], p.c[kXY], p.c[kYY], p.c[kX], p.c[kY], p.c[kOne]);
}

Coefficients SixNumbers(std::string_view s) {
  std::array<Rational, 6> numbers;
  grammar::Numbers(s, numbers.data(), numbers.size(), "solve.error.count");
  auto& [a, b, c, d, e, f] = numbers;
  return {std::move(a), std::move(b), std::move(c), std::move(d), std::move(e), std::move(f)};
}

ParsedEquation TooLong() {
  return {std::nullopt, {"solve.error.too_long", {std::to_string(kMaxLineLength)}}};
}

}  // namespace

ParsedEquation ParseEquation(std::string_view line) {
  if (line.size() > kMaxLineLength) return TooLong();
  line = grammar::WithoutByteOrderMark(line);
  // A plain line that is not of second order falls through, so that the general path words the
  // error.
  if (Coefficients plain; ReadPlainLine(line, plain) && plain.IsSecondOrder())
    return {std::move(plain), {}};
  return ParseEquationGeneral(line);
}

ParsedEquation ParseEquationGeneral(std::string_view line) {
  if (line.size() > kMaxLineLength) return TooLong();
  line = grammar::WithoutByteOrderMark(line);
  try {
    if (line.find_first_not_of(" \t\r\n") == std::string_view::npos) Fail("solve.error.empty");
    // A line such as x^2 + y^2 goes to the grammar too, and so fails for its missing = and not as
    // a bad number.
    const bool equation =
        line.find('=') != std::string_view::npos || grammar::LooksLikeEquation(line);
    Coefficients k = equation ? FromPolynomial(grammar::EquationPolynomial<CurveAlgebra>(line))
                              : SixNumbers(line);
    if (!k.IsSecondOrder()) Fail("solve.error.no_second_order");
    return {std::move(k), {}};
  } catch (const ParseError& e) {
    return {std::nullopt, e.message};
  }
}

}  // namespace conic::solve
