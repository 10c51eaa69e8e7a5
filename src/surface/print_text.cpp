// The textbook steps of a surface's solution as text or LaTeX: the matrices and invariants, the
// characteristic equation and its roots, the kind, the canonical frame and equation, the
// properties and the check of O′. The words come from src/lang (print_words.h); the numbers print
// exactly with decimals beside, in LaTeX through the curves' Formula.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "solve/formula.h"
#include "solve/json_writer.h"
#include "solve/latex_layout.h"
#include "surface/print.h"
#include "surface/print_words.h"

namespace conic::surface {

void AppendJson(std::string& out, const Solution& s, const solve::SolutionContext& context);

namespace {

using exact::Syntax;

std::size_t Width(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

std::string Num(const Rational& r) { return r.Print(Syntax::Text); }

// How a language writes points and decimals: (1, 2, 3) and 0.5 in English, (1; 2; 3) and 0,5 in
// Russian (the JSON keeps the point).
struct Style {
  const char* separator;
  char decimal_point;
};

// A decimal as the text prints it, with the minus sign of the exact values.
std::string Decimal(double v, const Style& style) {
  std::string s = solve::ApproximateDecimal(v);
  for (char& c : s)
    if (c == '.') c = style.decimal_point;
  if (!s.empty() && s[0] == '-') s.replace(0, 1, "\u2212");
  return s;
}
std::string Num(const Root& r) { return r.Print(Syntax::Text); }
std::string Num(const Surd& r) { return r.Print(Syntax::Text); }

bool IsWhole(const Root& r) { return r.IsRational() && r.p().den() == 1; }
bool IsWhole(const Surd& r) { return r.IsRational() && r.den() == 1; }

// An exact value with its decimal beside it when it is not an integer.
template <class T>
std::string WithDecimal(const T& v, const Style& style) {
  if (IsWhole(v)) return Num(v);
  return Num(v) + " \u2248 " + Decimal(v.ToDouble(), style);
}

template <std::size_t N>
std::string MatrixText(const std::array<std::array<Rational, N>, N>& m) {
  std::array<std::size_t, N> widths{};
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = 0; j < N; ++j) widths[j] = std::max(widths[j], Width(Num(m[i][j])));
  std::string s;
  for (std::size_t i = 0; i < N; ++i) {
    const bool top = i == 0, bottom = i + 1 == N;
    s += "    ";
    s += top ? "\u239b" : bottom ? "\u239d" : "\u239c";
    for (std::size_t j = 0; j < N; ++j) {
      const std::string v = Num(m[i][j]);
      s += std::string(widths[j] - Width(v) + (j ? 2 : 1), ' ') + v;
    }
    s += top ? " \u239e" : bottom ? " \u23a0" : " \u239f";
    s += "\n";
  }
  return s;
}

template <std::size_t N>
std::string MatrixLatex(const std::array<std::array<Rational, N>, N>& m) {
  std::string s = "\\begin{pmatrix}";
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t j = 0; j < N; ++j) s += (j ? " & " : " ") + m[i][j].Print(Syntax::Latex);
    s += i + 1 < N ? " \\\\" : " ";
  }
  return s + "\\end{pmatrix}";
}

// c·name with its sign: the first term of a sum bare, the others after " + " or " − ".
void AppendTerm(std::string& out, const Root& c, const std::string& name) {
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

std::string Sum(const std::vector<std::pair<Root, std::string>>& terms) {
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

  std::string Print(std::string_view input) {
    if (latex_) {
      out_ += "\\section*{" + T("surface.text.equation", {M(EnteredEquation())}) + "}\n\n";
    } else {
      const std::string heading = T("surface.text.equation", {std::string(input)});
      out_ += heading + "\n" + std::string(Width(heading), '=') + "\n";
    }
    std::string coefficients;
    static constexpr const char* kNames[] = {"a11", "a22", "a33", "a12", "a13",
                                             "a23", "a14", "a24", "a34", "a44"};
    const auto all = s_.coefficients.InOrder();
    for (int i = 0; i < 10; ++i) {
      const std::string pair =
          latex_ ? M(MathLatex(kNames[i]) + " = " + all[i]->Print(Syntax::Latex))
                 : std::string(kNames[i]) + " = " + Num(*all[i]);
      coefficients += std::string(i ? ", " : "") + pair;
    }
    Para(T("surface.text.coefficients", {coefficients}));
    Invariants();
    Characteristic();
    KindStep();
    if (s_.exact) {
      FrameStep();
      PropertiesStep();
    } else {
      ApproximateFrameStep();
    }
    CheckStep();
    if (!latex_) out_ += "\n";
    return out_;
  }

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
  // Displayed equations one under another: aligned at their = in LaTeX when each fits a line.
  void Aligned(const std::vector<std::pair<std::string, std::string>>& rows) {
    if (!latex_) {
      for (const auto& [left, right] : rows) Display(left + " = " + right);
      return;
    }
    bool fit = true;
    for (const auto& [left, right] : rows)
      fit = fit && solve::LatexWidth(left + " = " + right) <= solve::kDisplayWidth;
    if (!fit) {
      for (const auto& [left, right] : rows) Display(left + " = " + right);
      return;
    }
    std::string lines;
    for (const auto& [left, right] : rows)
      lines += (lines.empty() ? "" : " \\\\ ") + left + " &= " + right;
    out_ += "\\[ \\begin{aligned} " + lines + " \\end{aligned} \\]\n\n";
  }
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
    return latex_ ? f_.Sum(terms) : surface::Sum(terms);
  }
  // (a; b; c) from coordinates already printed: brackets that grow with a fraction in LaTeX,
  // where TeX may break the line after a separator.
  std::string Triple(const std::array<std::string, 3>& c) const {
    if (!latex_) return "(" + c[0] + style_.separator + c[1] + style_.separator + c[2] + ")";
    const std::string separator = std::string(style_.separator).substr(0, 1) + "\\allowbreak ";
    const std::string inner = c[0] + separator + c[1] + separator + c[2];
    const bool tall = inner.find("\\frac") != std::string::npos ||
                      inner.find("\\sqrt") != std::string::npos;
    return tall ? "\\left(" + inner + "\\right)" : "(" + inner + ")";
  }
  template <class T>
  std::string Pt(const std::array<T, 3>& p) const {
    return Triple({N(p[0]), N(p[1]), N(p[2])});
  }
  std::string PlaneEq(const Plane& p) const {
    return Sum({{p.a, "x"}, {p.b, "y"}, {p.c, "z"}, {p.d, ""}}) + " = 0";
  }
  std::string EnteredEquation() const {
    const Coefficients& k = s_.coefficients;
    const auto all = k.InOrder();
    static constexpr const char* kMonomials[] = {"x^2", "y^2", "z^2", "xy", "xz",
                                                 "yz",  "x",   "y",   "z",   ""};
    std::vector<std::pair<Root, std::string>> terms;
    for (int i = 0; i < 10; ++i)
      terms.push_back({Root(i >= 3 && i < 9 ? 2 * *all[i] : *all[i]), kMonomials[i]});
    return f_.Sum(terms) + " = 0";
  }
  static std::string AxisName(int axis) { return axis == 0 ? "X" : axis == 1 ? "Y" : "Z"; }

  // ---- the steps

  void Invariants() {
    Heading("1", "surface.text.invariants_heading");
    Para(T("surface.text.form_matrix"));
    Matrix(s_.matrix);
    Para(T("surface.text.extended_matrix"));
    Matrix(s_.extended);
    Para(T("surface.text.invariants"));
    if (latex_) {
      // One display, broken after a \quad where it is too long for the line.
      std::string all = "I_1 = a_{11} + a_{22} + a_{33} = " + N(s_.I1) + ", \\quad I_2 = " +
                        N(s_.I2) + ", \\quad I_3 = \\det A = " + N(s_.I3) +
                        ", \\quad I_4 = \\det = " + N(s_.I4);
      if (s_.uses_K3) all += ", \\quad K_3 = " + N(s_.K3);
      if (s_.uses_K2) all += ", \\quad K_2 = " + N(s_.K2);
      Display(all);
      return;
    }
    Display("I\u2081 = a11 + a22 + a33 = " + Num(s_.I1));
    Display("I\u2082 = " + Num(s_.I2));
    Display("I\u2083 = det A = " + Num(s_.I3));
    Display("I\u2084 = det = " + Num(s_.I4));
    if (s_.uses_K3) Display("K\u2083 = " + Num(s_.K3));
    if (s_.uses_K2) Display("K\u2082 = " + Num(s_.K2));
  }

  std::string Cubic(const std::string& l) const {
    return Sum({{Root(1), l + (latex_ ? "^3" : "\u00b3")},
                {Root(-s_.I1), Sq(l)},
                {Root(s_.I2), l},
                {Root(-s_.I3), ""}});
  }

  void Characteristic() {
    Heading("2", "surface.text.characteristic_heading");
    const std::string l = latex_ ? "\\lambda" : "\u03bb";
    if (latex_)
      Display("\\lambda^3 - I_1\\lambda^2 + I_2\\lambda - I_3 = 0");
    else
      Display("\u03bb\u00b3 \u2212 I\u2081\u03bb\u00b2 + I\u2082\u03bb \u2212 I\u2083 = 0");
    Display(Cubic(l) + " = 0");
    if (s_.exact) {
      const Rational& r = s_.rational_root;
      const std::string factor = Sum({{Root(1), l}, {Root(-r), ""}});
      Para(T("surface.text.rational_root", {N(r), factor}));
      // (λ − r)(λ² + bλ + c): b = r − I1, c = I2 + r·b, read off λ³ − I1λ² + I2λ − I3.
      const Rational b = r - s_.I1, c = s_.I2 + r * b;
      const std::string quadratic = Sum({{Root(1), Sq(l)}, {Root(b), l}, {Root(c), ""}});
      Display((r.IsZero() ? l : "(" + factor + ")") + "(" + quadratic + ") = 0");
      Para(T("surface.text.roots",
             {Val(s_.lambda[0]), Val(s_.lambda[1]), Val(s_.lambda[2])}));
    } else {
      const TrigonometricRoots& t = *s_.trigonometric;
      Para(T("surface.text.no_rational_root"));
      const Root radius = Root(2) * Root::Sqrt(Surd(t.m));
      if (latex_)
        Display("\\lambda_k = " + N(t.shift) + " + " + N(radius) +
                "\\cos\\left(\\frac{\\theta}{3} - \\frac{2\\pi k}{3}\\right), \\quad \\cos\\theta = " +
                N(t.cos_theta) + ", \\quad k = 0, 1, 2");
      else
        Display("\u03bb_k = " + Num(t.shift) + " + " + radius.PrintGrouped(Syntax::Text) +
                "\u00b7cos(\u03b8/3 \u2212 2\u03c0k/3),   cos \u03b8 = " + Num(t.cos_theta));
      Para(T("surface.text.roots_approximate",
             {Dec(t.value[0]), Dec(t.value[1]), Dec(t.value[2])}));
    }
    Para(T("surface.text.signs",
           {std::to_string(s_.positive), std::to_string(s_.negative), std::to_string(s_.zero)}));
  }

  void KindStep() {
    Heading("3", "surface.text.kind_heading");
    const std::string i4 = N(s_.I4);
    if (s_.zero == 0) {
      Para(T(s_.positive == 3 || s_.negative == 3 ? "surface.text.central_definite"
                                                  : "surface.text.central_indefinite",
             {N(s_.I3), i4}));
    } else if (s_.zero == 1 && !s_.I4.IsZero()) {
      Para(T("surface.text.paraboloid", {N(s_.I2), i4}));
    } else if (s_.zero == 1) {
      Para(T("surface.text.cylinder", {N(s_.I2), N(s_.K3), N(s_.I1 * s_.K3)}));
    } else if (!s_.K3.IsZero()) {
      Para(T("surface.text.parabolic", {N(s_.K3)}));
    } else {
      Para(T("surface.text.planes", {N(s_.K2)}));
    }
    const std::string kind = lang::Text(language_, std::string("surface.kind.") + JsonName(s_.kind));
    Para(T("surface.text.kind", {latex_ ? ProseLatex(kind) : kind}));
    if (s_.sphere)
      Para(T("surface.text.sphere"));
    else if (s_.revolution)
      Para(T("surface.text.revolution", {AxisName(s_.revolution_axis)}));
  }

  std::string Column(int j) const {
    std::array<std::string, 3> exact, approx;
    for (int i = 0; i < 3; ++i) {
      exact[i] = N(s_.rotation[i][j]);
      approx[i] = Dec(s_.rotation_value[i][j]);
    }
    const std::string e = Triple(exact), a = Triple(approx);
    return e == a ? e : e + Approx() + a;
  }

  static constexpr const char* kUnits[] = {"e_X", "e_Y", "e_Z"};

  void FrameStep() {
    Heading("4", "surface.text.frame_heading");
    Para(T("surface.text.lambdas",
           {N(s_.lambda_XYZ[0]), N(s_.lambda_XYZ[1]), N(s_.lambda_XYZ[2])}));
    for (int j = 0; j < 3; ++j) Display(std::string(kUnits[j]) + " = " + Column(j));
    Para(T("surface.text.right_handed"));
    const char* kOld[] = {"x", "y", "z"};
    std::vector<std::pair<std::string, std::string>> rows;
    for (int i = 0; i < 3; ++i)
      rows.push_back({kOld[i], Sum({{Root(s_.origin[i]), ""},
                                    {s_.rotation[i][0], "X"},
                                    {s_.rotation[i][1], "Y"},
                                    {s_.rotation[i][2], "Z"}})});
    Aligned(rows);
    Para(T("surface.text.origin", {Pt(s_.origin)}));
    Para(T("surface.text.in_new"));
    std::vector<std::pair<Root, std::string>> terms = {{Root(s_.lambda_XYZ[0]), Sq("X")},
                                                       {Root(s_.lambda_XYZ[1]), Sq("Y")},
                                                       {Root(s_.lambda_XYZ[2]), Sq("Z")}};
    if (s_.linear_axis >= 0) terms.push_back({Root(2) * s_.linear, AxisName(s_.linear_axis)});
    terms.push_back({Root(s_.constant), ""});
    Display(Sum(terms) + " = 0");
    Para(T("surface.text.scale", {Val(s_.scale)}));
    Para(T("surface.text.canonical"));
    Display(CanonicalEquation(s_, latex_ ? Syntax::Latex : Syntax::Text));
  }

  void ApproximateFrameStep() {
    Heading("4", "surface.text.frame_heading");
    Para(T("surface.text.not_exact"));
    Para(T("surface.text.lambdas_approximate",
           {Dec(s_.lambda_XYZ_value[0]), Dec(s_.lambda_XYZ_value[1]),
            Dec(s_.lambda_XYZ_value[2])}));
    for (int j = 0; j < 3; ++j) {
      std::array<std::string, 3> c;
      for (int i = 0; i < 3; ++i) c[i] = Dec(s_.rotation_value[i][j]);
      Display(std::string(kUnits[j]) + Approx() + Triple(c));
    }
    Para(T("surface.text.origin", {Pt(s_.origin)}));
    Para(T("surface.text.canonical"));
    std::string canonical = CanonicalEquation(s_, latex_ ? Syntax::Latex : Syntax::Text);
    if (style_.decimal_point == ',') {
      std::string marked;
      for (char c : canonical) marked += c == '.' ? (latex_ ? "{,}" : ",") : std::string(1, c);
      canonical = marked;
    }
    Display(canonical);
    Heading("5", "surface.text.properties_heading");
    Para(T(s_.kind == Kind::ImaginaryCone ? "surface.text.real_point" : "surface.text.centre",
           {Pt(s_.origin)}));
    // The semi-axes of the kinds that have them, from the approximate denominators: a² the
    // denominator of X² (the canonical form's order a ≥ b ≥ c holds for them too).
    if (s_.kind == Kind::Ellipsoid || s_.kind == Kind::HyperboloidOneSheet ||
        s_.kind == Kind::HyperboloidTwoSheets) {
      std::vector<std::string> axes;
      for (int i = 0; i < 3; ++i) axes.push_back(Dec(std::sqrt(s_.denominators_value[i])));
      Para(T("surface.text.semi_axes3_approximate", axes));
    }
    Para(T(s_.ruled ? (s_.kind == Kind::HyperboloidOneSheet ? "surface.text.doubly_ruled"
                                                            : "surface.text.ruled")
                    : "surface.text.not_ruled"));
  }

  void PropertiesStep() {
    Heading("5", "surface.text.properties_heading");
    if (s_.centre)
      Para(T(s_.kind == Kind::ImaginaryCone ? "surface.text.real_point" : "surface.text.centre",
             {Pt(*s_.centre)}));
    if (s_.vertex) Para(T("surface.text.vertex", {Pt(*s_.vertex)}));
    if (s_.centre_line)
      Para(T(s_.kind == Kind::ImaginaryIntersectingPlanes ? "surface.text.real_line"
                                                          : "surface.text.centre_line",
             {Pt(s_.origin), Pt(*s_.centre_line)}));
    if (s_.kind == Kind::ParabolicCylinder)
      Para(T("surface.text.vertex_line", {Pt(s_.origin)}));
    if (s_.centre_plane) Para(T("surface.text.centre_plane", {PlaneEq(*s_.centre_plane)}));
    if (s_.kind == Kind::IntersectingPlanes)
      Para(T("surface.text.crossing_planes", {Val(*s_.a)}));
    else if (s_.a && s_.c)
      Para(T("surface.text.semi_axes3", {Val(*s_.a), Val(*s_.b), Val(*s_.c)}));
    else if (s_.a && s_.b)
      Para(T("surface.text.semi_axes2", {Val(*s_.a), Val(*s_.b)}));
    else if (s_.a)
      Para(T("surface.text.half_distance", {Val(*s_.a)}));
    if (s_.p && s_.q)
      Para(T("surface.text.parameters2", {Val(*s_.p), Val(*s_.q)}));
    else if (s_.p)
      Para(T("surface.text.parameter", {Val(*s_.p)}));
    for (const Plane& p : s_.planes) Para(T("surface.text.plane", {PlaneEq(p)}));
    if (s_.revolution && !s_.sphere)
      Para(T("surface.text.revolution_axis", {AxisName(s_.revolution_axis)}));
    Para(T(s_.ruled ? (s_.kind == Kind::HyperboloidOneSheet || s_.kind == Kind::HyperbolicParaboloid
                           ? "surface.text.doubly_ruled"
                           : "surface.text.ruled")
                    : "surface.text.not_ruled"));
  }

  // ---- the check: O′ substituted back into the entered equation

  // A number as a factor of a product: negative ones and fractions in brackets.
  std::string Factor(const Rational& r) const {
    const std::string s = N(r);
    if (r.Sign() >= 0 && (latex_ || r.IsInteger())) return s;
    return latex_ && !r.IsInteger() ? "\\left(" + s + "\\right)" : "(" + s + ")";
  }
  // c·factors in a sum, its sign leading; with `every`, a coefficient 1 is written too.
  std::string Product(const Rational& c, const std::string& factors, bool first,
                      bool every = true) const {
    const bool negative = c.Sign() < 0;
    const std::string minus = Minus();
    std::string s = first ? (negative ? minus : "") : (negative ? " " + minus + " " : " + ");
    const Rational a = negative ? -c : c;
    if (factors.empty()) return s + N(a);
    if (a == 1 && !every) return s + factors;
    const bool bare = a.IsInteger() || latex_;
    return s + (bare ? N(a) : "(" + N(a) + ")") + (latex_ ? " \\cdot " : "\u00b7") + factors;
  }
  // "= v₁ + v₂ + … = total", the values left out where they say no more than the total.
  std::string Outcome(const std::vector<Rational>& values) const {
    std::vector<std::pair<Root, std::string>> terms;
    Rational total = 0;
    for (const Rational& v : values) {
      terms.push_back({Root(v), ""});
      total += v;
    }
    const std::string sum = Sum(terms), t = N(total);
    return sum == t ? " = " + t : " = " + sum + " = " + t;
  }

  void CheckStep() {
    const Point& o = s_.origin;
    const std::array<std::string, 3> f = {Factor(o[0]), Factor(o[1]), Factor(o[2])};
    const std::string point = Pt(o);
    if (s_.kind == Kind::EllipticParaboloid || s_.kind == Kind::HyperbolicParaboloid ||
        s_.kind == Kind::ParabolicCylinder) {
      // The vertex (a point of the line of vertices) is on the surface: F(O′) term by term.
      const auto all = s_.coefficients.InOrder();
      const std::string times = latex_ ? " \\cdot " : "\u00b7";
      const std::array<std::string, 10> factors = {
          Sq(f[0]), Sq(f[1]), Sq(f[2]), f[0] + times + f[1], f[0] + times + f[2],
          f[1] + times + f[2], f[0], f[1], f[2], ""};
      const std::array<Rational, 10> values = {o[0] * o[0], o[1] * o[1], o[2] * o[2],
                                               o[0] * o[1], o[0] * o[2], o[1] * o[2],
                                               o[0],        o[1],        o[2],        1};
      std::string substituted;
      std::vector<Rational> terms;
      for (int i = 0; i < 10; ++i) {
        const Rational c = i >= 3 && i < 9 ? 2 * *all[i] : *all[i];
        if (c.IsZero()) continue;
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
        const std::string index = std::to_string(std::min(i, j) + 1) + std::to_string(std::max(i, j) + 1);
        const std::string name = latex_ ? "a_{" + index + "}" : "a" + index;
        general += (j ? " + " : "") + name + (j < 3 ? coordinate[j] : "");
        const Rational& c = s_.extended[i][j];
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

  const Solution& s_;
  lang::Language language_;
  bool latex_;
  Style style_;
  solve::Formula f_;  // the LaTeX of numbers and sums
  std::string out_;
};

}  // namespace

void AppendSolution(std::string& out, const Solution& s, solve::Format format,
                    lang::Language language, const solve::SolutionContext& context) {
  if (format == solve::Format::kJson) return AppendJson(out, s, context);
  const bool latex = format == solve::Format::kLatex;
  const std::string text = Steps(s, language, latex).Print(context.input);
  if (format == solve::Format::kMarkdown)
    out += "```\n" + text.substr(0, text.size() - 1) + "```\n\n";
  else
    out += text;
}

}  // namespace conic::surface
