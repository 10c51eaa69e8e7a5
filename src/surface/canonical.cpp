// The canonical equation in the textbook form of its kind, which every printer shares.
#include <string>

#include "solve/json_writer.h"
#include "surface/print.h"

namespace conic::surface {
namespace {

using exact::Syntax;

// Only text gets the superscript character; LaTeX and JSON both take ^2.
std::string Square(const char* name, Syntax syntax) {
  return std::string(name) + (syntax == Syntax::Text ? "\u00b2" : "^2");
}

// name²/denominator (name/denominator with `squared` false), or name² alone over 1.
std::string Over(const char* name, const Solution& s, int axis, Syntax syntax,
                 bool squared = true) {
  const std::string top = squared ? Square(name, syntax) : std::string(name);
  // The approximate form writes its denominator whatever the value; only an exact 1 is dropped
  // below.
  if (!s.exact) {
    const std::string den = solve::ApproximateDecimal(s.denominators_value[axis], 6);
    if (syntax == Syntax::Latex) return "\\frac{" + top + "}{" + den + "}";
    return top + "/" + den;
  }
  const Root& d = s.denominators[axis];
  if (d == Root(1)) return top;
  if (syntax == Syntax::Latex)
    return d.IsSurd() ? solve::LatexOver(top, d.AsSurd())
                      : "\\frac{" + top + "}{" + d.Print(syntax) + "}";
  // The grouped form keeps a denominator that is a sum together after the slash, which would
  // otherwise divide by its first term only.
  return top + "/" + d.PrintGrouped(syntax);
}

}  // namespace

// The signs come from the kind, not from the denominators, which are printed as they stand. A
// one-sheet hyperboloid with denominators 4, 9 and 1 reads X²/4 + Y²/9 − Z² = 1 in text.
std::string CanonicalEquation(const Solution& s, Syntax syntax) {
  const std::string minus = syntax == Syntax::Text ? "\u2212" : "-";
  const std::string plus_ = " + ", minus_ = " " + minus + " ";
  // X and Y are joined by a plus in every three-square form, so only the sign before Z and the
  // right-hand side vary.
  const auto three = [&](const char* between_yz, const char* right) {
    return Over("X", s, 0, syntax) + plus_ + Over("Y", s, 1, syntax) + between_yz +
           Over("Z", s, 2, syntax) + " = " + right;
  };
  const auto two = [&](const std::string& between, const std::string& right) {
    return Over("X", s, 0, syntax) + between + Over("Y", s, 1, syntax) + " = " + right;
  };
  const std::string m1 = minus + "1";
  switch (s.kind) {
    case Kind::Ellipsoid:
      return three(" + ", "1");
    case Kind::ImaginaryEllipsoid:
      return three(" + ", m1.c_str());
    case Kind::ImaginaryCone:
      return three(" + ", "0");
    case Kind::HyperboloidOneSheet:
      return three(minus_.c_str(), "1");
    case Kind::HyperboloidTwoSheets:
      return three(minus_.c_str(), m1.c_str());
    case Kind::Cone:
      return three(minus_.c_str(), "0");
    // The linear term 2Z has no denominator of its own, so only axes 0 and 1 are read.
    case Kind::EllipticParaboloid:
    case Kind::HyperbolicParaboloid: {
      const std::string between = s.kind == Kind::EllipticParaboloid ? plus_ : minus_;
      return Over("X", s, 0, syntax) + between + Over("Y", s, 1, syntax) + " = 2Z";
    }
    case Kind::EllipticCylinder:
      return two(plus_, "1");
    case Kind::ImaginaryEllipticCylinder:
      return two(plus_, m1);
    case Kind::HyperbolicCylinder:
      return two(minus_, "1");
    case Kind::IntersectingPlanes:
      return two(minus_, "0");
    case Kind::ImaginaryIntersectingPlanes:
      return two(plus_, "0");
    case Kind::ParabolicCylinder: {
      // Without exact values, denominators_value[0] takes the place of p and is doubled here.
      if (!s.exact)
        return Square("Y", syntax) + " = " +
               solve::ApproximateDecimal(2 * s.denominators_value[0], 6) +
               (syntax == Syntax::Json ? "*X" : "X");
      // The exact form needs s.p to be set. With p = 3/2 the text is Y² = 3X, and with p = 1/2 the
      // coefficient 1 is dropped, leaving Y² = X.
      const Root two_p = Root(2) * *s.p;
      const bool radical = !two_p.IsRational();
      // A coefficient with a root is set apart from X, so that X does not seem to stand under the
      // root. JSON writes the product sign after any coefficient but 1.
      const std::string times = syntax == Syntax::Json ? "*"
                                : radical              ? (syntax == Syntax::Text ? "\u00b7" : "\\,")
                                                       : "";
      const std::string coef = two_p == Root(1) ? "" : two_p.PrintGrouped(syntax) + times;
      return Square("Y", syntax) + " = " + coef + "X";
    }
    case Kind::ParallelPlanes:
    case Kind::ImaginaryParallelPlanes: {
      const Root& d = s.denominators[1];
      // Y² = 4/3, but Y² = −(1 + √2): the minus before a sum takes parentheses.
      const std::string a2 = !s.exact ? solve::ApproximateDecimal(s.denominators_value[1], 6)
                             : s.kind == Kind::ParallelPlanes || d.IsRational()
                                 ? d.Print(syntax)
                                 : d.PrintGrouped(syntax);
      // The minus is written here for the imaginary planes, so a denominator of 4 gives Y² = 4 for
      // the real kind and Y² = −4 for the other.
      return Square("Y", syntax) + " = " + (s.kind == Kind::ParallelPlanes ? "" : minus) + a2;
    }
    case Kind::CoincidentPlanes:
      return Square("Y", syntax) + " = 0";
  }
  // Every case returns, so only a value outside them gets here.
  return "";
}

}  // namespace conic::surface
