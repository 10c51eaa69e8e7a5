// The textbook solution as text, Markdown or LaTeX: the same steps in each, the words from the
// language's table, the mathematics in Unicode (text) or in LaTeX (Markdown's $…$ and LaTeX).
#include <utility>
#include <vector>

#include "solve/entered_equation.h"
#include "solve/formula.h"
#include "solve/print_internal.h"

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
  std::string Phi() const { return latex() ? "\\varphi" : "\u03c6"; }
  std::string Cos() const { return latex() ? "\\cos\\varphi" : "cos\u00a0\u03c6"; }
  std::string Sin() const { return latex() ? "\\sin\\varphi" : "sin\u00a0\u03c6"; }
  std::string Neq() const { return latex() ? " \\neq " : " \u2260 "; }
  std::string Degrees(int d) const { return std::to_string(d) + (latex() ? "^\\circ" : "\u00b0"); }
};

// The number of characters of a UTF-8 string, for aligning the columns of a matrix.
std::size_t Width(std::string_view s) {
  std::size_t n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Characters of LaTeX beyond which a formula no longer fits a line of the page.
constexpr std::size_t kLongFormula = 110;

class Printer {
 public:
  Printer(const Solution& s, Format format, lang::Language language, std::string_view input)
      : s_(s),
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
    return std::move(out_);
  }

 private:
  // ---- the document's structure, by format

  std::string T(std::string_view id, std::vector<std::string> args = {}) const {
    if (format_ != Format::kLatex) return lang::Text(language_, id, args);
    // The table's words are plain text; in LaTeX its few special characters are escaped, the
    // arguments (already LaTeX) are not.
    const std::string pattern =
        lang::Text(language_, id, {"{1}", "{2}", "{3}", "{4}", "{5}", "{6}", "{7}", "{8}", "{9}"});
    std::string escaped;
    for (char c : pattern) {
      if (c == '%' || c == '&' || c == '#' || c == '_' || c == '$') escaped += '\\';
      escaped += c;
    }
    return lang::Substitute(escaped, args);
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
        // TeX breaks no displayed formula, but it does break inline ones after an operator: a
        // long expression of nested roots goes inline rather than past the margin.
        if (math.size() > kLongFormula && math.find("pmatrix") == std::string::npos)
          out_ += "$" + math + "$\n\n";
        else
          out_ += "\\[ " + math + " \\]\n\n";
        break;
    }
  }

  // ---- numbers and expressions

  std::string Num(const Rational& r) const { return exact::Print(r, n_.sx); }
  std::string Num(const Root& r) const { return r.Print(n_.sx); }
  // A value with its decimal beside it when it is not a whole number.
  std::string Val(const Root& r) const { return f_.Value(r); }
  std::string Decimal(const Root& r) const { return f_.Decimal(r); }
  // A number as a factor of a product in a substitution: negative ones in parentheses.
  std::string Factor(const Rational& r) const {
    const std::string s = Num(r);
    if (r < 0 || (!n_.latex() && !exact::IsInteger(r))) return "(" + s + ")";
    return s;
  }
  std::string PointText(const std::string& x, const std::string& y) const {
    return f_.Coordinates(x, y);
  }
  std::string Pt(const Point& p) const { return f_.PointWithDecimals(p); }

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
  std::string LineEq(const Line& l, const std::string& x, const std::string& y) const {
    return f_.LineEquation(l, x, y);
  }

  template <std::size_t N>
  std::string Matrix(const std::array<std::array<Rational, N>, N>& m) const {
    if (n_.latex()) {
      std::string s = "\\begin{pmatrix}";
      for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = 0; j < N; ++j) s += (j ? " & " : " ") + Num(m[i][j]);
        s += i + 1 < N ? " \\\\" : " ";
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
           {M("A = " + Num(k.A) + ", B = " + Num(k.B) + ", C = " + Num(k.C) + ", D = " + Num(k.D) +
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

  void Characteristic() {
    Heading(T("solve.step.characteristic"));
    const std::string l = n_.Lambda();
    Display(Sum({{Root(1), n_.Sq(l)}, {Root(-s_.I1), l}, {Root(s_.I2), ""}}) + " = 0");
    Para(T("solve.characteristic.discriminant",
           {M("(A " + n_.Minus() + " C)" + (n_.latex() ? "^2" : "\u00b2") + " + 4" + n_.Sq("B") +
              " = " + Num(s_.discriminant))}));
    Para(T("solve.characteristic.roots",
           {M(n_.Sub(l, 1) + " = " + Val(s_.lambda1)), M(n_.Sub(l, 2) + " = " + Val(s_.lambda2))}));
    const std::string xp = n_.Prime("x"), yp = n_.Prime("y");
    Para(T("solve.characteristic.axes",
           {M(n_.Sq(xp)), M(Val(s_.lambda_X)), M(n_.Sq(yp)), M(Val(s_.lambda_Y))}));
  }

  void Rotation() {
    Heading(T("solve.step.rotation"));
    const std::string xp = n_.Prime("x"), yp = n_.Prime("y");
    if (!s_.rotated) {
      Para(T("solve.rotation.none", {M(n_.Phi() + " = 0")}));
    } else {
      if (s_.tan_phi) {
        const std::string tan_name = T("solve.math.tan");
        const std::string tan =
            n_.latex() ? "\\operatorname{" + tan_name + "}\\varphi" : tan_name + "\u00a0\u03c6";
        std::string formula = tan + " = ";
        // The textbook's formula, when it is the one that gives this angle: the X axis is the
        // eigenvector (B, λ − A) of λ = λ_X.
        const Coefficients& k = s_.coefficients;
        if (k.B != 0 && (s_.lambda_X - Surd(k.A)) / Surd(k.B) == *s_.tan_phi) {
          const std::string lx = n_.latex() ? "\\lambda_X" : "\u03bb_X";
          formula += n_.latex() ? "\\frac{" + lx + " - A}{B} = " : "(" + lx + " \u2212 A)/B = ";
        }
        Para(T("solve.rotation.tan", {M(n_.Phi()), M(formula + Val(*s_.tan_phi))}));
      } else {
        Para(T("solve.rotation.right", {M(n_.Phi() + " = " + n_.Degrees(90))}));
      }
      Para(T("solve.rotation.cos_sin",
             {M(n_.Cos() + " = " + Val(s_.cos_phi)), M(n_.Sin() + " = " + Val(s_.sin_phi))}));
      Para(T("solve.rotation.basis",
             {M(n_.Prime(n_.Sub("e", 1)) + " = " + PointText(n_.Cos(), n_.Sin()) + " = " +
                Pt(s_.e1)),
              M(n_.Prime(n_.Sub("e", 2)) + " = " + PointText(n_.Minus() + n_.Sin(), n_.Cos()) +
                " = " + Pt(s_.e2))}));
      Para(T("solve.rotation.substitution"));
      const std::string sep = n_.latex() ? ", \\quad " : ",   ";
      Display("x = " + xp + n_.Cos() + " " + n_.Minus() + " " + yp + n_.Sin() + sep + "y = " + xp +
              n_.Sin() + " + " + yp + n_.Cos());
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

  void Translation() {
    Heading(T("solve.step.translation"));
    const std::string xp = n_.Prime("x"), yp = n_.Prime("y");
    const Root& x0 = s_.origin_rotated.x;
    const Root& y0 = s_.origin_rotated.y;
    const auto squared = [&](const std::string& v, const Root& v0) {
      const std::string shifted = Shifted(v, v0);
      return v0.IsZero() ? n_.Sq(v) : n_.Sq("(" + shifted + ")");
    };
    const std::string sx = x0.IsZero() ? xp : "(" + Shifted(xp, x0) + ")";
    Para(T("solve.translation.squares"));
    Display(Sum({{s_.reduced_XX, squared(xp, x0)},
                 {s_.reduced_YY, squared(yp, y0)},
                 {Root(2) * s_.reduced_X, sx},
                 {s_.reduced_F, ""}}) +
            " = 0");
    const std::string x0n = n_.Sub("x", 0), y0n = n_.Sub("y", 0);
    const std::string x0p = n_.Prime(x0n), y0p = n_.Prime(y0n);
    Para(T("solve.translation.shift", {M("X = " + Shifted(xp, x0)), M("Y = " + Shifted(yp, y0))}));
    Para(T("solve.translation.origin",
           {M(n_.Prime("O")), M(PointText(x0p, y0p) + " = " + Pt(s_.origin_rotated)),
            M(PointText(x0n, y0n) + " = " + Pt(s_.origin))}));
    Para(T("solve.translation.reduced"));
    Display(Sum({{s_.reduced_XX, n_.Sq("X")},
                 {s_.reduced_YY, n_.Sq("Y")},
                 {Root(2) * s_.reduced_X, "X"},
                 {s_.reduced_F, ""}}) +
            " = 0");
    Para(T("solve.translation.canonical"));
    Display(CanonicalEquation(s_, n_.sx));
    const std::string sep = n_.latex() ? ", \\quad " : ",   ";
    Para(T("solve.translation.back"));
    Display("x = " + x0n + " + X " + n_.Cos() + " " + n_.Minus() + " Y " + n_.Sin() + sep +
            "y = " + y0n + " + X " + n_.Sin() + " + Y " + n_.Cos());
  }

  // ---- the properties, in the canonical frame and in the entered one

  std::string Points(const std::vector<InBoth<Point>>& items, bool original) const {
    std::string s;
    for (const InBoth<Point>& p : items)
      s += (s.empty() ? "" : "; ") + M(Pt(original ? p.original : p.canonical));
    return s;
  }
  std::string Lines(const std::vector<InBoth<Line>>& items, bool original) const {
    std::string s;
    for (const InBoth<Line>& l : items) {
      const std::string eq =
          original ? f_.TextbookEquation(l.original) : LineEq(l.canonical, "X", "Y");
      s += (s.empty() ? "" : "; ") + M(eq);
    }
    return s;
  }
  void Both(std::string_view name_one, std::string_view name_many, std::size_t count,
            const std::string& canonical, const std::string& original) {
    if (count == 0) return;
    Para(T("solve.props.both", {T(count == 1 ? name_one : name_many), canonical, original}));
  }
  void Scalar(std::string_view name, const std::string& math) {
    Para(T("solve.props.value", {T(name), M(math)}));
  }

  void Properties() {
    Heading(T("solve.step.properties"));
    const bool imaginary =
        s_.kind == solve::Kind::ImaginaryEllipse || s_.kind == solve::Kind::ImaginaryParallelLines;
    if (imaginary) Para(T("solve.props.no_points"));
    if (s_.centre) {
      const char* name = s_.kind == solve::Kind::Point ? "solve.prop.point" : "solve.prop.centre";
      Both(name, name, 1, M(Pt(s_.centre->canonical)), M(Pt(s_.centre->original)));
    }
    if (s_.vertex && s_.kind == solve::Kind::Parabola)
      Both("solve.prop.vertex", "solve.prop.vertex", 1, M(Pt(s_.vertex->canonical)),
           M(Pt(s_.vertex->original)));
    if (s_.is_circle && s_.a) {
      Scalar("solve.prop.radius", "R = " + Val(*s_.a));
    } else if (s_.kind == solve::Kind::ParallelLines && s_.a) {
      Scalar("solve.prop.half_distance", "a = " + Val(*s_.a));
    } else if (s_.a && s_.b) {
      Scalar("solve.prop.semi_axes", "a = " + Val(*s_.a) + f_.Separator() + "b = " + Val(*s_.b));
    }
    if (s_.c && !s_.is_circle) Scalar("solve.prop.focal", "c = " + Val(*s_.c));
    if (s_.eccentricity) Scalar("solve.prop.eccentricity", "e = " + Val(*s_.eccentricity));
    if (s_.p) Scalar("solve.prop.parameter", "p = " + Val(*s_.p));
    Both("solve.prop.focus", "solve.prop.foci", s_.foci.size(), Points(s_.foci, false),
         Points(s_.foci, true));
    if (s_.kind != solve::Kind::Parabola)
      Both("solve.prop.vertex", "solve.prop.vertices", s_.vertices.size(),
           Points(s_.vertices, false), Points(s_.vertices, true));
    Both("solve.prop.directrix", "solve.prop.directrices", s_.directrices.size(),
         Lines(s_.directrices, false), Lines(s_.directrices, true));
    Both("solve.prop.asymptote", "solve.prop.asymptotes", s_.asymptotes.size(),
         Lines(s_.asymptotes, false), Lines(s_.asymptotes, true));
    Both("solve.prop.axis", "solve.prop.axes", s_.axes.size(), Lines(s_.axes, false),
         Lines(s_.axes, true));
    Both("solve.prop.line", "solve.prop.lines", s_.lines.size(), Lines(s_.lines, false),
         Lines(s_.lines, true));
    if (format_ != Format::kLatex) out_ += "\n";
  }

  const Solution& s_;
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
