// The kind's name and the canonical equation, which every printer, the figure's caption and the
// generator's answers share.
#include <string>

#include "solve/print.h"

namespace conic::solve {

// Turns a solved curve into two strings: an identifier for its kind and its canonical equation in
// X and Y. CanonicalEquation switches on the kind, writes the signs and the right-hand side
// itself, and leaves the terms over a2 and b2 to OverSquare, which passes LaTeX denominators other
// than 1 on to LatexOver. Nothing is solved here: the values are read from the finished solution.
// The identifiers go into the JSON line and also complete the message ids in
// StepsPrinter::KindName, so renaming one affects both.
const char* JsonName(Kind kind) {
  switch (kind) {
    case Kind::Ellipse:
      return "ellipse";
    case Kind::ImaginaryEllipse:
      return "imaginary_ellipse";
    case Kind::Point:
      return "point";
    case Kind::Hyperbola:
      return "hyperbola";
    case Kind::IntersectingLines:
      return "intersecting_lines";
    case Kind::Parabola:
      return "parabola";
    case Kind::ParallelLines:
      return "parallel_lines";
    case Kind::CoincidentLines:
      return "coincident_lines";
    case Kind::ImaginaryParallelLines:
      return "imaginary_parallel_lines";
  }
  return "?";
}

namespace {

std::string Square(const char* name, Syntax syntax) {
  return std::string(name) + (syntax == Syntax::Text ? "\u00b2" : "^2");
}

// name²/denominator, or name² alone over 1.
std::string OverSquare(const char* name, const Surd& denominator, Syntax syntax) {
  // Tested before LatexOver, which for a denominator of 1 would give \frac{X^2}{1}.
  if (denominator == Surd(1)) return Square(name, syntax);
  if (syntax == Syntax::Latex) return LatexOver(Square(name, syntax), denominator);
  return Square(name, syntax) + "/" + denominator.PrintGrouped(syntax);
}

}  // namespace

std::string LatexOver(const std::string& top, const Surd& denominator) {
  // X²/(5/2) as \frac{2X^2}{5}: a fraction in a denominator would be set tiny.
  const Integer& den = denominator.den();
  if (den == 1) return "\\frac{" + top + "}{" + denominator.Print(Syntax::Latex) + "}";
  // Top and bottom are scaled by the same den, so the value stays the same: for 9/4, den is 4 and
  // over is 9, giving \frac{4X^2}{9}; for 1/4, over is 1 and the fraction disappears, leaving
  // 4X^2.
  const Surd over = denominator * Surd(Rational(den));
  if (over == Surd(1)) return den.str() + top;
  return "\\frac{" + den.str() + top + "}{" + over.Print(Syntax::Latex) + "}";
}

std::string CanonicalEquation(const Solution& s, Syntax syntax) {
  const std::string minus = syntax == Syntax::Text ? "\u2212" : "-";
  switch (s.kind) {
    case Kind::Ellipse:
      return OverSquare("X", s.a2, syntax) + " + " + OverSquare("Y", s.b2, syntax) + " = 1";
    case Kind::ImaginaryEllipse:
      return OverSquare("X", s.a2, syntax) + " + " + OverSquare("Y", s.b2, syntax) + " = " + minus +
             "1";
    case Kind::Point:
      return OverSquare("X", s.a2, syntax) + " + " + OverSquare("Y", s.b2, syntax) + " = 0";
    case Kind::Hyperbola:
      return OverSquare("X", s.a2, syntax) + " " + minus + " " + OverSquare("Y", s.b2, syntax) +
             " = 1";
    case Kind::IntersectingLines:
      return OverSquare("X", s.a2, syntax) + " " + minus + " " + OverSquare("Y", s.b2, syntax) +
             " = 0";
    case Kind::Parabola: {
      // A parabola must come with p set, since it is read without a test.
      const Root two_p = Root(2) * *s.p;
      // 6X, but 2√2·X (Text) and 2\sqrt{2}\,X, so that the root does not seem to cover X.
      const std::string coef_text = two_p.PrintGrouped(syntax);
      const bool radical = !two_p.IsRational();
      const std::string times = syntax == Syntax::Json ? "*"
                                : radical              ? (syntax == Syntax::Text ? "\u00b7" : "\\,")
                                                       : "";
      // With p = 1/2 the coefficient is 1 and is dropped together with its multiplication sign,
      // giving Y^2 = X; p = 3 gives 6*X in the JSON syntax.
      const std::string coef = two_p == Root(1) ? "" : coef_text + times;
      return Square("Y", syntax) + " = " + coef + "X";
    }
    case Kind::ParallelLines:
      return Square("Y", syntax) + " = " + s.a2.Print(syntax);
    case Kind::CoincidentLines:
      return Square("Y", syntax) + " = 0";
    case Kind::ImaginaryParallelLines:
      // An irrational a2 is printed grouped so that the minus applies to the whole value, not just
      // to the first term of a sum.
      return Square("Y", syntax) + " = " + minus +
             (s.a2.IsRational() ? s.a2.Print(syntax) : s.a2.PrintGrouped(syntax));
  }
  return "";
}

}  // namespace conic::solve
