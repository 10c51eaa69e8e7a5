// The pieces of a formula that every printer for people writes alike: a signed term of a sum, a
// line in its textbook form, a point, the decimal beside an exact value. The solution's steps and
// the generator's key both print through these, in Unicode text or in LaTeX, with the number
// conventions of one language; the JSON has its own syntax and does not come here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/lang.h"
#include "solve/solution.h"

namespace conic::solve {

// What a language writes between the coordinates of a point ("; " in Russian, where the comma
// is the decimal mark, ", " in English) and as its decimal mark.
struct Formula {
  Syntax syntax = Syntax::Text;
  bool decimal_comma = false;
  bool line_breaks = false;  // TeX may break a line after the separator of a point

  Formula(Syntax syntax, lang::Language language, bool line_breaks = false);

  bool latex() const { return syntax == Syntax::Latex; }
  std::string Minus() const { return latex() ? "-" : "\u2212"; }

  // The exact value alone.
  std::string Number(const Root& value) const { return value.Print(syntax); }
  // The decimal of a value (≈ 0.74536, 5 significant digits) with the language's mark.
  std::string Decimal(const Root& value) const;
  // The same for a value known only as a double (an angle in degrees).
  std::string Decimal(double value) const;
  // The exact value with its decimal beside it when it is not a whole number.
  std::string Value(const Root& value) const;
  // A number squared: bracketed when it is negative or a fraction, (−3)² and (3/2)², never
  // −3² or \frac{3}{2}^2.
  std::string Squared(const Rational& value) const;

  // c·m in a sum: with `first` the sign leads, else " + " or " − " joins it. A coefficient of
  // several terms stays in one bracket with its own signs, (3 − √10)x; a free term (m empty) is
  // written out with its signs, + 2 − √5.
  std::string Term(const Root& c, std::string_view m, bool first) const;
  // The terms with a nonzero coefficient, "0" when none.
  std::string Sum(const std::vector<std::pair<Root, std::string>>& terms) const;

  // Between the values of a list: ", ", or "; " where the comma is the decimal mark.
  std::string Separator() const { return decimal_comma ? "; " : ", "; }
  // (x, y) or (x; y): two coordinates already printed.
  std::string Coordinates(std::string_view x, std::string_view y) const;
  std::string PointText(const Point& p) const { return Coordinates(Number(p.x), Number(p.y)); }
  // The exact point and, unless both coordinates are whole, its decimals: (√2, 1) ≈ (1.4142, 1).
  std::string PointWithDecimals(const Point& p) const;

  // `x = k` or `y = k` when the line is parallel to an axis, else a·x + b·y + c = 0, in the
  // variables given, with the coefficients as they are.
  std::string LineEquation(const Line& line, std::string_view x, std::string_view y) const;
  // The same in x and y as a problem book writes it, the first coefficient positive: the
  // TextbookLine form when it reads shorter than the line as given with that sign, so that
  // 18x + (90√6 − 216)y + … is reduced and x − (3/2)y + (48 − √1515)/6 cleared, while a
  // denominator of 17 stays under the free term rather than going into every coefficient.
  std::string TextbookEquation(const Line& line) const;
};

// The characters of a UTF-8 string, not its bytes (− and √ take three bytes each): for columns
// and for the shorter of two forms.
std::size_t Width(std::string_view s);
// A matrix in text between tall brackets (⎛ ⎞, ⎜ ⎟, ⎝ ⎠), each column set to the right: a line
// for each row, each beginning with `indent`, the last with no line break after it.
std::string BracketedMatrix(const std::vector<std::vector<std::string>>& cells,
                            std::string_view indent);
// Whether LaTeX reads as one fraction, \frac{...}{...}, which needs no parentheses as a factor.
bool IsOneFraction(const std::string& latex);

// The same line scaled by a rational factor so that every rational part of its coefficients is
// an integer, the integers have no common factor, and the first nonzero coefficient is positive:
// (1/2)x − (3/2)y + (√5 − 1)/2 = 0 becomes x − 3y + √5 − 1 = 0.
Line TextbookLine(const Line& line);

}  // namespace conic::solve
