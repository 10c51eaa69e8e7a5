// The printer of a surface's textbook steps in text and LaTeX, a file for each part: the
// numbers, the document and the first steps (print_text.cpp), the canonical frame and the
// properties (print_frame.cpp), and the check of O′ (print_check.cpp). Internal to src/surface.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/lang.h"
#include "solve/formula.h"
#include "solve/json_writer.h"
#include "solve/latex_layout.h"
#include "surface/print.h"
#include "surface/print_words.h"
#include "surface/solution.h"

namespace conic::surface::steps {

using exact::Syntax;

using solve::Width;

inline std::string Num(const Rational& r) { return r.Print(Syntax::Text); }

// How a language writes points and decimals: (1, 2, 3) and 0.5 in English, (1; 2; 3) and 0,5 in
// Russian (the JSON keeps the point).
struct Style {
  const char* separator;
  char decimal_point;
};

// A decimal as the text prints it, with the minus sign of the exact values.
inline std::string Decimal(double v, const Style& style) {
  std::string s = solve::ApproximateDecimal(v);
  for (char& c : s)
    if (c == '.') c = style.decimal_point;
  if (!s.empty() && s[0] == '-') s.replace(0, 1, "\u2212");
  return s;
}
inline std::string Num(const Root& r) { return r.Print(Syntax::Text); }
inline std::string Num(const Surd& r) { return r.Print(Syntax::Text); }

inline bool IsWhole(const Root& r) { return r.IsRational() && r.p().den() == 1; }
inline bool IsWhole(const Surd& r) { return r.IsRational() && r.den() == 1; }

// An exact value with its decimal beside it when it is not an integer.
template <class T>
inline std::string WithDecimal(const T& v, const Style& style) {
  if (IsWhole(v)) return Num(v);
  return Num(v) + " \u2248 " + Decimal(v.ToDouble(), style);
}

template <std::size_t N>
inline std::string MatrixText(const std::array<std::array<Rational, N>, N>& m) {
  std::vector<std::vector<std::string>> cells(N);
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = 0; j < N; ++j) cells[i].push_back(Num(m[i][j]));
  return solve::BracketedMatrix(cells, "    ") + "\n";
}

template <std::size_t N>
inline std::string MatrixLatex(const std::array<std::array<Rational, N>, N>& m) {
  std::string s = "\\begin{pmatrix}";
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t j = 0; j < N; ++j) s += (j ? " & " : " ") + m[i][j].Print(Syntax::Latex);
    s += i + 1 < N ? " \\\\" : " ";
  }
  return s + "\\end{pmatrix}";
}

// c·name with its sign: the first term of a sum bare, the others after " + " or " − ".
inline void AppendTerm(std::string& out, const Root& c, const std::string& name) {
  if (c.IsZero()) return;
  const bool negative = c.Sign() < 0;
  const Root magnitude = negative ? -c : c;
  if (out.empty())
    out += negative ? "\u2212" : "";
  else
    out += negative ? " \u2212 " : " + ";
  if (name.empty()) {
    out += Num(magnitude);
  } else if (magnitude == Root(1)) {
    out += name;
  } else {
    out += IsWhole(magnitude) ? Num(magnitude) : magnitude.PrintGrouped(Syntax::Text);
    out += name;
  }
}

inline std::string Sum(const std::vector<std::pair<Root, std::string>>& terms) {
  std::string s;
  for (const auto& [c, name] : terms) AppendTerm(s, c, name);
  return s.empty() ? "0" : s;
}

class Steps {
 public:
  Steps(const Solution& s, lang::Language language, bool latex)
      : s_(s),
        language_(language),
        latex_(latex),
        style_(lang::Text(language, "solve.math.decimal_mark") == "," ? Style{"; ", ','}
                                                                      : Style{", ", '.'}),
        f_(Syntax::Latex, language, true) {}

  std::string Print(std::string_view input);

 private:
  std::string T(std::string_view id, std::vector<std::string> args = {}) const {
    return Sentence(language_, id, args, latex_);
  }
  // Inline mathematics, already in the syntax.
  std::string M(const std::string& math) const { return latex_ ? "$" + math + "$" : math; }
  void Para(const std::string& s) { out_ += s + (latex_ ? "\n\n" : "\n"); }
  // A displayed formula, too long a one broken into lines in LaTeX.
  void Display(const std::string& s) {
    out_ += latex_ ? "\\[ " + solve::BreakDisplay(s) + " \\]\n\n" : "    " + s + "\n";
  }
  // Displayed equations one under another (with ≈ for `approx`): aligned at their signs in
  // LaTeX when each fits a line.
  void Aligned(const std::vector<std::pair<std::string, std::string>>& rows,
               bool approx = false);
  void Heading(const char* number, std::string_view id) {
    if (latex_)
      out_ += "\\subsection*{" + std::string(number) + ". " + T(id) + "}\n\n";
    else
      out_ += "\n" + std::string(number) + ". " + T(id) + "\n";
  }
  template <std::size_t N>
  void Matrix(const std::array<std::array<Rational, N>, N>& m) {
    if (latex_)
      out_ += "\\[ " + MatrixLatex(m) + " \\]\n\n";
    else
      out_ += MatrixText(m);
  }

  // ---- numbers in the syntax

  template <class T>
  std::string N(const T& v) const {
    return latex_ ? v.Print(Syntax::Latex) : Num(v);
  }
  std::string Dec(double v) const { return latex_ ? f_.Decimal(v) : Decimal(v, style_); }
  template <class T>
  std::string Val(const T& v) const {
    if (!latex_) return WithDecimal(v, style_);
    if (IsWhole(v)) return N(v);
    return N(v) + " \\approx " + Dec(v.ToDouble());
  }
  std::string Sq(const std::string& v) const { return v + (latex_ ? "^2" : "\u00b2"); }
  std::string Minus() const { return latex_ ? "-" : "\u2212"; }
  std::string Approx() const { return latex_ ? " \\approx " : " \u2248 "; }
  std::string Sum(const std::vector<std::pair<Root, std::string>>& terms) const {
    return latex_ ? f_.Sum(terms) : steps::Sum(terms);
  }
  // (a; b; c) from coordinates already printed: brackets that grow with a fraction in LaTeX,
  // where TeX may break the line after a separator.
  std::string Triple(const std::array<std::string, 3>& c) const {
    if (!latex_) return "(" + c[0] + style_.separator + c[1] + style_.separator + c[2] + ")";
    const std::string separator = std::string(style_.separator).substr(0, 1) + "\\allowbreak ";
    const std::string inner = c[0] + separator + c[1] + separator + c[2];
    const bool tall =
        inner.find("\\frac") != std::string::npos || inner.find("\\sqrt") != std::string::npos;
    return tall ? "\\left(" + inner + "\\right)" : "(" + inner + ")";
  }
  template <class T>
  std::string Pt(const std::array<T, 3>& p) const {
    return Triple({N(p[0]), N(p[1]), N(p[2])});
  }
  std::string PlaneEq(const Plane& p) const {
    return Sum({{p.a, "x"}, {p.b, "y"}, {p.c, "z"}, {p.d, ""}}) + " = 0";
  }
  std::string EnteredEquation() const;
  static std::string AxisName(int axis) { return axis == 0 ? "X" : axis == 1 ? "Y" : "Z"; }

  // ---- the steps

  void Invariants();

  std::string Cubic(const std::string& l) const;

  void Characteristic();

  void KindStep();

  std::string Column(int j) const;

  static constexpr const char* kUnits[] = {"e_X", "e_Y", "e_Z"};

  void FrameStep();

  void ApproximateFrameStep();

  void PropertiesStep();

  // ---- the check: O′ substituted back into the entered equation

  // A number as a factor of a product: negative ones and fractions in brackets.
  std::string Factor(const Rational& r) const;
  // c·factors in a sum, its sign leading; with `every`, a coefficient 1 is written too.
  std::string Product(const Rational& c, const std::string& factors, bool first,
                      bool every = true) const;
  // "= v₁ + v₂ + … = total", the values left out where they say no more than the total.
  std::string Outcome(const std::vector<Rational>& values) const;

  void CheckStep();

  const Solution& s_;
  lang::Language language_;
  bool latex_;
  Style style_;
  solve::Formula f_;  // the LaTeX of numbers and sums
  std::string out_;
};

}  // namespace conic::surface::steps
