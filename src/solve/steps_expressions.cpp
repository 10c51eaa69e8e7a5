// The numbers and expressions of the steps: values, points, sums, equations and matrices in the
// notation of the format.
#include <algorithm>

#include "solve/latex_layout.h"
#include "solve/steps_printer.h"

namespace conic::solve {

namespace {

// Whether LaTeX holds something taller than a line: a fraction or a root.
bool IsTall(const std::string& latex) {
  return latex.find("\\frac") != std::string::npos || latex.find("\\sqrt") != std::string::npos;
}

}  // namespace

std::string StepsPrinter::Num(const Rational& r) const { return r.Print(n_.sx); }

std::string StepsPrinter::Num(const Root& r) const { return r.Print(n_.sx); }

std::string StepsPrinter::Paren(const std::string& inner) const {
  if (n_.latex() && IsTall(inner)) return "\\left(" + inner + "\\right)";
  return "(" + inner + ")";
}

std::string StepsPrinter::Val(const Root& r) const { return f_.Value(r); }

std::string StepsPrinter::Decimal(const Root& r) const { return f_.Decimal(r); }

std::string StepsPrinter::Decimal(double d) const { return f_.Decimal(d); }

std::string StepsPrinter::Factor(const Rational& r) const {
  const std::string s = Num(r);
  if (r < 0 || (!n_.latex() && !r.IsInteger())) return Paren(s);
  return s;
}

std::string StepsPrinter::PointText(const Root& x, const Root& y) const {
  return PointText(Coordinate(x), Coordinate(y));
}

std::string StepsPrinter::Coordinate(const Root& v) const {
  std::string s = Num(v);
  if (format_ == Format::kLatex && LatexWidth(s) > kDisplayWidth * 0.7) s = Slashed(s);
  return s;
}

std::string StepsPrinter::PointText(const std::string& x, const std::string& y) const {
  if (format_ != Format::kLatex) return f_.Coordinates(x, y);
  // Brackets that grow with fractions hold a short point on one line; a long one may break
  // after its separator.
  if ((IsTall(x) || IsTall(y)) && LatexWidth(x) + LatexWidth(y) <= kDisplayWidth / 2)
    return "\\left(" + x + (f_.decimal_comma ? "; " : ", ") + y + "\\right)";
  return f_.Coordinates(x, y);
}

std::string StepsPrinter::Pt(const Point& p) const {
  std::string s = PointText(p.x, p.y);
  if (!p.x.IsInteger() || !p.y.IsInteger())
    s += n_.Approx() + PointText(Decimal(p.x), Decimal(p.y));
  return s;
}

std::string StepsPrinter::Term(const Root& c, const std::string& m, bool first) const {
  return f_.Term(c, m, first);
}

std::string StepsPrinter::Sum(const std::vector<std::pair<Root, std::string>>& terms) const {
  return f_.Sum(terms);
}

std::string StepsPrinter::Shifted(const std::string& v, const Root& v0) const {
  if (v0.IsZero()) return v;
  return v + Term(-v0, "", false);
}

std::string StepsPrinter::Equation(const std::vector<Root>& k, const std::string& x,
                                   const std::string& y) const {
  // Half coefficients: the xy, x and y terms are doubled.
  return Sum({{k[0], n_.Sq(x)},
              {Root(2) * k[1], x + y},
              {k[2], n_.Sq(y)},
              {Root(2) * k[3], x},
              {Root(2) * k[4], y},
              {k[5], ""}}) +
         " = 0";
}

std::string StepsPrinter::LineSide(const Line& l, const std::string& x,
                                   const std::string& y) const {
  return Sum({{l.a, x}, {l.b, y}, {l.c, ""}});
}

std::string StepsPrinter::LineEq(const Line& l, const std::string& x, const std::string& y) const {
  return f_.LineEquation(l, x, y);
}

template <std::size_t N>
std::string StepsPrinter::Matrix(const std::array<std::array<Rational, N>, N>& m) const {
  if (n_.latex()) {
    // Fractions at their full size, and room between the rows for them.
    bool fractions = false;
    for (const auto& row : m)
      for (const Rational& v : row) fractions = fractions || !v.IsInteger();
    std::string s = "\\begin{pmatrix}";
    for (std::size_t i = 0; i < N; ++i) {
      for (std::size_t j = 0; j < N; ++j) {
        std::string v = Num(m[i][j]);
        if (const std::size_t at = v.find("\\frac"); at != std::string::npos) v.insert(at + 1, "d");
        s += (j ? " & " : " ") + v;
      }
      // Markdown renderers may read "\\[" as an escaped bracket: the room is LaTeX's only.
      const bool room = fractions && format_ == Format::kLatex;
      s += i + 1 < N ? (room ? " \\\\[1ex]" : " \\\\") : " ";
    }
    return s + "\\end{pmatrix}";
  }
  std::vector<std::vector<std::string>> cells(N);
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = 0; j < N; ++j) cells[i].push_back(Num(m[i][j]));
  return BracketedMatrix(cells, "");
}

template std::string StepsPrinter::Matrix(const std::array<std::array<Rational, 2>, 2>&) const;
template std::string StepsPrinter::Matrix(const std::array<std::array<Rational, 3>, 3>&) const;

}  // namespace conic::solve
