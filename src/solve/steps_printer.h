// The printer of the textbook steps, a file for each part of it: the document's structure by
// format (steps_document.cpp), the numbers and expressions (steps_expressions.cpp), the steps of
// the reduction (print_steps.cpp), the properties (steps_properties.cpp) and the check
// (steps_check.cpp). Internal to src/solve.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/lang.h"
#include "solve/formula.h"
#include "solve/print_internal.h"
#include "solve/reasoning.h"

namespace conic::solve {

// The mathematical notation of one syntax.
struct Notation {
  Syntax sx;

  bool latex() const { return sx == Syntax::Latex; }
  std::string Sub(std::string_view base, int index) const {
    static const char* const digits[] = {"\u2080", "\u2081", "\u2082", "\u2083"};
    return std::string(base) + (latex() ? "_" + std::to_string(index) : digits[index]);
  }
  std::string Sq(std::string_view base) const {
    return std::string(base) + (latex() ? "^2" : "\u00b2");
  }
  std::string Prime(std::string_view base) const {
    return std::string(base) + (latex() ? "'" : "\u2032");
  }
  std::string Minus() const { return latex() ? "-" : "\u2212"; }
  std::string Times() const { return latex() ? " \\cdot " : "\u00b7"; }
  std::string Approx() const { return latex() ? " \\approx " : " \u2248 "; }
  std::string Lambda() const { return latex() ? "\\lambda" : "\u03bb"; }
  std::string LambdaX() const { return latex() ? "\\lambda_X" : "\u03bb_X"; }
  std::string LambdaY() const { return latex() ? "\\lambda_Y" : "\u03bb_Y"; }
  std::string Phi() const { return latex() ? "\\varphi" : "\u03c6"; }
  std::string Cos() const { return latex() ? "\\cos\\varphi" : "cos\u00a0\u03c6"; }
  std::string Sin() const { return latex() ? "\\sin\\varphi" : "sin\u00a0\u03c6"; }
  std::string Neq() const { return latex() ? " \\neq " : " \u2260 "; }
  std::string Degrees(const std::string& d) const { return d + (latex() ? "^\\circ" : "\u00b0"); }
  std::string Sqrt(const std::string& inner) const {
    return latex() ? "\\sqrt{" + inner + "}" : "\u221a(" + inner + ")";
  }
  // a/b as a fraction: \frac in LaTeX, a slash with each side bracketed as given in text.
  std::string Frac(const std::string& top, const std::string& bottom) const {
    return latex() ? "\\frac{" + top + "}{" + bottom + "}" : top + "/" + bottom;
  }
};

class StepsPrinter {
 public:
  StepsPrinter(const Solution& s, Format format, lang::Language language, std::string_view input)
      : s_(s),
        r_(Explain(s)),
        input_(input),
        format_(format),
        language_(language),
        n_{format == Format::kText ? Syntax::Text : Syntax::Latex},
        f_(n_.sx, language, format == Format::kLatex) {}

  std::string Print();

 private:
  // ---- the document's structure, by format (steps_document.cpp)

  // The table's words with the arguments in place. The words are plain text but for their
  // mathematics, marked $…$: kept as such in Markdown and LaTeX (where the few other special
  // characters are escaped), unmarked in text. The arguments are already in the format.
  std::string T(std::string_view id, std::vector<std::string> args = {}) const;
  // Inline mathematics.
  std::string M(const std::string& math) const;
  void Heading(const std::string& text);
  void Para(const std::string& text);
  // Displayed mathematics; in text each line of it indented.
  void Display(const std::string& math);

  // ---- numbers and expressions (steps_expressions.cpp)

  std::string Num(const Rational& r) const;
  std::string Num(const Root& r) const;
  // Brackets that grow with a fraction or a root inside them in LaTeX.
  std::string Paren(const std::string& inner) const;
  // A value with its decimal beside it when it is not a whole number.
  std::string Val(const Root& r) const;
  std::string Decimal(const Root& r) const;
  std::string Decimal(double d) const;
  // A number as a factor of a product in a substitution: negative ones in parentheses.
  std::string Factor(const Rational& r) const;
  std::string PointText(const Root& x, const Root& y) const;
  // A coordinate too wide for a line as a fraction goes with a slash, so that TeX may break it.
  std::string Coordinate(const Root& v) const;
  std::string PointText(const std::string& x, const std::string& y) const;
  std::string Pt(const Point& p) const;
  // c·m for a coefficient c and a monomial m; with `first` the sign leads, else " + " or " − ".
  std::string Term(const Root& c, const std::string& m, bool first) const;
  std::string Sum(const std::vector<std::pair<Root, std::string>>& terms) const;
  // v − v0, or v + |v0|, or v alone.
  std::string Shifted(const std::string& v, const Root& v0) const;
  std::string Equation(const std::vector<Root>& k, const std::string& x,
                       const std::string& y) const;
  std::string LineSide(const Line& l, const std::string& x, const std::string& y) const;
  std::string LineEq(const Line& l, const std::string& x, const std::string& y) const;
  template <std::size_t N>
  std::string Matrix(const std::array<std::array<Rational, N>, N>& m) const;

  // ---- the steps (print_steps.cpp)

  void Title();
  void Matrices();
  static const char* Relation(int sign);
  std::string KindName() const;
  void Kind();
  // Why λ_X is the root it is, by kind.
  std::string WhyLambdaX() const;
  void Characteristic();
  // A function's name in LaTeX: TeX's own \tan where it has one, else set upright.
  std::string LatexFunction(const std::string& name) const;
  std::string Tan() const;
  std::string Fn(std::string_view id) const;
  // φ = arctg t (± 180° when X points to x < 0), with its decimal in degrees.
  std::string Angle() const;
  void RotationReason();
  void Direction();
  void Rotation();
  // λ(v² + u·v) for a variable v with its coefficient u inside the bracket, or λv² when u = 0.
  std::string Grouping(const std::string& v, const Root& u) const;
  void CompletingSquares();
  void Translation();

  // ---- the properties, in the canonical frame and in the entered one (steps_properties.cpp)

  std::vector<std::string> Points(const std::vector<InBoth<Point>>& items, bool original) const;
  std::vector<std::string> Lines(const std::vector<InBoth<Line>>& items, bool original) const;
  std::string Inline(const std::vector<std::string>& items) const;
  // The list in both frames. In LaTeX a list in the entered frame with a long item is set
  // displayed, an item a line, each broken where it is still too long for one.
  void Both(std::string_view name_one, std::string_view name_many,
            const std::vector<std::string>& canonical, const std::vector<std::string>& original);
  void Scalar(std::string_view name, const std::string& math);
  // The left-hand side as the product of the lines, read off in turn.
  void Factored();
  void Properties();

  // ---- the check: O′ substituted back (steps_check.cpp)

  // c·(factors) with the sign leading as in Sum: "5·2", " − 10·2", " + 2²".
  // With `every`, a coefficient 1 is written too.
  std::string Product(const Rational& c, const std::string& factors, bool first,
                      bool every = false) const;
  std::string Values(const std::vector<Rational>& values) const;
  // "= values = total", without the values when they say no more than the total.
  std::string Outcome(const Substitution& sub) const;
  void Check();

  const Solution& s_;
  Reasoning r_;
  std::string_view input_;
  Format format_;
  lang::Language language_;
  Notation n_;
  Formula f_;
  std::string out_;
};

}  // namespace conic::solve
