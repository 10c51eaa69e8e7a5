// The textbook steps of a surface's solution as text or LaTeX: the matrices and invariants, the
// characteristic equation and its roots, the kind; the frame, the properties and the check follow
// in print_frame.cpp and print_check.cpp. The words come from src/lang (print_words.h); the
// numbers print exactly with decimals beside, in LaTeX through the curves' Formula.
#include <string>

#include "surface/print.h"
#include "surface/steps_printer.h"

namespace conic::surface {

// Defined in print_json.cpp; a change to the parameters there has to be made here too, or the link
// fails.
void AppendJson(std::string& out, const Solution& s, const solve::SolutionContext& context);

namespace steps {

// Runs the steps in their numbered order, 1 to 5, and then the check. They append to the member
// out_, which is not cleared here, so a second call on the same object would return the first text
// with the second behind it.
std::string Steps::Print(std::string_view input) {
  if (latex_) {
    out_ += "\\section*{" + T("surface.text.equation", {M(EnteredEquation())}) + "}\n\n";
  } else {
    const std::string heading = T("surface.text.equation", {std::string(input)});
    // The underline is measured by Width, as size() counts bytes and a sign such as ² takes two.
    out_ += heading + "\n" + std::string(Width(heading), '=') + "\n";
  }
  std::string coefficients;
  static constexpr const char* kNames[] = {"a11", "a22", "a33", "a12", "a13",
                                           "a23", "a14", "a24", "a34", "a44"};
  const auto all = s_.coefficients.InOrder();
  for (int i = 0; i < 10; ++i) {
    const std::string pair = latex_ ? M(MathLatex(kNames[i]) + " = " + all[i]->Print(Syntax::Latex))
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

// Sets the rows as one aligned LaTeX display if none is wider than kDisplayWidth. One row too wide
// breaks the whole set into separate displays, as does text output, where fit starts out false.
void Steps::Aligned(const std::vector<std::pair<std::string, std::string>>& rows, bool approx) {
  const std::string relation = approx ? Approx() : " = ";
  bool fit = latex_;
  for (const auto& [left, right] : rows)
    fit = fit && solve::LatexWidth(left + relation + right) <= solve::kDisplayWidth;
  if (!fit) {
    for (const auto& [left, right] : rows) Display(left + relation + right);
    return;
  }
  std::string lines;
  // substr(1) drops the relation's leading space, so that the & stands right before the sign, as
  // in x &= 1. Another relation would also have to begin with a character that can go.
  for (const auto& [left, right] : rows)
    lines += (lines.empty() ? "" : " \\\\ ") + left + " &" + relation.substr(1) + right;
  out_ += "\\[ \\begin{aligned} " + lines + " \\end{aligned} \\]\n\n";
}

// Rebuilt from the coefficients for the LaTeX heading, whereas text shows the input as typed. The
// halved entries a12 to a34 are doubled back: a12 = 1/2 prints as xy.
std::string Steps::EnteredEquation() const {
  const Coefficients& k = s_.coefficients;
  const auto all = k.InOrder();
  static constexpr const char* kMonomials[] = {"x^2", "y^2", "z^2", "xy", "xz",
                                               "yz",  "x",   "y",   "z",  ""};
  std::vector<std::pair<Root, std::string>> terms;
  for (int i = 0; i < 10; ++i)
    terms.push_back({Root(i >= 3 && i < 9 ? 2 * *all[i] : *all[i]), kMonomials[i]});
  return f_.Sum(terms) + " = 0";
}

void Steps::Invariants() {
  Heading("1", "surface.text.invariants_heading");
  Para(T("surface.text.form_matrix"));
  Matrix(s_.matrix);
  Para(T("surface.text.extended_matrix"));
  Matrix(s_.extended);
  Para(T("surface.text.invariants"));
  if (latex_) {
    // One display, broken after a \quad where it is too long for the line.
    std::string all = "I_1 = a_{11} + a_{22} + a_{33} = " + N(s_.I1) +
                      ", \\quad I_2 = " + N(s_.I2) + ", \\quad I_3 = \\det A = " + N(s_.I3) +
                      ", \\quad I_4 = \\det \\tilde{A} = " + N(s_.I4);
    if (s_.uses_K3) all += ", \\quad K_3 = " + N(s_.K3);
    if (s_.uses_K2) all += ", \\quad K_2 = " + N(s_.K2);
    Display(all);
    return;
  }
  Display("I\u2081 = a11 + a22 + a33 = " + Num(s_.I1));
  Display("I\u2082 = " + Num(s_.I2));
  Display("I\u2083 = det A = " + Num(s_.I3));
  Display("I\u2084 = det \u00c3 = " + Num(s_.I4));
  if (s_.uses_K3) Display("K\u2083 = " + Num(s_.K3));
  if (s_.uses_K2) Display("K\u2082 = " + Num(s_.K2));
}

// The characteristic polynomial with the invariants put in: I1 = 6, I2 = 11, I3 = 6 give λ³ − 6λ²
// + 11λ − 6.
std::string Steps::Cubic(const std::string& l) const {
  return Sum({{Root(1), l + (latex_ ? "^3" : "\u00b3")},
              {Root(-s_.I1), Sq(l)},
              {Root(s_.I2), l},
              {Root(-s_.I3), ""}});
}

void Steps::Characteristic() {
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
    // For r = 0 the factor is λ itself and takes no brackets.
    Display((r.IsZero() ? l : "(" + factor + ")") + "(" + quadratic + ") = 0");
    Para(T("surface.text.roots", {Val(s_.lambda[0]), Val(s_.lambda[1]), Val(s_.lambda[2])}));
  } else {
    const TrigonometricRoots& t = *s_.trigonometric;
    Para(T("surface.text.no_rational_root"));
    const Root radius = Root(2) * Root::Sqrt(Surd(t.m));
    if (latex_)
      Display(
          "\\lambda_k = " + N(t.shift) + " + " + N(radius) +
          "\\cos\\left(\\frac{\\theta}{3} - \\frac{2\\pi k}{3}\\right), \\quad \\cos\\theta = " +
          N(t.cos_theta) + ", \\quad k = 0, 1, 2");
    else
      Display("\u03bb_k = " + Num(t.shift) + " + " + radius.PrintGrouped(Syntax::Text) +
              "\u00b7cos(\u03b8/3 \u2212 2\u03c0k/3),   cos \u03b8 = " + Num(t.cos_theta));
    Para(T("surface.text.roots_approximate", {Dec(t.value[0]), Dec(t.value[1]), Dec(t.value[2])}));
  }
  Para(T("surface.text.signs",
         {std::to_string(s_.positive), std::to_string(s_.negative), std::to_string(s_.zero)}));
}

// Words the reasoning from the number of zero roots. None means I3 ≠ 0 and a single centre; one
// splits by I4 into paraboloid and cylinder; with two, I4 is 0 of itself and K3 decides between
// parabolic and planes. The K3 branch relies on the tests before it having taken the cases of
// fewer zeros. The kind's name comes from s_.kind, not from these branches, so the two must agree.
void Steps::KindStep() {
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
  // The message id is built from the JSON name, so renaming a kind there also needs a matching
  // entry in the message table.
  const std::string kind = lang::Text(language_, std::string("surface.kind.") + JsonName(s_.kind));
  // Arguments go into a sentence unescaped, so the word is escaped first.
  Para(T("surface.text.kind", {latex_ ? ProseLatex(kind) : kind}));
  if (s_.sphere)
    Para(T("surface.text.sphere"));
  else if (s_.revolution)
    Para(T("surface.text.revolution", {AxisName(s_.revolution_axis)}));
}

}  // namespace steps

void AppendSolution(std::string& out, const Solution& s, solve::Format format,
                    lang::Language language, const solve::SolutionContext& context) {
  if (format == solve::Format::kJson) return AppendJson(out, s, context);
  const bool latex = format == solve::Format::kLatex;
  const std::string text = steps::Steps(s, language, latex).Print(context.input);
  // Markdown is the text form inside a code fence. Print ends it with an extra newline, which is
  // dropped so that the closing fence follows the last line directly.
  if (format == solve::Format::kMarkdown)
    out += "```\n" + text.substr(0, text.size() - 1) + "```\n\n";
  else
    out += text;
}

}  // namespace conic::surface
