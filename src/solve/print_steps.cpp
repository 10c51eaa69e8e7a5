// The textbook solution as text, Markdown or LaTeX: the same steps in each, the words from the
// language's table, the mathematics in Unicode (text) or in LaTeX (Markdown's $…$ and LaTeX).
// The numbers between the results come from Explain (reasoning.h): nothing here is computed.
#include <stdexcept>
#include <utility>
#include <vector>

#include "solve/entered_equation.h"
#include "solve/formula.h"
#include "solve/json_writer.h"
#include "solve/latex_layout.h"
#include "solve/print_internal.h"
#include "solve/reasoning.h"

namespace conic::solve {
namespace {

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

// The number of characters of a UTF-8 string, for aligning the columns of a matrix.
std::size_t Width(std::string_view s) {
  std::size_t n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Whether LaTeX holds something taller than a line: a fraction or a root.
bool IsTall(const std::string& latex) {
  return latex.find("\\frac") != std::string::npos || latex.find("\\sqrt") != std::string::npos;
}

// The mathematics the message tables mark with $…$, in LaTeX: the few Unicode signs they use.
std::string LatexOfMarkedMath(std::string_view math) {
  std::string out;
  for (std::size_t i = 0; i < math.size(); ++i) {
    const std::string_view rest = math.substr(i);
    if (rest.rfind("\u2265", 0) == 0) {
      out += "\\geq ";
      i += 2;
    } else if (rest.rfind("\u2264", 0) == 0) {
      out += "\\leq ";
      i += 2;
    } else if (rest.rfind("\u00b2", 0) == 0) {
      out += "^2";
      i += 1;
    } else if (rest.rfind("\u2212", 0) == 0) {
      out += '-';
      i += 2;
    } else {
      out += math[i];
    }
  }
  return out;
}

class Printer {
 public:
  Printer(const Solution& s, Format format, lang::Language language, std::string_view input)
      : s_(s),
        r_(Explain(s)),
        input_(input),
        format_(format),
        language_(language),
        n_{format == Format::kText ? Syntax::Text : Syntax::Latex},
        f_(n_.sx, language, format == Format::kLatex) {}

  std::string Print() {
    Title();
    Matrices();
    Kind();
    Characteristic();
    Rotation();
    Translation();
    Properties();
    Check();
    if (format_ != Format::kLatex) out_ += "\n";
    return std::move(out_);
  }

 private:
  // ---- the document's structure, by format

  // The table's words with the arguments in place. The words are plain text but for their
  // mathematics, marked $…$: kept as such in Markdown and LaTeX (where the few other special
  // characters are escaped), unmarked in text. The arguments are already in the format.
  std::string T(std::string_view id, std::vector<std::string> args = {}) const {
    const std::string pattern =
        lang::Text(language_, id, {"{1}", "{2}", "{3}", "{4}", "{5}", "{6}", "{7}", "{8}", "{9}"});
    std::string marked;
    bool math = false;
    std::string piece;
    for (char c : pattern) {
      if (c == '$') {
        if (format_ == Format::kText || !math) {
          marked += piece;
        } else {
          marked += "$" + LatexOfMarkedMath(piece) + "$";
        }
        piece.clear();
        math = !math;
        continue;
      }
      if (format_ == Format::kLatex && !math && (c == '%' || c == '&' || c == '#' || c == '_'))
        piece += '\\';
      piece += c;
    }
    marked += piece;
    return lang::Substitute(marked, args);
  }
  // Inline mathematics.
  std::string M(const std::string& math) const {
    return format_ == Format::kText ? math : "$" + math + "$";
  }
  void Heading(const std::string& text) {
    switch (format_) {
      case Format::kText:
        out_ += "\n" + text + "\n";
        break;
      case Format::kMarkdown:
        out_ += "### " + text + "\n\n";
        break;
      default:
        out_ += "\\subsection*{" + text + "}\n\n";
        break;
    }
  }
  void Para(const std::string& text) {
    out_ += text;
    out_ += format_ == Format::kText ? "\n" : "\n\n";
  }
  // Displayed mathematics; in text each line of it indented.
  void Display(const std::string& math) {
    switch (format_) {
      case Format::kText: {
        std::size_t start = 0;
        while (start <= math.size()) {
          const std::size_t end = math.find('\n', start);
          out_ += "    " + math.substr(start, end - start) + "\n";
          if (end == std::string::npos) break;
          start = end + 1;
        }
        break;
      }
      case Format::kMarkdown:
        out_ += "$$" + math + "$$\n\n";
        break;
      default:
        // TeX breaks no displayed formula: a long one is set on several lines.
        out_ += "\\[ " + BreakDisplay(math) + " \\]\n\n";
        break;
    }
  }

  // ---- numbers and expressions

  std::string Num(const Rational& r) const { return exact::Print(r, n_.sx); }
  std::string Num(const Root& r) const { return r.Print(n_.sx); }
  // Brackets that grow with a fraction or a root inside them in LaTeX.
  std::string Paren(const std::string& inner) const {
    if (n_.latex() && IsTall(inner)) return "\\left(" + inner + "\\right)";
    return "(" + inner + ")";
  }
  // A value with its decimal beside it when it is not a whole number.
  std::string Val(const Root& r) const { return f_.Value(r); }
  std::string Decimal(const Root& r) const { return f_.Decimal(r); }
  std::string Decimal(double d) const { return f_.Decimal(d); }
  // A number as a factor of a product in a substitution: negative ones in parentheses.
  std::string Factor(const Rational& r) const {
    const std::string s = Num(r);
    if (r < 0 || (!n_.latex() && !r.IsInteger())) return Paren(s);
    return s;
  }
  std::string PointText(const Root& x, const Root& y) const {
    return PointText(Coordinate(x), Coordinate(y));
  }
  // A coordinate too wide for a line as a fraction goes with a slash, so that TeX may break it.
  std::string Coordinate(const Root& v) const {
    std::string s = Num(v);
    if (format_ == Format::kLatex && LatexWidth(s) > kDisplayWidth * 0.7) s = Slashed(s);
    return s;
  }
  std::string PointText(const std::string& x, const std::string& y) const {
    if (format_ != Format::kLatex) return f_.Coordinates(x, y);
    // Brackets that grow with fractions hold a short point on one line; a long one may break
    // after its separator.
    if ((IsTall(x) || IsTall(y)) && LatexWidth(x) + LatexWidth(y) <= kDisplayWidth / 2)
      return "\\left(" + x + (f_.decimal_comma ? "; " : ", ") + y + "\\right)";
    return f_.Coordinates(x, y);
  }
  std::string Pt(const Point& p) const {
    std::string s = PointText(p.x, p.y);
    if (!p.x.IsInteger() || !p.y.IsInteger())
      s += n_.Approx() + PointText(Decimal(p.x), Decimal(p.y));
    return s;
  }

  // c·m for a coefficient c and a monomial m; with `first` the sign leads, else " + " or " − ".
  std::string Term(const Root& c, const std::string& m, bool first) const {
    return f_.Term(c, m, first);
  }
  std::string Sum(const std::vector<std::pair<Root, std::string>>& terms) const {
    return f_.Sum(terms);
  }
  // v − v0, or v + |v0|, or v alone.
  std::string Shifted(const std::string& v, const Root& v0) const {
    if (v0.IsZero()) return v;
    return v + Term(-v0, "", false);
  }
  std::string Equation(const std::vector<Root>& k, const std::string& x,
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
  std::string LineSide(const Line& l, const std::string& x, const std::string& y) const {
    return Sum({{l.a, x}, {l.b, y}, {l.c, ""}});
  }
  std::string LineEq(const Line& l, const std::string& x, const std::string& y) const {
    return f_.LineEquation(l, x, y);
  }

  template <std::size_t N>
  std::string Matrix(const std::array<std::array<Rational, N>, N>& m) const {
    if (n_.latex()) {
      // Fractions at their full size, and room between the rows for them.
      bool fractions = false;
      for (const auto& row : m)
        for (const Rational& v : row) fractions = fractions || !v.IsInteger();
      std::string s = "\\begin{pmatrix}";
      for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = 0; j < N; ++j) {
          std::string v = Num(m[i][j]);
          if (const std::size_t at = v.find("\\frac"); at != std::string::npos)
            v.insert(at + 1, "d");
          s += (j ? " & " : " ") + v;
        }
        // Markdown renderers may read "\\[" as an escaped bracket: the room is LaTeX's only.
        const bool room = fractions && format_ == Format::kLatex;
        s += i + 1 < N ? (room ? " \\\\[1ex]" : " \\\\") : " ";
      }
      return s + "\\end{pmatrix}";
    }
    std::array<std::size_t, N> widths{};
    for (std::size_t i = 0; i < N; ++i)
      for (std::size_t j = 0; j < N; ++j) widths[j] = std::max(widths[j], Width(Num(m[i][j])));
    std::string s;
    for (std::size_t i = 0; i < N; ++i) {
      const bool top = i == 0, bottom = i + 1 == N;
      s += top ? "\u239b" : bottom ? "\u239d" : "\u239c";
      for (std::size_t j = 0; j < N; ++j) {
        const std::string v = Num(m[i][j]);
        s += std::string(widths[j] - Width(v) + (j ? 2 : 1), ' ') + v;
      }
      s += top ? " \u239e" : bottom ? " \u23a0" : " \u239f";
      if (!bottom) s += "\n";
    }
    return s;
  }

  // ---- the steps

  void Title() {
    const Coefficients& k = s_.coefficients;
    // As entered; the six numbers show the equation they make.
    const std::string equation = EnteredEquation(input_, n_.sx)
                                     .value_or(Equation({k.A, k.B, k.C, k.D, k.E, k.F}, "x", "y"));
    const std::string title = T("solve.doc.equation", {M(equation)});
    switch (format_) {
      case Format::kText:
        out_ += title + "\n" + std::string(Width(title), '=') + "\n";
        break;
      case Format::kMarkdown:
        out_ += "## " + title + "\n\n";
        break;
      default:
        out_ += "\\section*{" + title + "}\n\n";
        break;
    }
    Para(T("solve.doc.coefficients",
           {M("B, D, E"), M("xy, x, y"),
            M("A = " + Num(k.A) + ", B = " + Num(k.B) + ", C = " + Num(k.C) + ", D = " + Num(k.D) +
              ", E = " + Num(k.E) + ", F = " + Num(k.F))}));
  }

  void Matrices() {
    const Coefficients& k = s_.coefficients;
    Heading(T("solve.step.matrices"));
    Para(T("solve.matrices.quadratic"));
    Display(Matrix(s_.matrix));
    Para(T("solve.matrices.extended"));
    Display(Matrix(s_.extended));
    Para(T("solve.matrices.invariants", {M(n_.Sub("I", 3))}));
    std::string inv =
        n_.Sub("I", 1) + " = A + C = " + Factor(k.A) + " + " + Factor(k.C) + " = " + Num(s_.I1);
    Display(inv);
    Display(n_.Sub("I", 2) + " = AC " + n_.Minus() + " " + n_.Sq("B") + " = " + Factor(k.A) +
            n_.Times() + Factor(k.C) + " " + n_.Minus() + " " + f_.Squared(k.B) + " = " +
            Num(s_.I2));
    Display(n_.Sub("I", 3) + " = " + (n_.latex() ? "\\det" : "det") + " = " + Num(s_.I3));
    if (s_.sign_I2 == 0 && s_.sign_I3 == 0) {
      Para(T("solve.matrices.k1", {M(n_.Sub("I", 2) + " = " + n_.Sub("I", 3) + " = 0")}));
      Display(n_.Sub("K", 1) + " = (AF " + n_.Minus() + " " + n_.Sq("D") + ") + (CF " + n_.Minus() +
              " " + n_.Sq("E") + ") = " + Num(s_.K1));
    }
  }

  static const char* Relation(int sign) { return sign > 0 ? " > 0" : sign < 0 ? " < 0" : " = 0"; }

  std::string KindName() const {
    if (s_.is_circle) return T("solve.kind.circle");
    return T(std::string("solve.kind.") + JsonName(s_.kind));
  }

  void Kind() {
    Heading(T("solve.step.kind"));
    const std::string i2 =
        n_.Sub("I", 2) + (s_.sign_I2 == 0 ? " = 0" : " = " + Num(s_.I2) + Relation(s_.sign_I2));
    const std::string i3 = s_.sign_I3 == 0 ? n_.Sub("I", 3) + " = 0"
                                           : n_.Sub("I", 3) + " = " + Num(s_.I3) + n_.Neq() + "0";
    switch (s_.sign_I2) {
      case 1: {
        Para(T("solve.kind.elliptic", {M(i2)}));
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

  // Why λ_X is the root it is, by kind.
  std::string WhyLambdaX() const {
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

  void Characteristic() {
    Heading(T("solve.step.characteristic"));
    const std::string l = n_.Lambda();
    Display(Sum({{Root(1), n_.Sq(l)}, {Root(-s_.I1), l}, {Root(s_.I2), ""}}) + " = 0");
    Para(T("solve.characteristic.discriminant",
           {M("(A " + n_.Minus() + " C)" + (n_.latex() ? "^2" : "\u00b2") + " + 4" + n_.Sq("B") +
              " = " + Num(s_.discriminant))}));
    Para(T("solve.characteristic.roots",
           {M(n_.Sub(l, 1) + " = " + Val(s_.lambda1)), M(n_.Sub(l, 2) + " = " + Val(s_.lambda2))}));
    if (s_.lambda1 == s_.lambda2) {
      Para(T("solve.characteristic.equal",
             {M(n_.LambdaX() + " = " + n_.LambdaY() + " = " + Val(s_.lambda_X))}));
      return;
    }
    const int y_index = 3 - r_.lambda_X_index;
    Para(T("solve.characteristic.axes",
           {M(n_.LambdaX() + " = " + n_.Sub(l, r_.lambda_X_index) + " = " + Val(s_.lambda_X)),
            M(n_.LambdaY() + " = " + n_.Sub(l, y_index) + " = " + Val(s_.lambda_Y)),
            M(n_.Sq(n_.Prime("x"))), M(n_.Sq(n_.Prime("y"))), WhyLambdaX()}));
  }

  // A function's name in LaTeX: TeX's own \tan where it has one, else set upright.
  std::string LatexFunction(const std::string& name) const {
    if (name == "tan" || name == "cot" || name == "arctan") return "\\" + name;
    return "\\operatorname{" + name + "}";
  }
  std::string Tan() const {
    const std::string name = T("solve.math.tan");
    return n_.latex() ? LatexFunction(name) + "\\varphi" : name + "\u00a0\u03c6";
  }
  std::string Fn(std::string_view id) const {
    const std::string name = T(id);
    return n_.latex() ? LatexFunction(name) : name;
  }

  // φ = arctg t (± 180° when X points to x < 0), with its decimal in degrees.
  std::string Angle() const {
    const std::string phi = n_.Phi() + " = ";
    std::string exact;
    if (!s_.tan_phi) {
      exact = n_.Degrees(s_.sin_phi.Sign() > 0 ? "90" : n_.Minus() + "90");
    } else if (s_.tan_phi->IsZero()) {
      exact = n_.Degrees(s_.cos_phi.Sign() > 0 ? "0" : "180");
    } else {
      const Root t = *s_.tan_phi;
      const std::string value = Num(t);
      const bool bare = t.Sign() > 0 && (t.IsInteger() || (n_.latex() && IsOneFraction(value)));
      exact =
          Fn("solve.math.arctan") + (bare ? (n_.latex() ? " " : "\u00a0") + value : Paren(value));
      if (s_.cos_phi.Sign() < 0)
        exact += (t.Sign() < 0 ? " + " : " " + n_.Minus() + " ") + n_.Degrees("180");
      // ±1 gives a whole angle, the one case the decimal need not stand for.
      if (exact::abs(t) == Root(1))
        return phi + exact + " = " + n_.Degrees(Decimal(r_.phi_degrees));
      return phi + exact + n_.Approx() + n_.Degrees(Decimal(r_.phi_degrees));
    }
    return phi + exact;
  }

  void RotationReason() {
    const Coefficients& k = s_.coefficients;
    if (r_.a_minus_lambda_X) {
      // (A − λ_X) cos φ + B sin φ = 0 with the numbers, and tg φ from it.
      const std::string lx = n_.LambdaX();
      const std::string general = Paren("A " + n_.Minus() + " " + lx) + (n_.latex() ? "" : " ") +
                                  n_.Cos() + " + B" + (n_.latex() ? "" : " ") + n_.Sin() + " = 0";
      const std::string numbers =
          Sum({{Root(*r_.a_minus_lambda_X), n_.Cos()}, {Root(k.B), n_.Sin()}}) + " = 0";
      Para(T("solve.rotation.eigenvector",
             {M(lx + " = " + Num(Root(s_.lambda_X))), M(general), M(numbers)}));
      Display(Tan() + " = " + n_.Frac(n_.latex() ? lx + " - A" : "(" + lx + " \u2212 A)", "B") +
              " = " + Val(*s_.tan_phi));
      const std::string cot = Fn("solve.math.cot") + (n_.latex() ? " 2\\varphi" : "\u00a02\u03c6");
      const std::string tan2 = n_.latex() ? LatexFunction(T("solve.math.tan")) + "^2\\varphi"
                                          : T("solve.math.tan") + "\u00b2\u00a0\u03c6";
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

  void Direction() {
    if (s_.kind == solve::Kind::Parabola) {
      Para(T("solve.rotation.direction_parabola",
             {M("X > 0"), M("p > 0"), M(n_.Prime("x")), M(n_.LambdaY())}));
      return;
    }
    Para(T("solve.rotation.direction",
           {M(s_.cos_phi.IsZero() ? n_.Sin() + " > 0" : n_.Cos() + " > 0")}));
  }

  void Rotation() {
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
             {M(n_.Prime(n_.Sub("e", 1)) + " = " + PointText(n_.Cos(), n_.Sin()) + " = " +
                Pt(s_.e1)),
              M(n_.Prime(n_.Sub("e", 2)) + " = " + PointText(n_.Minus() + n_.Sin(), n_.Cos()) +
                " = " + Pt(s_.e2))}));
      Para(T("solve.rotation.substitution"));
      const std::string sep = n_.latex() ? ", \\quad " : ",   ";
      const std::string gap = n_.latex() ? "" : " ";  // x′ cos φ; TeX spaces \cos itself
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
    Display(Equation({r.A, r.B, r.C, r.D, r.E, r.F}, xp, yp));
  }

  // λ(v² + u·v) for a variable v with its coefficient u inside the bracket, or λv² when u = 0.
  std::string Grouping(const std::string& v, const Root& u) const {
    return Paren(Sum({{Root(1), n_.Sq(v)}, {u, v}}));
  }

  void CompletingSquares() {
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
    if (r_.squares && !(r_.x_linear.IsZero() && r_.y_linear.IsZero())) {
      // λ_X(x′² + u x′) + λ_Y(y′² + v y′) + 2D′x′ + F = 0: the terms of each variable together.
      const auto grouped = [&](const Root& lambda, const std::string& v, const Root& u) {
        return std::pair<Root, std::string>{lambda, u.IsZero() ? n_.Sq(v) : Grouping(v, u)};
      };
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

  void Translation() {
    Heading(T("solve.step.translation"));
    const std::string xp = n_.Prime("x"), yp = n_.Prime("y");
    const Root& x0 = s_.origin_rotated.x;
    const Root& y0 = s_.origin_rotated.y;
    CompletingSquares();
    const std::string x0n = n_.Sub("x", 0), y0n = n_.Sub("y", 0);
    const std::string x0p = n_.Prime(x0n), y0p = n_.Prime(y0n);
    Para(T("solve.translation.shift", {M("X = " + Shifted(xp, x0)), M("Y = " + Shifted(yp, y0))}));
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
    Display("x = " + x0n + " + X " + n_.Cos() + " " + n_.Minus() + " Y " + n_.Sin() + sep +
            "y = " + y0n + " + X " + n_.Sin() + " + Y " + n_.Cos());
    if (s_.rotated || !s_.origin.x.IsZero() || !s_.origin.y.IsZero()) {
      Para(T("solve.translation.back_numbers"));
      Display("x = " + Sum({{s_.origin.x, ""}, {s_.cos_phi, "X"}, {-s_.sin_phi, "Y"}}) + sep +
              "y = " + Sum({{s_.origin.y, ""}, {s_.sin_phi, "X"}, {s_.cos_phi, "Y"}}));
    }
  }

  // ---- the properties, in the canonical frame and in the entered one

  std::vector<std::string> Points(const std::vector<InBoth<Point>>& items, bool original) const {
    std::vector<std::string> out;
    for (const InBoth<Point>& p : items) out.push_back(Pt(original ? p.original : p.canonical));
    return out;
  }
  std::vector<std::string> Lines(const std::vector<InBoth<Line>>& items, bool original) const {
    std::vector<std::string> out;
    for (const InBoth<Line>& l : items)
      out.push_back(original ? f_.TextbookEquation(l.original) : LineEq(l.canonical, "X", "Y"));
    return out;
  }
  std::string Inline(const std::vector<std::string>& items) const {
    std::string s;
    for (const std::string& item : items) s += (s.empty() ? "" : "; ") + M(item);
    return s;
  }
  // The list in both frames. In LaTeX a list in the entered frame with a long item is set
  // displayed, an item a line, each broken where it is still too long for one.
  void Both(std::string_view name_one, std::string_view name_many,
            const std::vector<std::string>& canonical, const std::vector<std::string>& original) {
    if (canonical.empty()) return;
    const std::string name = T(canonical.size() == 1 ? name_one : name_many);
    bool long_item = false;
    for (const std::string& item : original)
      long_item = long_item || (format_ == Format::kLatex && LatexWidth(item) > kDisplayWidth / 2);
    if (!long_item) {
      Para(T("solve.props.both", {name, Inline(canonical), Inline(original)}));
      return;
    }
    Para(T("solve.props.both_display", {name, Inline(canonical)}));
    std::string lines;
    for (const std::string& item : original)
      lines += (lines.empty() ? "" : " \\\\\n") + BreakDisplay(item);
    out_ += "\\[ \\begin{gathered} " + lines + " \\end{gathered} \\]\n\n";
  }
  void Scalar(std::string_view name, const std::string& math) {
    Para(T("solve.props.value", {T(name), M(math)}));
  }

  // The left-hand side as the product of the lines, read off in turn.
  void Factored() {
    if (!r_.factor) return;
    const Line& l1 = s_.lines.front().original;
    const Line& l2 = s_.lines.back().original;
    const Rational& f = *r_.factor;
    std::string product = f == 1                        ? ""
                          : f == -1                     ? n_.Minus()
                          : n_.latex() || f.IsInteger() ? Num(f)
                                                        : Paren(Num(f));
    product += "(" + LineSide(l1, "x", "y") + ")";
    product += s_.lines.size() == 1 ? n_.Sq("") : "(" + LineSide(l2, "x", "y") + ")";
    Para(T("solve.props.factored"));
    Display(product + " = 0");
    Para(T("solve.props.from_factors", {Inline(Lines(s_.lines, true))}));
  }

  void Properties() {
    Heading(T("solve.step.properties"));
    const bool imaginary =
        s_.kind == solve::Kind::ImaginaryEllipse || s_.kind == solve::Kind::ImaginaryParallelLines;
    if (imaginary) Para(T("solve.props.no_points"));
    if (s_.centre) {
      const char* name = s_.kind == solve::Kind::Point ? "solve.prop.point" : "solve.prop.centre";
      Both(name, name, {Pt(s_.centre->canonical)}, {Pt(s_.centre->original)});
    }
    if (s_.vertex && s_.kind == solve::Kind::Parabola)
      Both("solve.prop.vertex", "solve.prop.vertex", {Pt(s_.vertex->canonical)},
           {Pt(s_.vertex->original)});
    const bool hyperbola = s_.kind == solve::Kind::Hyperbola;
    if (s_.is_circle && s_.a) {
      Scalar("solve.prop.radius", "R = " + Val(*s_.a));
    } else if (s_.kind == solve::Kind::ParallelLines && s_.a) {
      Scalar("solve.prop.half_distance", "a = " + Val(*s_.a));
    } else if (s_.a && s_.b) {
      Para(T(hyperbola ? "solve.prop.real_imaginary" : "solve.prop.major_minor",
             {M("a = " + Val(*s_.a)), M("b = " + Val(*s_.b))}));
    }
    if (s_.c && !s_.is_circle) {
      // c² = a² ∓ b² with the numbers.
      const std::string sign = hyperbola ? " + " : " " + n_.Minus() + " ";
      Scalar("solve.prop.focal", "c = " + n_.Sqrt(n_.Sq("a") + sign + n_.Sq("b")) + " = " +
                                     n_.Sqrt(Num(Root(s_.a2)) + sign + Num(Root(s_.b2))) + " = " +
                                     Val(*s_.c));
    }
    if (s_.eccentricity) {
      const bool ratio = s_.c && s_.a && !s_.is_circle;
      Scalar("solve.prop.eccentricity",
             "e = " + (ratio ? n_.Frac("c", "a") + " = " : std::string()) + Val(*s_.eccentricity));
    }
    if (s_.p) Scalar("solve.prop.parameter", "p = " + Val(*s_.p));
    if (!s_.is_circle) {
      Both("solve.prop.focus", "solve.prop.foci", Points(s_.foci, false), Points(s_.foci, true));
      if (s_.kind != solve::Kind::Parabola)
        Both("solve.prop.vertex", "solve.prop.vertices", Points(s_.vertices, false),
             Points(s_.vertices, true));
    }
    Both("solve.prop.directrix", "solve.prop.directrices", Lines(s_.directrices, false),
         Lines(s_.directrices, true));
    Both("solve.prop.asymptote", "solve.prop.asymptotes", Lines(s_.asymptotes, false),
         Lines(s_.asymptotes, true));
    Both("solve.prop.axis", "solve.prop.axes", Lines(s_.axes, false), Lines(s_.axes, true));
    Factored();
    Both("solve.prop.line", "solve.prop.lines", Lines(s_.lines, false), Lines(s_.lines, true));
  }

  // ---- the check: O′ substituted back

  // c·(factors) with the sign leading as in Sum: "5·2", " − 10·2", " + 2²".
  // With `every`, a coefficient 1 is written too.
  std::string Product(const Rational& c, const std::string& factors, bool first,
                      bool every = false) const {
    const bool negative = c < 0;
    std::string s =
        first ? (negative ? n_.Minus() : "") : (negative ? " " + n_.Minus() + " " : " + ");
    const Rational a = negative ? -c : c;
    if (factors.empty()) return s + Num(a);
    if (a == 1 && !every) return s + factors;
    const bool bare = a.IsInteger() || n_.latex();
    return s + (bare ? Num(a) : Paren(Num(a))) + n_.Times() + factors;
  }
  std::string Values(const std::vector<Rational>& values) const {
    std::vector<std::pair<Root, std::string>> terms;
    for (const Rational& v : values) terms.push_back({Root(v), ""});
    return Sum(terms);
  }

  // "= values = total", without the values when they say no more than the total.
  std::string Outcome(const Substitution& sub) const {
    const std::string values = Values(sub.terms), total = Num(sub.total);
    return values == total ? " = " + total : " = " + values + " = " + total;
  }

  void Check() {
    const Coefficients& k = s_.coefficients;
    const Rational x = s_.origin.x.AsSurd().a(), y = s_.origin.y.AsSurd().a();
    const std::string fx = Factor(x), fy = Factor(y);
    const std::string point = M(n_.Prime("O") + " = " + PointText(s_.origin.x, s_.origin.y));
    if (r_.check_on_curve) {
      // Ax² + 2Bxy + Cy² + 2Dx + 2Ey + F at O′, term by term.
      const std::vector<std::pair<Rational, std::string>> terms = {
          {k.A, n_.Sq(fx)}, {2 * k.B, fx + n_.Times() + fy},
          {k.C, n_.Sq(fy)}, {2 * k.D, fx},
          {2 * k.E, fy},    {k.F, ""}};
      std::string substituted;
      for (const auto& [c, factors] : terms)
        if (c != 0) substituted += Product(c, factors, substituted.empty());
      Para(T("solve.check.on_curve", {point}));
      Display(substituted + Outcome(r_.check.front()));
      return;
    }
    // A x₀ + B y₀ + D and B x₀ + C y₀ + E, every coefficient shown, zeros too.
    Para(T("solve.check.centre", {point}));
    const std::string x0 = n_.Sub("x", 0), y0 = n_.Sub("y", 0);
    const std::vector<std::array<Rational, 3>> rows = {{k.A, k.B, k.D}, {k.B, k.C, k.E}};
    const char* const names[2][3] = {{"A", "B", "D"}, {"B", "C", "E"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const auto& [a, b, c] = rows[i];
      const std::string general =
          std::string(names[i][0]) + x0 + " + " + names[i][1] + y0 + " + " + names[i][2];
      const std::string substituted =
          Product(a, fx, true, true) + Product(b, fy, false, true) + Product(c, "", false, true);
      Display(general + " = " + substituted + Outcome(r_.check[i]));
    }
  }

  const Solution& s_;
  Reasoning r_;
  std::string_view input_;
  Format format_;
  lang::Language language_;
  Notation n_;
  Formula f_;
  std::string out_;
};

}  // namespace

std::string PrintSteps(const Solution& solution, Format format, lang::Language language,
                       std::string_view input) {
  return Printer(solution, format, language, input).Print();
}

}  // namespace conic::solve
