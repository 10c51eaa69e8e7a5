// The check of a surface's steps: O′ substituted back into the equations of the centre, or into
// the equation itself for a vertex.
#include <cmath>
#include <string>
#include <vector>

#include "surface/steps_printer.h"

namespace conic::surface::steps {

// Brackets a value that would misread after a dot: a negative one in both syntaxes, and in text a
// fraction too. A positive LaTeX fraction stays bare, its bar holding it together.
std::string Steps::Factor(const Rational& r) const {
  const std::string s = N(r);
  if (r.Sign() >= 0 && (latex_ || r.IsInteger())) return s;
  return latex_ && !r.IsInteger() ? "\\left(" + s + "\\right)" : "(" + s + ")";
}

// Moves the sign of c into the joint between terms, so -3 with factor x follows another term as a
// minus, then 3·x, and as the first has just a leading minus. Empty factors mark the constant
// term, which prints the number alone.
std::string Steps::Product(const Rational& c, const std::string& factors, bool first,
                           bool every) const {
  const bool negative = c.Sign() < 0;
  const std::string minus = Minus();
  std::string s = first ? (negative ? minus : "") : (negative ? " " + minus + " " : " + ");
  const Rational a = negative ? -c : c;
  if (factors.empty()) return s + N(a);
  // A coefficient of 1 or -1 leaves just the sign, unless every is set.
  if (a == 1 && !every) return s + factors;
  const bool bare = a.IsInteger() || latex_;
  return s + (bare ? N(a) : "(" + N(a) + ")") + (latex_ ? " \\cdot " : "\u00b7") + factors;
}

// Adds the terms exactly and appends the sum and its total. The two are compared as printed
// strings, so a sum that already reads as its total is not written twice.
std::string Steps::Outcome(const std::vector<Rational>& values) const {
  std::vector<std::pair<Root, std::string>> terms;
  Rational total = 0;
  for (const Rational& v : values) {
    terms.push_back({Root(v), ""});
    total += v;
  }
  const std::string sum = Sum(terms), t = N(total);
  return sum == t ? " = " + t : " = " + sum + " = " + t;
}

void Steps::CheckStep() {
  const Point& o = s_.origin;
  const std::array<std::string, 3> f = {Factor(o[0]), Factor(o[1]), Factor(o[2])};
  const std::string point = Pt(o);
  if (s_.kind == Kind::EllipticParaboloid || s_.kind == Kind::HyperbolicParaboloid ||
      s_.kind == Kind::ParabolicCylinder) {
    // The vertex (a point of the line of vertices) is on the surface: F(O′) term by term.
    const auto all = s_.coefficients.InOrder();
    const std::string times = latex_ ? " \\cdot " : "\u00b7";
    // Runs parallel to InOrder() and to values below: squares, mixed products, linear terms,
    // constant. The three must keep one order, or a coefficient meets the wrong factor.
    const std::array<std::string, 10> factors = {Sq(f[0]),
                                                 Sq(f[1]),
                                                 Sq(f[2]),
                                                 f[0] + times + f[1],
                                                 f[0] + times + f[2],
                                                 f[1] + times + f[2],
                                                 f[0],
                                                 f[1],
                                                 f[2],
                                                 ""};
    const std::array<Rational, 10> values = {
        o[0] * o[0], o[1] * o[1], o[2] * o[2], o[0] * o[1], o[0] * o[2],
        o[1] * o[2], o[0],        o[1],        o[2],        1};
    std::string substituted;
    std::vector<Rational> terms;
    for (int i = 0; i < 10; ++i) {
      // Entries 3 to 8 (a12 to a34) are half the equation's coefficients: a12 = 3/2 stands for
      // 3xy, so they are doubled here.
      const Rational c = i >= 3 && i < 9 ? 2 * *all[i] : *all[i];
      if (c.IsZero()) continue;
      // substituted stays empty until the first nonzero term, which thus gets no plus even if a11
      // is 0.
      substituted += Product(c, factors[i], substituted.empty(), false);
      terms.push_back(c * values[i]);
    }
    Para(T("surface.text.check_on_surface", {point}));
    Display(substituted + Outcome(terms));
    return;
  }
  // Every other kind has O′ among its centres: A·O′ + (a14, a24, a34) = 0, row by row.
  Para(T("surface.text.check_centre", {point}));
  const std::string sub = latex_ ? "_0" : "\u2080";
  const std::array<std::string, 3> coordinate = {"x" + sub, "y" + sub, "z" + sub};
  std::vector<std::pair<std::string, std::string>> rows;
  for (int i = 0; i < 3; ++i) {
    std::string general, substituted;
    std::vector<Rational> terms;
    for (int j = 0; j < 4; ++j) {
      // The matrix is symmetric and the smaller index is written first: row 3, column 1 (i = 2, j
      // = 0) is named a13.
      const std::string index =
          std::to_string(std::min(i, j) + 1) + std::to_string(std::max(i, j) + 1);
      const std::string name = latex_ ? "a_{" + index + "}" : "a" + index;
      general += (j ? " + " : "") + name + (j < 3 ? coordinate[j] : "");
      const Rational& c = s_.extended[i][j];
      // Zero coefficients stay in, unlike above, so the substituted row keeps the four places of
      // the general one. The fourth column has no coordinate to multiply.
      if (j < 3) {
        substituted += Product(c, f[j], j == 0);
        terms.push_back(c * o[j]);
      } else {
        substituted += Product(c, "", false);
        terms.push_back(c);
      }
    }
    rows.push_back({general, substituted + Outcome(terms)});
  }
  Aligned(rows);
}

}  // namespace conic::surface::steps
