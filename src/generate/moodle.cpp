#include "generate/moodle.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "generate/answer.h"
#include "generate/equation_text.h"
#include "generate/latex_html.h"
#include "solve/json_writer.h"
#include "solve/print.h"
#include "solve/xml_text.h"

namespace conic::generate {

namespace moodle {

std::string Cdata(std::string_view html) {
  std::string out = "<![CDATA[";
  // "]]" ends one section and ">" opens the next, so that no "]]>" stands in one.
  for (std::size_t start = 0;;) {
    const std::size_t end = html.find("]]>", start);
    if (end == std::string_view::npos) {
      out += html.substr(start);
      break;
    }
    out += html.substr(start, end - start);
    out += "]]]]><![CDATA[>";
    start = end + 3;
  }
  return out + "]]>";
}

std::string ClozeText(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (std::string_view("\\}#~/\"").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

std::string Tolerance(double value) {
  std::string digits;
  solve::AppendJsonNumber(digits, std::max(std::abs(value) / 200, 0.001));
  assert(digits.find('e') == std::string::npos && "a tolerance beyond the plain decimals");
  // The digits as a whole number m times 10^exponent.
  std::string m;
  int exponent = 0;
  bool fraction = false;
  for (char c : digits) {
    if (c == '.') {
      fraction = true;
      continue;
    }
    if (m.empty() && c == '0') {
      if (fraction) --exponent;
      continue;
    }
    m += c;
    if (fraction) --exponent;
  }
  // Two significant digits, rounded up: the tolerance is never below 0.5% of the value.
  std::int64_t head = std::stoll(m.substr(0, 2));
  if (m.size() > 2) {
    if (m.find_first_not_of('0', 2) != std::string::npos) ++head;
    exponent += static_cast<int>(m.size()) - 2;
  }
  std::string whole = std::to_string(head);
  if (exponent >= 0) return whole + std::string(static_cast<std::size_t>(exponent), '0');
  const std::size_t point = static_cast<std::size_t>(-exponent);
  if (whole.size() <= point) whole.insert(0, point - whole.size() + 1, '0');
  whole.insert(whole.size() - point, ".");
  while (whole.back() == '0') whole.pop_back();
  if (whole.back() == '.') whole.pop_back();
  return whole;
}

}  // namespace moodle

namespace {

using solve::Kind;

// One task's question: its text with the blanks, and how many there are.
class Question {
 public:
  Question(const ProblemSet& set, const Task& task, lang::Language language)
      : set_(set), task_(task), s_(solve::Solve(task.equation)), language_(language) {
    OrderFoci();
  }

  std::string Xml() {
    Text();
    std::string out = "  <question type=\"cloze\">\n    <name>\n      <text>" +
                      solve::XmlText(Name()) + "</text>\n    </name>\n";
    out += "    <questiontext format=\"html\">\n      <text>" + moodle::Cdata(html_) +
           "</text>\n    </questiontext>\n";
    out += "    <generalfeedback format=\"html\">\n      <text>" + moodle::Cdata(Feedback()) +
           "</text>\n    </generalfeedback>\n";
    out += "    <defaultgrade>" + std::to_string(blanks_) + "</defaultgrade>\n";
    out += "    <penalty>0</penalty>\n    <hidden>0</hidden>\n  </question>\n";
    return out;
  }

 private:
  std::string T(std::string_view id, std::initializer_list<std::string_view> args = {}) const {
    return lang::Text(language_, id, args);
  }

  // Numbers padded to the widest, so that the bank's list sorts them in order.
  std::string Name() const {
    const auto padded = [](int n, int largest) {
      std::string s = std::to_string(n);
      return std::string(std::to_string(largest).size() - s.size(), '0') + s;
    };
    return T("generate.moodle.name", {padded(task_.variant, set_.request.variants),
                                      padded(task_.number, set_.request.count),
                                      T("generate.kind." + std::string(KindName(task_.kind))),
                                      std::to_string(set_.request.seed)});
  }

  void Line(const std::string& html) { html_ += "<p>" + html + "</p>\n"; }

  std::string Numerical(double value) {
    ++blanks_;
    std::string out = "{1:NUMERICAL:=";
    solve::AppendJsonNumber(out, value);
    return out + ":" + moodle::Tolerance(value) + "}";
  }
  std::string Numerical(const solve::Root& value) { return Numerical(solve::JsonValue(value)); }
  std::string Numerical(const solve::Surd& value) { return Numerical(solve::JsonValue(value)); }

  std::string Choice(const std::vector<std::string>& options, std::size_t right) {
    ++blanks_;
    std::string out = "{1:MULTICHOICE:";
    for (std::size_t i = 0; i < options.size(); ++i) {
      if (i > 0) out += '~';
      if (i == right) out += '=';
      out += moodle::ClozeText(solve::XmlText(options[i]));
    }
    return out + "}";
  }

  void Text() {
    Line(T("generate.moodle.task"));
    Line("\\(" + EquationText(task_.equation, Notation::kLatex) + "\\)");
    Line(T("generate.moodle.frame"));
    Line(T("generate.moodle.precision"));
    std::vector<std::string> kinds;
    std::size_t right = 0;
    for (Kind kind : kAllKinds) {
      if (kind == s_.kind) right = kinds.size();
      kinds.push_back(T("generate.kind." + std::string(KindName(kind))));
    }
    Line(T("generate.moodle.kind", {Choice(kinds, right)}));
    Rotation();
    if (HasOrigin())
      Line(T("generate.moodle.origin", {Numerical(s_.origin.x), Numerical(s_.origin.y)}));
    switch (s_.kind) {
      case Kind::Ellipse:
      case Kind::Hyperbola:
      case Kind::ImaginaryEllipse:
        Line(T("generate.moodle.squares", {Numerical(s_.a2), Numerical(s_.b2)}));
        break;
      case Kind::Parabola:
        Line(T("generate.moodle.parameter", {Numerical(*s_.p)}));
        break;
      case Kind::ParallelLines:
      case Kind::ImaginaryParallelLines:
        Line(T("generate.moodle.distance", {Numerical(s_.a2)}));
        break;
      default:
        break;
    }
    if (s_.kind == Kind::Ellipse || s_.kind == Kind::Hyperbola)
      Line(T("generate.moodle.focal", {Numerical(*s_.c), Numerical(*s_.eccentricity)}));
    Foci();
  }

  // The quadratic part of equal eigenvalues (a circle, or a point or an imaginary ellipse of the
  // same shape) has every frame turned any way, and intersecting lines have two, their
  // bisectors; the other kinds have one X axis.
  bool HasOneAxis() const { return s_.kind != Kind::IntersectingLines && s_.lambda1 != s_.lambda2; }

  // Any point of the middle line serves the parallel-line kinds as O′.
  bool HasOrigin() const {
    return s_.kind != Kind::ParallelLines && s_.kind != Kind::CoincidentLines &&
           s_.kind != Kind::ImaginaryParallelLines;
  }

  // The tangent, which both directions of X share; with no xy term the axes are the entered
  // ones, and the tangent is 0 or has none: a choice of the two.
  void Rotation() {
    if (!HasOneAxis()) return;
    if (s_.coefficients.B == 0) {
      assert((!s_.tan_phi || s_.tan_phi->IsZero()) && "a turned frame of an equation with no xy");
      Line(T("generate.moodle.axis",
             {Choice({T("generate.moodle.along_x"), T("generate.moodle.along_y")},
                     s_.tan_phi ? 0 : 1)}));
      return;
    }
    assert(s_.tan_phi && "an equation with xy whose X axis is vertical");
    Line(T("generate.moodle.tangent", {Numerical(*s_.tan_phi)}));
  }

  void Foci() {
    if (s_.foci.size() == 1) {
      const solve::Point& f = s_.foci[0].original;
      Line(T("generate.moodle.focus", {Numerical(f.x), Numerical(f.y)}));
    } else if (s_.foci.size() == 2) {
      const solve::Point& f1 = s_.foci[0].original;
      const solve::Point& f2 = s_.foci[1].original;
      Line(T("generate.moodle.foci",
             {Numerical(f1.x), Numerical(f1.y), Numerical(f2.x), Numerical(f2.y)}));
    }
  }

  // The larger x first, then the larger y, in the blanks and in the key alike. The foci lie on
  // the X axis, so the order of their canonical X, turned by the sign of cos φ (of sin φ where
  // cos φ = 0), is that of x, and of y where the x are equal.
  void OrderFoci() {
    if (s_.foci.size() != 2) return;
    const int along = s_.cos_phi.Sign() != 0 ? s_.cos_phi.Sign() : s_.sin_phi.Sign();
    if ((s_.foci[0].canonical.x - s_.foci[1].canonical.x).Sign() * along < 0)
      std::swap(s_.foci[0], s_.foci[1]);
  }

  // The exact answer, what a blank alone cannot judge, and the whole solution.
  std::string Feedback() const {
    std::string out = "<h3>" + T("generate.answer") + "</h3>\n";
    for (const std::string& line : AnswerLines(s_, AnswerStyle::kLatex, language_))
      out += "<p>" + InlineLatexToHtml(line) + "</p>\n";
    out += "<p>" + T("generate.moodle.limits") + "</p>\n";
    const std::string equation = EquationText(task_.equation, Notation::kText);
    out += LatexToHtml(
        solve::PrintSolution(s_, solve::Format::kLatex, language_, {task_.number, equation}));
    return out;
  }

  const ProblemSet& set_;
  const Task& task_;
  solve::Solution s_;
  lang::Language language_;
  std::string html_;
  int blanks_ = 0;
};

}  // namespace

std::string RenderMoodle(const ProblemSet& set, lang::Language language) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  out += "  <question type=\"category\">\n    <category>\n      <text>" +
         solve::XmlText("$course$/conic/" + std::string(LevelName(set.request.level)) + "/seed " +
                        std::to_string(set.request.seed)) +
         "</text>\n    </category>\n  </question>\n";
  for (const auto& variant : set.variants)
    for (const Task& task : variant) out += Question(set, task, language).Xml();
  return out + "</quiz>\n";
}

}  // namespace conic::generate
