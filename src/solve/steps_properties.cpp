// The properties of the curve in the steps, in the canonical frame and in the entered one.
#include "solve/latex_layout.h"
#include "solve/steps_printer.h"

namespace conic::solve {

// Each point goes through Pt, so one with a coordinate that is not a whole number carries its
// decimals beside it. The items keep their order, so an index names the same point in the
// canonical and the entered list.
std::vector<std::string> StepsPrinter::Points(const std::vector<InBoth<Point>>& items,
                                              bool original) const {
  std::vector<std::string> out;
  for (const InBoth<Point>& p : items) out.push_back(Pt(original ? p.original : p.canonical));
  return out;
}

std::vector<std::string> StepsPrinter::Lines(const std::vector<InBoth<Line>>& items,
                                             bool original) const {
  std::vector<std::string> out;
  for (const InBoth<Line>& l : items)
    out.push_back(original ? f_.TextbookEquation(l.original) : LineEq(l.canonical, "X", "Y"));
  return out;
}

// Every item gets its own mathematics from M and the "; " stays in the sentence between them. No
// items give an empty string.
std::string StepsPrinter::Inline(const std::vector<std::string>& items) const {
  std::string s;
  for (const std::string& item : items) s += (s.empty() ? "" : "; ") + M(item);
  return s;
}

// An empty canonical list prints nothing, which lets Properties pass its lists without testing the
// kind first. The canonical list alone decides that and the choice between singular and plural, so
// both lists must be made from the same items.
void StepsPrinter::Both(std::string_view name_one, std::string_view name_many,
                        const std::vector<std::string>& canonical,
                        const std::vector<std::string>& original) {
  if (canonical.empty()) return;
  const std::string name = T(canonical.size() == 1 ? name_one : name_many);
  // One item of the entered frame wider than half a display moves the whole list out of the
  // sentence. Other formats than LaTeX keep it inline whatever the width.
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
  // Only LaTeX reaches this point, so its markup goes straight to out_.
  out_ += "\\[ \\begin{gathered} " + lines + " \\end{gathered} \\]\n\n";
}

void StepsPrinter::Scalar(std::string_view name, const std::string& math) {
  Para(T("solve.props.value", {T(name), M(math)}));
}

// Needs at least one line in s_.lines whenever the factor is set. With a single line, front and
// back are the same and the bracket is squared instead of repeated: factor 2 and the line x + y −
// 1 = 0 give 2(x + y − 1)² = 0.
void StepsPrinter::Factored() {
  if (!r_.factor) return;
  const Line& l1 = s_.lines.front().original;
  const Line& l2 = s_.lines.back().original;
  const Rational& f = *r_.factor;
  // A factor of 1 is left out and −1 leaves only its sign. A fraction in text is bracketed, as in
  // (3/2)(x + y), so that its slash does not run into the next bracket; \frac needs no such help.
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

void StepsPrinter::Properties() {
  Heading(T("solve.step.properties"));
  const bool imaginary =
      s_.kind == solve::Kind::ImaginaryEllipse || s_.kind == solve::Kind::ImaginaryParallelLines;
  // The sentence does not end the step: whatever properties the solution holds still follow.
  if (imaginary) Para(T("solve.props.no_points"));
  if (s_.centre) {
    const char* name = s_.kind == solve::Kind::Point ? "solve.prop.point" : "solve.prop.centre";
    Both(name, name, {Pt(s_.centre->canonical)}, {Pt(s_.centre->original)});
  }
  // The parabola's single vertex is printed here, which is why the list of vertices further down
  // leaves that kind out.
  if (s_.vertex && s_.kind == solve::Kind::Parabola)
    Both("solve.prop.vertex", "solve.prop.vertex", {Pt(s_.vertex->canonical)},
         {Pt(s_.vertex->original)});
  const bool hyperbola = s_.kind == solve::Kind::Hyperbola;
  // The order of the tests matters: a circle that has both a and b must be caught before the
  // branch for two semi-axes.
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
    // For a hyperbola with a2 = 16 and b2 = 9 the text reads c = √(a² + b²) = √(16 + 9) = 5.
    Scalar("solve.prop.focal", "c = " + n_.Sqrt(n_.Sq("a") + sign + n_.Sq("b")) + " = " +
                                   n_.Sqrt(Num(Root(s_.a2)) + sign + Num(Root(s_.b2))) + " = " +
                                   Val(*s_.c));
  }
  if (s_.eccentricity) {
    // The ratio c/a is shown only when both values exist and the curve is not a circle, whose c is
    // not printed above. Otherwise the value stands alone.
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
  // The product comes before the list of lines because the lines are read off its factors.
  Factored();
  Both("solve.prop.line", "solve.prop.lines", Lines(s_.lines, false), Lines(s_.lines, true));
}

}  // namespace conic::solve
