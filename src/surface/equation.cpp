/*
 * Sorts typed lines into surfaces and others, and turns a surface's line into its ten exact
 * coefficients. A line read as an equation is expanded to a polynomial and its mixed and linear
 * terms are halved; any other is read as ten numbers. Failures inside are thrown as ParseError and
 * come back from ParseSurface as a message.
 */
#include "surface/equation.h"

#include <array>
#include <string>

#include "solve/equation_grammar.h"
#include "solve/equation_parser.h"
#include "surface/polynomial.h"

namespace conic::surface {
namespace {

namespace grammar = solve::grammar;
using solve::expansion::Fail;
using solve::expansion::ParseError;

// The equation 2xy + 4z = 0 gives a12 = 1 and a34 = 2.
Coefficients FromPolynomial(const Poly& p) {
  using solve::Half;
  return {p.c[kXX],       p.c[kYY],      p.c[kZZ],      Half(p.c[kXY]), Half(p.c[kXZ]),
          Half(p.c[kYZ]), Half(p.c[kX]), Half(p.c[kY]), Half(p.c[kZ]),  p.c[kOne]};
}

Coefficients TenNumbers(std::string_view s) {
  std::array<Rational, 10> n;
  grammar::Numbers(s, n.data(), n.size(), "surface.error.count");
  return {n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9]};
}

// A separator may take several bytes, so the scan advances by the length SeparatorAt returns. A
// run of separators counts once.
std::size_t WordCount(std::string_view s) {
  std::size_t count = 0;
  bool in_word = false;
  for (std::size_t i = 0; i < s.size();) {
    if (const std::size_t n = grammar::SeparatorAt(s, i)) {
      i += n;
      in_word = false;
      continue;
    }
    if (!in_word) ++count;
    in_word = true;
    ++i;
  }
  return count;
}

bool IsEquation(std::string_view line) {
  return line.find('=') != std::string_view::npos || grammar::LooksLikeEquation(line, true);
}

}  // namespace

// The letter z settles it even without an equals sign; otherwise ten words count only if the line
// does not look like an equation.
bool IsSurfaceLine(std::string_view line) {
  line = grammar::WithoutByteOrderMark(line);
  if (line.find('z') != std::string_view::npos) return true;
  return !IsEquation(line) && WordCount(line) == 10;
}

ParsedSurface ParseSurface(std::string_view line) {
  // The length is checked before any parsing and includes a byte order mark.
  if (line.size() > solve::kMaxLineLength)
    return {std::nullopt, {"solve.error.too_long", {std::to_string(solve::kMaxLineLength)}}};
  line = grammar::WithoutByteOrderMark(line);
  try {
    if (line.find_first_not_of(" \t\r\n") == std::string_view::npos) Fail("solve.error.empty");
    Coefficients k = IsEquation(line)
                         ? FromPolynomial(grammar::EquationPolynomial<Algebra>(line, true))
                         : TenNumbers(line);
    if (!k.IsSecondOrder()) Fail("surface.error.no_second_order");
    return {std::move(k), {}};
  } catch (const ParseError& e) {
    lang::Message message = e.message;
    // The same message, naming the three variables of a surface.
    if (message.id == "solve.error.unknown_variable") message.id = "surface.error.unknown_variable";
    return {std::nullopt, std::move(message)};
  }
}

}  // namespace conic::surface
