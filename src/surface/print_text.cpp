// The textbook steps of a surface's solution as text: the matrices and invariants, the
// characteristic equation and its roots, the kind, the canonical frame and equation, the
// properties. The words come from src/lang; the numbers print exactly with decimals beside.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "solve/json_writer.h"
#include "surface/print.h"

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

// A line of the text as LaTeX prose: TeX's special characters escaped, the Unicode of the
// formulas as math, so that the document compiles with the curves' preamble (T2A, utf8).
std::string Latexify(const std::string& text) {
  static constexpr std::pair<std::string_view, std::string_view> kSymbols[] = {
      {"\u00b2", "\\textsuperscript{2}"}, {"\u00b3", "\\textsuperscript{3}"},
      {"\u2081", "\\textsubscript{1}"},   {"\u2082", "\\textsubscript{2}"},
      {"\u2083", "\\textsubscript{3}"},   {"\u2084", "\\textsubscript{4}"},
      {"\u03bb", "$\\lambda$"},           {"\u03b8", "$\\theta$"},
      {"\u03c0", "$\\pi$"},               {"\u00b7", "$\\cdot$"},
      {"\u00d7", "$\\times$"},            {"\u2014", "---"},
      {"\u2032", "$'$"},                    {"\u2212", "$-$"},
      {"\u221a", "$\\surd$"},             {"\u2248", "$\\approx$"},
      {"\u2260", "$\\neq$"},              {"\u00b1", "$\\pm$"},
  };
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const auto& [from, to] : kSymbols) {
      if (text.compare(i, from.size(), from) == 0) {
        out += to;
        i += from.size();
        replaced = true;
        break;
      }
    }
    if (replaced) continue;
    const char c = text[i++];
    switch (c) {
      case '_':
      case '#':
      case '%':
      case '&':
      case '$':
      case '{':
      case '}':
        out += '\\';
        out += c;
        break;
      case '^':
        out += "\\^{}";
        break;
      case '~':
        out += "\\~{}";
        break;
      case '\\':
        out += "\\textbackslash{}";
        break;
      case '<':
      case '>':
        out += std::string("$") + c + "$";
        break;
      default:
        out += c;
    }
  }
  return out;
}

template <std::size_t N>
std::string MatrixLatex(const std::array<std::array<Rational, N>, N>& m) {
  std::string s = "\\[\\begin{pmatrix}";
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t j = 0; j < N; ++j) s += (j ? " & " : " ") + m[i][j].Print(Syntax::Latex);
    s += i + 1 < N ? " \\\\" : " ";
  }
  return s + "\\end{pmatrix}\\]\n";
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

std::string PointText(const Point& p, const Style& style) {
  return "(" + Num(p[0]) + style.separator + Num(p[1]) + style.separator + Num(p[2]) + ")";
}

std::string PlaneText(const Plane& p) {
  return Sum({{p.a, "x"}, {p.b, "y"}, {p.c, "z"}, {p.d, ""}}) + " = 0";
}

class Steps {
 public:
  Steps(const Solution& s, lang::Language language, bool latex)
      : s_(s),
        language_(language),
        latex_(latex),
        style_(lang::Text(language, "solve.math.decimal_mark") == "," ? Style{"; ", ','}
                                                                      : Style{", ", '.'}) {}

  std::string Print(std::string_view input) {
    std::string heading = T("surface.text.equation", {std::string(input)});
    if (latex_)
      out_ += "\\subsection*{" + Latexify(heading) + "}\n";
    else
      out_ += heading + "\n" + std::string(Width(heading), '=') + "\n";
    std::string coefficients;
    static constexpr const char* kNames[] = {"a11", "a22", "a33", "a12", "a13",
                                             "a23", "a14", "a24", "a34", "a44"};
    const auto all = s_.coefficients.InOrder();
    for (int i = 0; i < 10; ++i)
      coefficients += std::string(i ? ", " : "") + kNames[i] + " = " + Num(*all[i]);
    Line(T("surface.text.coefficients", {coefficients}));
    Invariants();
    Characteristic();
    KindStep();
    if (s_.exact) {
      FrameStep();
      PropertiesStep();
    } else {
      ApproximateFrameStep();
    }
    out_ += "\n";
    return out_;
  }

 private:
  std::string T(std::string_view id, std::initializer_list<std::string_view> args = {}) const {
    return lang::Text(language_, id, args);
  }
  void Line(const std::string& s) { out_ += latex_ ? Latexify(s) + "\n\n" : s + "\n"; }
  void Display(const std::string& s) {
    out_ += latex_ ? "\\hspace*{2em}" + Latexify(s) + "\n\n" : "    " + s + "\n";
  }
  void Heading(const char* number, std::string_view id) {
    if (latex_)
      out_ += "\\subsubsection*{" + std::string(number) + ". " + Latexify(T(id)) + "}\n";
    else
      out_ += "\n" + std::string(number) + ". " + T(id) + "\n";
  }
  template <std::size_t N>
  void Matrix(const std::array<std::array<Rational, N>, N>& m) {
    out_ += latex_ ? MatrixLatex(m) : MatrixText(m);
  }

  void Invariants() {
    Heading("1", "surface.text.invariants_heading");
    Line(T("surface.text.form_matrix"));
    Matrix(s_.matrix);
    Line(T("surface.text.extended_matrix"));
    Matrix(s_.extended);
    Line(T("surface.text.invariants"));
    Display("I\u2081 = a11 + a22 + a33 = " + Num(s_.I1));
    Display("I\u2082 = " + Num(s_.I2));
    Display("I\u2083 = det A = " + Num(s_.I3));
    Display("I\u2084 = det = " + Num(s_.I4));
    if (s_.uses_K3) Display("K\u2083 = " + Num(s_.K3));
    if (s_.uses_K2) Display("K\u2082 = " + Num(s_.K2));
  }

  void Characteristic() {
    Heading("2", "surface.text.characteristic_heading");
    Display("\u03bb\u00b3 \u2212 I\u2081\u03bb\u00b2 + I\u2082\u03bb \u2212 I\u2083 = 0");
    Display(Sum({{Root(1), "\u03bb\u00b3"},
                 {Root(-s_.I1), "\u03bb\u00b2"},
                 {Root(s_.I2), "\u03bb"},
                 {Root(-s_.I3), ""}}) +
            " = 0");
    if (s_.exact) {
      const Rational& r = s_.rational_root;
      const std::string factor = r.IsZero()    ? "\u03bb"
                                 : r.Sign() > 0 ? "\u03bb \u2212 " + Num(r)
                                                : "\u03bb + " + Num(-r);
      Line(T("surface.text.rational_root", {Num(r), factor}));
      Line(T("surface.text.roots",
             {WithDecimal(s_.lambda[0], style_), WithDecimal(s_.lambda[1], style_),
              WithDecimal(s_.lambda[2], style_)}));
    } else {
      const TrigonometricRoots& t = *s_.trigonometric;
      Line(T("surface.text.no_rational_root"));
      const Root radius = Root(2) * Root::Sqrt(Surd(t.m));
      Display("\u03bb_k = " + Num(t.shift) + " + " + radius.PrintGrouped(Syntax::Text) +
              "\u00b7cos(\u03b8/3 \u2212 2\u03c0k/3),   cos \u03b8 = " + Num(t.cos_theta));
      Line(T(
          "surface.text.roots_approximate",
          {Decimal(t.value[0], style_), Decimal(t.value[1], style_), Decimal(t.value[2], style_)}));
    }
    Line(T("surface.text.signs",
           {std::to_string(s_.positive), std::to_string(s_.negative), std::to_string(s_.zero)}));
  }

  void KindStep() {
    Heading("3", "surface.text.kind_heading");
    const std::string i4 = Num(s_.I4);
    if (s_.zero == 0) {
      Line(T(s_.positive == 3 || s_.negative == 3 ? "surface.text.central_definite"
                                                  : "surface.text.central_indefinite",
             {Num(s_.I3), i4}));
    } else if (s_.zero == 1 && !s_.I4.IsZero()) {
      Line(T("surface.text.paraboloid", {Num(s_.I2), i4}));
    } else if (s_.zero == 1) {
      Line(T("surface.text.cylinder", {Num(s_.I2), Num(s_.K3), Num(s_.I1 * s_.K3)}));
    } else if (!s_.K3.IsZero()) {
      Line(T("surface.text.parabolic", {Num(s_.K3)}));
    } else {
      Line(T("surface.text.planes", {Num(s_.K2)}));
    }
    std::string kind = T(std::string("surface.kind.") + JsonName(s_.kind));
    Line(T("surface.text.kind", {kind}));
    if (s_.sphere)
      Line(T("surface.text.sphere"));
    else if (s_.revolution)
      Line(T("surface.text.revolution", {AxisName(s_.revolution_axis)}));
  }

  static std::string AxisName(int axis) { return axis == 0 ? "X" : axis == 1 ? "Y" : "Z"; }

  std::string Column(int j) const {
    std::string exact = "(", approx = "(";
    for (int i = 0; i < 3; ++i) {
      exact += (i ? style_.separator : "") + Num(s_.rotation[i][j]);
      approx += (i ? style_.separator : "") + Decimal(s_.rotation_value[i][j], style_);
    }
    exact += ")";
    approx += ")";
    return exact == approx ? exact : exact + " \u2248 " + approx;
  }

  void FrameStep() {
    Heading("4", "surface.text.frame_heading");
    Line(T("surface.text.lambdas",
           {Num(s_.lambda_XYZ[0]), Num(s_.lambda_XYZ[1]), Num(s_.lambda_XYZ[2])}));
    static constexpr const char* kUnits[] = {"e_X", "e_Y", "e_Z"};
    for (int j = 0; j < 3; ++j) Display(std::string(kUnits[j]) + " = " + Column(j));
    Line(T("surface.text.right_handed"));
    const char* kOld[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i)
      Display(std::string(kOld[i]) + " = " +
              Sum({{Root(s_.origin[i]), ""},
                   {s_.rotation[i][0], "X"},
                   {s_.rotation[i][1], "Y"},
                   {s_.rotation[i][2], "Z"}}));
    Line(T("surface.text.origin", {PointText(s_.origin, style_)}));
    Line(T("surface.text.in_new"));
    std::vector<std::pair<Root, std::string>> terms = {{Root(s_.lambda_XYZ[0]), "X\u00b2"},
                                                       {Root(s_.lambda_XYZ[1]), "Y\u00b2"},
                                                       {Root(s_.lambda_XYZ[2]), "Z\u00b2"}};
    if (s_.linear_axis >= 0) terms.push_back({Root(2) * s_.linear, AxisName(s_.linear_axis)});
    terms.push_back({Root(s_.constant), ""});
    Display(Sum(terms) + " = 0");
    Line(T("surface.text.scale", {WithDecimal(s_.scale, style_)}));
    Line(T("surface.text.canonical"));
    Display(CanonicalEquation(s_, Syntax::Text));
  }

  std::string ApproximateColumn(int j) const {
    std::string s = "(";
    for (int i = 0; i < 3; ++i)
      s += (i ? style_.separator : "") + Decimal(s_.rotation_value[i][j], style_);
    return s + ")";
  }

  void ApproximateFrameStep() {
    Heading("4", "surface.text.frame_heading");
    Line(T("surface.text.not_exact"));
    Line(T("surface.text.lambdas_approximate",
           {Decimal(s_.lambda_XYZ_value[0], style_), Decimal(s_.lambda_XYZ_value[1], style_),
            Decimal(s_.lambda_XYZ_value[2], style_)}));
    static constexpr const char* kUnits[] = {"e_X", "e_Y", "e_Z"};
    for (int j = 0; j < 3; ++j) Display(std::string(kUnits[j]) + " \u2248 " + ApproximateColumn(j));
    Line(T("surface.text.origin", {PointText(s_.origin, style_)}));
    Line(T("surface.text.canonical"));
    std::string canonical = CanonicalEquation(s_, Syntax::Text);
    if (style_.decimal_point == ',')
      for (char& c : canonical)
        if (c == '.') c = ',';
    Display(canonical);
    Heading("5", "surface.text.properties_heading");
    Line(T(s_.kind == Kind::ImaginaryCone ? "surface.text.real_point" : "surface.text.centre",
           {PointText(s_.origin, style_)}));
    Line(T(s_.ruled ? (s_.kind == Kind::HyperboloidOneSheet ? "surface.text.doubly_ruled"
                                                            : "surface.text.ruled")
                    : "surface.text.not_ruled"));
  }

  void PropertiesStep() {
    Heading("5", "surface.text.properties_heading");
    if (s_.centre)
      Line(T(s_.kind == Kind::ImaginaryCone ? "surface.text.real_point" : "surface.text.centre",
             {PointText(*s_.centre, style_)}));
    if (s_.vertex) Line(T("surface.text.vertex", {PointText(*s_.vertex, style_)}));
    if (s_.centre_line) {
      std::string d = "(";
      for (int i = 0; i < 3; ++i) d += (i ? style_.separator : "") + Num((*s_.centre_line)[i]);
      Line(T(s_.kind == Kind::ImaginaryIntersectingPlanes ? "surface.text.real_line"
                                                          : "surface.text.centre_line",
             {PointText(s_.origin, style_), d + ")"}));
    }
    if (s_.kind == Kind::ParabolicCylinder)
      Line(T("surface.text.vertex_line", {PointText(s_.origin, style_)}));
    if (s_.centre_plane) Line(T("surface.text.centre_plane", {PlaneText(*s_.centre_plane)}));
    if (s_.a && s_.c)
      Line(T("surface.text.semi_axes3",
             {WithDecimal(*s_.a, style_), WithDecimal(*s_.b, style_), WithDecimal(*s_.c, style_)}));
    else if (s_.a && s_.b)
      Line(T("surface.text.semi_axes2", {WithDecimal(*s_.a, style_), WithDecimal(*s_.b, style_)}));
    else if (s_.a)
      Line(T("surface.text.half_distance", {WithDecimal(*s_.a, style_)}));
    if (s_.p && s_.q)
      Line(T("surface.text.parameters2", {WithDecimal(*s_.p, style_), WithDecimal(*s_.q, style_)}));
    else if (s_.p)
      Line(T("surface.text.parameter", {WithDecimal(*s_.p, style_)}));
    for (const Plane& p : s_.planes) Line(T("surface.text.plane", {PlaneText(p)}));
    if (s_.revolution && !s_.sphere)
      Line(T("surface.text.revolution_axis", {AxisName(s_.revolution_axis)}));
    Line(T(s_.ruled ? (s_.kind == Kind::HyperboloidOneSheet || s_.kind == Kind::HyperbolicParaboloid
                           ? "surface.text.doubly_ruled"
                           : "surface.text.ruled")
                    : "surface.text.not_ruled"));
  }

  const Solution& s_;
  lang::Language language_;
  bool latex_;
  Style style_;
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
