// The textbook solution as text, Markdown or LaTeX: the same steps in each, the words from the
// language's table, the mathematics in Unicode (text) or in LaTeX (Markdown's $…$ and LaTeX).
// The numbers between the results come from Explain (reasoning.h): nothing here is computed.
// This file holds the steps of the reduction, from the title to the canonical equation; the
// other parts of the printer are named in steps_printer.h.
#include "solve/entered_equation.h"
#include "solve/latex_layout.h"
#include "solve/steps_printer.h"

namespace conic::solve {

// Writes the worked reduction of one curve to canonical form by running the steps in a fixed
// order, each appending its headings, paragraphs and formulas to the shared buffer out_. The order
// follows the argument: the invariants decide the kind, the kind decides which eigenvalue belongs
// to X, that choice fixes the rotation, and completing the squares in the rotated equation gives
// the new origin. The steps read the finished solution and the intermediate numbers prepared for
// it, so they choose wording and layout, not results. PrintSteps is the way in and builds a new
// printer for each solution.
std::string StepsPrinter::Print() {
  Title();
  Matrices();
  Kind();
  Characteristic();
  Rotation();
  Translation();
  Properties();
  Check();
  if (format_ != Format::kLatex) out_ += "\n";
  // out_ is a member, so a plain return would copy it. After the move its content is unspecified,
  // which makes a printer good for one Print.
  return std::move(out_);
}

void StepsPrinter::Title() {
  const Coefficients& k = s_.coefficients;
  // As entered; the six numbers show the equation they make.
  const std::string equation =
      EnteredEquation(input_, n_.sx).value_or(Equation({k.A, k.B, k.C, k.D, k.E, k.F}, "x", "y"));
  // The equation is put into a translated sentence, and the same sentence serves as the heading in
  // all three formats.
  const std::string title = T("solve.doc.equation", {M(equation)});
  switch (format_) {
    case Format::kText:
      // The underline is measured by Width, not by size(): a character such as ² takes two bytes
      // in UTF-8, so a byte count would draw the line too long.
      out_ += title + "\n" + std::string(Width(title), '=') + "\n";
      break;
    case Format::kMarkdown:
      out_ += "## " + title + "\n\n";
      break;
    default:
      out_ += "\\section*{" + title + "}\n\n";
      break;
  }
  // B, D and E are half the coefficients of xy, x and y, which is why they are named to the
  // reader: in 5x² + 4xy + 8y² the value of B is 2. The formulas of the later steps, such as AC −
  // B² and 2B, depend on this convention.
  Para(T("solve.doc.coefficients",
         {M("B, D, E"), M("xy, x, y"),
          M("A = " + Num(k.A) + ", B = " + Num(k.B) + ", C = " + Num(k.C) + ", D = " + Num(k.D) +
            ", E = " + Num(k.E) + ", F = " + Num(k.F))}));
}

void StepsPrinter::Matrices() {
  const Coefficients& k = s_.coefficients;
  Heading(T("solve.step.matrices"));
  Para(T("solve.matrices.quadratic"));
  Display(Matrix(s_.matrix));
  Para(T("solve.matrices.extended"));
  Display(Matrix(s_.extended));
  Para(T("solve.matrices.invariants", {M(n_.Sub("I", 3))}));
  // For 5x² + 4xy + 8y², with A = 5, B = 2 and C = 8, this gives I1 = 5 + 8 = 13, and the next
  // line I2 = 5·8 − 2² = 36.
  std::string inv =
      n_.Sub("I", 1) + " = A + C = " + Factor(k.A) + " + " + Factor(k.C) + " = " + Num(s_.I1);
  Display(inv);
  Display(n_.Sub("I", 2) + " = AC " + n_.Minus() + " " + n_.Sq("B") + " = " + Factor(k.A) +
          n_.Times() + Factor(k.C) + " " + n_.Minus() + " " + f_.Squared(k.B) + " = " + Num(s_.I2));
  Display(n_.Sub("I", 3) + " = " + (n_.latex() ? "\\det" : "det") + " = " + Num(s_.I3));
  // K1 is shown only when I2 and I3 both vanish, the same condition under which Kind needs it to
  // tell the pairs of parallel lines apart.
  if (s_.sign_I2 == 0 && s_.sign_I3 == 0) {
    Para(T("solve.matrices.k1", {M(n_.Sub("I", 2) + " = " + n_.Sub("I", 3) + " = 0")}));
    Display(n_.Sub("K", 1) + " = (AF " + n_.Minus() + " " + n_.Sq("D") + ") + (CF " + n_.Minus() +
            " " + n_.Sq("E") + ") = " + Num(s_.K1));
  }
}

const char* StepsPrinter::Relation(int sign) {
  return sign > 0 ? " > 0" : sign < 0 ? " < 0" : " = 0";
}

std::string StepsPrinter::KindName() const {
  // A circle has no case in JsonName, so the flag must be tested first or the circle would go by
  // the name of its kind.
  if (s_.is_circle) return T("solve.kind.circle");
  return T(std::string("solve.kind.") + JsonName(s_.kind));
}

// Repeats the classification as an argument from the signs of the invariants. The branches have to
// agree with the kind already stored in the solution, because the closing sentence takes its name
// from there.
void StepsPrinter::Kind() {
  Heading(T("solve.step.kind"));
  const std::string i2 =
      n_.Sub("I", 2) + (s_.sign_I2 == 0 ? " = 0" : " = " + Num(s_.I2) + Relation(s_.sign_I2));
  const std::string i3 = s_.sign_I3 == 0 ? n_.Sub("I", 3) + " = 0"
                                         : n_.Sub("I", 3) + " = " + Num(s_.I3) + n_.Neq() + "0";
  // The cases are exact values, so the sign has to be −1, 0 or 1; any other number would fall into
  // the parabolic branch.
  switch (s_.sign_I2) {
    case 1: {
      Para(T("solve.kind.elliptic", {M(i2)}));
      // The product is used because the sign of I3 alone flips when the equation is multiplied by
      // −1. For x² + y² − 1 = 0, I1 = 2 and I3 = −1 give −2, a real ellipse; the negated equation
      // has −2 and 1, again −2. With I2 > 0, I1 cannot be zero, so a zero product means I3 = 0,
      // the point.
      const std::string i1i3 = n_.Sub("I", 1) + n_.Times() + n_.Sub("I", 3) + " = " +
                               Num(s_.I1 * s_.I3) + Relation(s_.sign_I1I3);
      if (s_.sign_I1I3 < 0)
        Para(T("solve.kind.reason_ellipse", {M(i1i3)}));
      else if (s_.sign_I1I3 > 0)
        Para(T("solve.kind.reason_imaginary_ellipse", {M(i1i3)}));
      else
        Para(T("solve.kind.reason_point", {M(i3)}));
      if (s_.is_circle) Para(T("solve.kind.reason_circle", {M("A = C, B = 0")}));
      break;
    }
    case -1:
      Para(T("solve.kind.hyperbolic", {M(i2)}));
      Para(T(s_.sign_I3 != 0 ? "solve.kind.reason_hyperbola" : "solve.kind.reason_intersecting",
             {M(i3)}));
      break;
    default: {
      Para(T("solve.kind.parabolic", {M(i2)}));
      if (s_.sign_I3 != 0) {
        Para(T("solve.kind.reason_parabola", {M(i3)}));
        break;
      }
      // With I2 = I3 = 0 the sign of K1 decides: y² − 4 = 0 gives K1 = −4, two parallel lines; y²
      // + 4 = 0 gives 4, imaginary ones; y² = 0 gives 0, coincident ones.
      const std::string k1 =
          n_.Sub("K", 1) + (s_.sign_K1 == 0 ? " = 0" : " = " + Num(s_.K1) + Relation(s_.sign_K1));
      const char* id = s_.sign_K1 < 0   ? "solve.kind.reason_parallel"
                       : s_.sign_K1 > 0 ? "solve.kind.reason_imaginary_parallel"
                                        : "solve.kind.reason_coincident";
      Para(T(id, {M(i3 + ", " + k1)}));
    }
  }
  Para(T("solve.kind.result", {KindName()}));
}

// Gives the reason for assigning λ_X, which depends on the kind. A hyperbola needs λ_X opposite in
// sign to the free term I3/I2, or a2 in X²/a2 − Y²/b2 = 1 would not be positive. The default
// covers the parabola and the parallel pairs, whose canonical equations have no X², so X takes the
// zero eigenvalue.
std::string StepsPrinter::WhyLambdaX() const {
  switch (s_.kind) {
    case solve::Kind::Hyperbola:
      return T("solve.characteristic.why_real",
               {M(n_.Sub("I", 3) + "/" + n_.Sub("I", 2) + " = " + Num(r_.free_term))});
    case solve::Kind::IntersectingLines:
      return T("solve.characteristic.why_positive");
    case solve::Kind::Ellipse:
    case solve::Kind::ImaginaryEllipse:
    case solve::Kind::Point:
      return T("solve.characteristic.why_smaller");
    default:
      return T("solve.characteristic.why_zero");
  }
}

void StepsPrinter::Characteristic() {
  Heading(T("solve.step.characteristic"));
  const std::string l = n_.Lambda();
  Display(Sum({{Root(1), n_.Sq(l)}, {Root(-s_.I1), l}, {Root(s_.I2), ""}}) + " = 0");
  // This is I1² − 4·I2 written as a sum of squares, so it cannot be negative and the roots are
  // real. For A = 5, B = 2, C = 8 it is 9 + 16 = 25, and the roots are (13 ± 5)/2, that is 4 and
  // 9.
  Para(T("solve.characteristic.discriminant",
         {M("(A " + n_.Minus() + " C)" + (n_.latex() ? "^2" : "\u00b2") + " + 4" + n_.Sq("B") +
            " = " + Num(s_.discriminant))}));
  Para(T("solve.characteristic.roots",
         {M(n_.Sub(l, 1) + " = " + Val(s_.lambda1)), M(n_.Sub(l, 2) + " = " + Val(s_.lambda2))}));
  // Equal roots mean a zero discriminant, hence A = C and B = 0. There is then no choice between
  // the axes to explain, so the step ends here.
  if (s_.lambda1 == s_.lambda2) {
    Para(T("solve.characteristic.equal",
           {M(n_.LambdaX() + " = " + n_.LambdaY() + " = " + Val(s_.lambda_X))}));
    return;
  }
  // The indices are 1 and 2, so subtracting from 3 gives the other one.
  const int y_index = 3 - r_.lambda_X_index;
  Para(T("solve.characteristic.axes",
         {M(n_.LambdaX() + " = " + n_.Sub(l, r_.lambda_X_index) + " = " + Val(s_.lambda_X)),
          M(n_.LambdaY() + " = " + n_.Sub(l, y_index) + " = " + Val(s_.lambda_Y)),
          M(n_.Sq(n_.Prime("x"))), M(n_.Sq(n_.Prime("y"))), WhyLambdaX()}));
}

std::string StepsPrinter::LatexFunction(const std::string& name) const {
  // LaTeX has commands for these three names. Another language's name, such as tg, is set upright
  // by \operatorname, which comes from the amsmath package loaded in DocumentBegin.
  if (name == "tan" || name == "cot" || name == "arctan") return "\\" + name;
  return "\\operatorname{" + name + "}";
}

std::string StepsPrinter::Tan() const {
  const std::string name = T("solve.math.tan");
  // The no-break space keeps the function and φ on one line of text.
  return n_.latex() ? LatexFunction(name) + "\\varphi" : name + "\u00a0\u03c6";
}

std::string StepsPrinter::Fn(std::string_view id) const {
  const std::string name = T(id);
  return n_.latex() ? LatexFunction(name) : name;
}

// Writes φ exactly, followed by a decimal where the exact form is an arctangent. A missing tangent
// means cos φ = 0, so the sign of sin φ chooses 90° or −90°; a zero tangent leaves 0° or 180° to
// the sign of cos φ.
std::string StepsPrinter::Angle() const {
  const std::string phi = n_.Phi() + " = ";
  std::string exact;
  if (!s_.tan_phi) {
    exact = n_.Degrees(s_.sin_phi.Sign() > 0 ? "90" : n_.Minus() + "90");
  } else if (s_.tan_phi->IsZero()) {
    exact = n_.Degrees(s_.cos_phi.Sign() > 0 ? "0" : "180");
  } else {
    const Root t = *s_.tan_phi;
    const std::string value = Num(t);
    // Only a positive integer, or in LaTeX a single positive fraction, can follow arctan without
    // brackets and still be read correctly; a value such as −1/2 gets them.
    const bool bare = t.Sign() > 0 && (t.IsInteger() || (n_.latex() && IsOneFraction(value)));
    exact = Fn("solve.math.arctan") + (bare ? (n_.latex() ? " " : "\u00a0") + value : Paren(value));
    // An arctangent lies between −90° and 90°, where the cosine is positive, so a negative cosine
    // needs a half turn. It is taken against the sign of the tangent to stay within ±180°: cos φ =
    // −3/5 and sin φ = 4/5 give arctan(−4/3) + 180°, about 126.9°, while sin φ = −4/5 gives
    // arctan(4/3) − 180°, about −126.9°.
    if (s_.cos_phi.Sign() < 0)
      exact += (t.Sign() < 0 ? " + " : " " + n_.Minus() + " ") + n_.Degrees("180");
    // ±1 gives a whole angle, the one case the decimal need not stand for.
    if (exact::abs(t) == Root(1)) return phi + exact + " = " + n_.Degrees(Decimal(r_.phi_degrees));
    return phi + exact + n_.Approx() + n_.Degrees(Decimal(r_.phi_degrees));
  }
  return phi + exact;
}

void StepsPrinter::RotationReason() {
  const Coefficients& k = s_.coefficients;
  // This branch is for B ≠ 0. There cos φ cannot be zero, because the eigenvector equation would
  // then leave B sin φ = 0, so the tangent read below exists.
  if (r_.a_minus_lambda_X) {
    // (A − λ_X) cos φ + B sin φ = 0 with the numbers, and tg φ from it.
    const std::string lx = n_.LambdaX();
    const std::string general = Paren("A " + n_.Minus() + " " + lx) + (n_.latex() ? "" : " ") +
                                n_.Cos() + " + B" + (n_.latex() ? "" : " ") + n_.Sin() + " = 0";
    const std::string numbers =
        Sum({{Root(*r_.a_minus_lambda_X), n_.Cos()}, {Root(k.B), n_.Sin()}}) + " = 0";
    Para(T("solve.rotation.eigenvector",
           {M(lx + " = " + Num(Root(s_.lambda_X))), M(general), M(numbers)}));
    // Dividing the eigenvector equation by cos φ gives this quotient. With A = 5, B = 2 and λ_X =
    // 4 it is (4 − 5)/2 = −1/2.
    Display(Tan() + " = " + n_.Frac(n_.latex() ? lx + " - A" : "(" + lx + " \u2212 A)", "B") +
            " = " + Val(*s_.tan_phi));
    // A second route to the same angle, which lets the reader check the first: for A = 5, B = 2, C
    // = 8, cot 2φ = (5 − 8)/4 = −3/4, and tan φ = −1/2 gives (1 − 1/4)/(−1), also −3/4.
    const std::string cot = Fn("solve.math.cot") + (n_.latex() ? " 2\\varphi" : "\u00a02\u03c6");
    const std::string tan2 = n_.latex() ? LatexFunction(T("solve.math.tan")) + "^2\\varphi"
                                        : T("solve.math.tan") + "\u00b2\u00a0\u03c6";
    // The LaTeX string has to begin with \frac: the insertion below puts a d after the backslash
    // to make \dfrac.
    std::string substituted = n_.Frac(
        n_.latex() ? Num(k.A) + " - " + Factor(k.C)
                   : "(" + Num(k.A) + " \u2212 " + Factor(k.C) + ")",
        n_.latex() ? "2" + n_.Times() + Factor(k.B) : "(2" + n_.Times() + Factor(k.B) + ")");
    // Fractions inside a fraction: the outer one at full size, so that they are not tiny.
    if (n_.latex() && (!k.A.IsInteger() || !k.B.IsInteger() || !k.C.IsInteger()))
      substituted.insert(1, "d");
    Para(T("solve.rotation.cot",
           {M(cot + " = " +
              n_.Frac(n_.latex() ? "A - C" : "(A \u2212 C)", n_.latex() ? "2B" : "(2B)")),
            M(substituted + " = " + Num(*r_.cot_2phi) + " = " +
              n_.Frac(n_.latex() ? "1 - " + tan2 : "(1 \u2212 " + tan2 + ")",
                      n_.latex() ? "2" + Tan() : "(2 " + Tan() + ")"))}));
    return;
  }
  // B = 0: the axes x and y are already eigenvectors; X goes along the one of λ_X.
  const bool along_y = !s_.tan_phi;
  Para(T("solve.rotation.along",
         {M("B = 0"), M("x"), M("y"), M(n_.LambdaX() + " = " + Num(Root(s_.lambda_X))),
          M(n_.Sq(along_y ? "y" : "x")), M(along_y ? "y" : "x")}));
}

// The tangent fixes the line of the X axis but not which way it points. A parabola settles this by
// opening towards X > 0; the other kinds are symmetric about their centre or axis, so a sign
// convention on cos φ, or on sin φ when cos φ is zero, makes the choice.
void StepsPrinter::Direction() {
  if (s_.kind == solve::Kind::Parabola) {
    Para(T("solve.rotation.direction_parabola",
           {M("X > 0"), M("p > 0"), M(n_.Prime("x")), M(n_.LambdaY())}));
    return;
  }
  Para(T("solve.rotation.direction",
         {M(s_.cos_phi.IsZero() ? n_.Sin() + " > 0" : n_.Cos() + " > 0")}));
}

void StepsPrinter::Rotation() {
  Heading(T("solve.step.rotation"));
  const std::string xp = n_.Prime("x"), yp = n_.Prime("y");
  if (!s_.rotated) {
    Para(T("solve.rotation.none", {M(n_.Phi() + " = 0"), M("x"), M("y")}));
  } else {
    RotationReason();
    Direction();
    Para(T("solve.rotation.angle", {M("x"), M(Angle())}));
    Para(T("solve.rotation.cos_sin",
           {M(n_.Cos() + " = " + Val(s_.cos_phi)), M(n_.Sin() + " = " + Val(s_.sin_phi))}));
    Para(T("solve.rotation.basis",
           {M(n_.Prime(n_.Sub("e", 1)) + " = " + PointText(n_.Cos(), n_.Sin()) + " = " + Pt(s_.e1)),
            M(n_.Prime(n_.Sub("e", 2)) + " = " + PointText(n_.Minus() + n_.Sin(), n_.Cos()) +
              " = " + Pt(s_.e2))}));
    Para(T("solve.rotation.substitution"));
    const std::string sep = n_.latex() ? ", \\quad " : ",   ";
    const std::string gap = n_.latex() ? "" : " ";  // x′ cos φ; TeX spaces \cos itself
    // The substitution is displayed twice, first in terms of φ and then with the numbers. For cos
    // φ = 2/√5 and sin φ = −1/√5 it turns 5x² + 4xy + 8y² into 4x′² + 9y′²: the cross term
    // vanishes and the eigenvalues remain.
    Display("x = " + xp + gap + n_.Cos() + " " + n_.Minus() + " " + yp + gap + n_.Sin() + sep +
            "y = " + xp + gap + n_.Sin() + " + " + yp + gap + n_.Cos());
    Display("x = " + Sum({{s_.cos_phi, xp}, {-s_.sin_phi, yp}}) + sep +
            "y = " + Sum({{s_.sin_phi, xp}, {s_.cos_phi, yp}}));
  }
  const RotatedEquation& r = s_.after_rotation;
  if (s_.rotated)
    Para(T("solve.rotation.equation"));
  else
    Para(T("solve.rotation.equation_same", {M(xp + " = x, " + yp + " = y")}));
  // Printed even without a rotation, because the translation step works in x′ and y′ in either
  // case.
  Display(Equation({r.A, r.B, r.C, r.D, r.E, r.F}, xp, yp));
}

std::string StepsPrinter::Grouping(const std::string& v, const Root& u) const {
  return Paren(Sum({{Root(1), n_.Sq(v)}, {u, v}}));
}

// Shows the squares being completed, from the rotated equation to the one in shifted variables.
// For 4x′² − 8x′ the bracket is 4(x′² − 2x′), which becomes 4(x′ − 1)² − 4, with x0 = 1.
void StepsPrinter::CompletingSquares() {
  const RotatedEquation& e = s_.after_rotation;
  const std::string xp = n_.Prime("x"), yp = n_.Prime("y");
  const Root& x0 = s_.origin_rotated.x;
  const Root& y0 = s_.origin_rotated.y;
  const auto squared = [&](const std::string& v, const Root& v0) {
    return v0.IsZero() ? n_.Sq(v) : n_.Sq(Paren(Shifted(v, v0)));
  };
  const bool parabola = s_.kind == solve::Kind::Parabola;
  const Root linear_x = Root(2) * e.D;
  Para(T("solve.translation.squares"));
  // Without a linear term beside a square there is nothing to complete, and only the final form
  // below is displayed.
  if (r_.squares && !(r_.x_linear.IsZero() && r_.y_linear.IsZero())) {
    // λ_X(x′² + u x′) + λ_Y(y′² + v y′) + 2D′x′ + F = 0: the terms of each variable together.
    const auto grouped = [&](const Root& lambda, const std::string& v, const Root& u) {
      return std::pair<Root, std::string>{lambda, u.IsZero() ? n_.Sq(v) : Grouping(v, u)};
    };
    // A parabola has no x′², so its term 2D′x′ fits in no bracket and is carried separately until
    // the constant is absorbed into it.
    Display(Sum({grouped(e.A, xp, r_.x_linear),
                 grouped(e.C, yp, r_.y_linear),
                 {parabola ? linear_x : Root(0), xp},
                 {e.F, ""}}) +
            " = 0");
    // Each bracket a square less the square it adds.
    Display(Sum({{e.A, squared(xp, x0)},
                 {-r_.x_square, ""},
                 {e.C, squared(yp, y0)},
                 {-r_.y_square, ""},
                 {parabola ? linear_x : Root(0), xp},
                 {e.F, ""}}) +
            " = 0");
    // Collects the constants before x′ is shifted: y′² − 4y′ − 6x′ + 10 = 0 becomes (y′ − 2)² −
    // 6x′ + 6 = 0, and the last display then takes out −6(x′ − 1). With nothing left over, this
    // line would only repeat that display.
    if (parabola && !r_.rest.IsZero())
      Display(Sum({{e.C, squared(yp, y0)}, {linear_x, xp}, {r_.rest, ""}}) + " = 0");
  }
  const std::string sx = x0.IsZero() ? xp : Paren(Shifted(xp, x0));
  Display(Sum({{s_.reduced_XX, squared(xp, x0)},
               {s_.reduced_YY, squared(yp, y0)},
               {Root(2) * s_.reduced_X, sx},
               {s_.reduced_F, ""}}) +
          " = 0");
}

void StepsPrinter::Translation() {
  Heading(T("solve.step.translation"));
  const std::string xp = n_.Prime("x"), yp = n_.Prime("y");
  const Root& x0 = s_.origin_rotated.x;
  const Root& y0 = s_.origin_rotated.y;
  CompletingSquares();
  const std::string x0n = n_.Sub("x", 0), y0n = n_.Sub("y", 0);
  const std::string x0p = n_.Prime(x0n), y0p = n_.Prime(y0n);
  Para(T("solve.translation.shift", {M("X = " + Shifted(xp, x0)), M("Y = " + Shifted(yp, y0))}));
  // The same point O′ is given in both frames: first as the shift found in x′ and y′, then turned
  // back into x and y.
  Para(T("solve.translation.origin",
         {M(n_.Prime("O")), M(PointText(x0p, y0p) + " = " + Pt(s_.origin_rotated)),
          M(PointText(x0n, y0n) + " = " + Pt(s_.origin))}));
  Para(T("solve.translation.reduced", {M("X, Y")}));
  Display(Sum({{s_.reduced_XX, n_.Sq("X")},
               {s_.reduced_YY, n_.Sq("Y")},
               {Root(2) * s_.reduced_X, "X"},
               {s_.reduced_F, ""}}) +
          " = 0");
  Para(T("solve.translation.canonical"));
  // CanonicalEquation would divide both squares by R². For a2 = 4 this writes X² + Y² = 4 instead,
  // and the next sentence reads off R = 2.
  if (s_.is_circle) {
    // A circle is written with its radius: X² + Y² = R².
    Display(n_.Sq("X") + " + " + n_.Sq("Y") + " = " + Num(Root(s_.a2)));
    Para(T("solve.translation.circle",
           {M(n_.Sq("X") + " + " + n_.Sq("Y") + " = " + n_.Sq("R")), M("R = " + Val(*s_.a))}));
  } else {
    Display(CanonicalEquation(s_, n_.sx));
  }
  const std::string sep = n_.latex() ? ", \\quad " : ",   ";
  Para(T("solve.translation.back"));
  // Combines the shift and the rotation in one formula. The origin here is in x and y, not in x′
  // and y′, since it is added after the turn back.
  Display("x = " + x0n + " + X " + n_.Cos() + " " + n_.Minus() + " Y " + n_.Sin() + sep +
          "y = " + y0n + " + X " + n_.Sin() + " + Y " + n_.Cos());
  // Without a rotation or a shift the formula reduces to x = X, y = Y, so the version with numbers
  // is left out.
  if (s_.rotated || !s_.origin.x.IsZero() || !s_.origin.y.IsZero()) {
    Para(T("solve.translation.back_numbers"));
    Display("x = " + Sum({{s_.origin.x, ""}, {s_.cos_phi, "X"}, {-s_.sin_phi, "Y"}}) + sep +
            "y = " + Sum({{s_.origin.y, ""}, {s_.sin_phi, "X"}, {s_.cos_phi, "Y"}}));
  }
}

// Not for the JSON format: AppendSolution sends that to PrintJson, and Title would treat it as
// LaTeX.
std::string PrintSteps(const Solution& solution, Format format, lang::Language language,
                       std::string_view input) {
  return StepsPrinter(solution, format, language, input).Print();
}

}  // namespace conic::solve
