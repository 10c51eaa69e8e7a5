#include "generate/answer.h"

#include "solve/formula.h"

namespace conic::generate {

namespace {

using exact::Syntax;
using solve::Kind;

class Answer {
 public:
  Answer(const solve::Solution& s, AnswerStyle style, lang::Language language)
      : s_(s),
        text_(style == AnswerStyle::kText),
        language_(language),
        formula_(text_ ? Syntax::Text : Syntax::Latex, language) {}

  std::vector<std::string> All() const {
    std::vector<std::string> lines;
    lines.push_back(T("generate.kind." + std::string(solve::JsonName(s_.kind))) + ": " +
                    Math(solve::CanonicalEquation(s_, syntax())));
    lines.push_back(
        Math(Join({Cos() + " = " + s_.cos_phi.Print(syntax()),
                   Sin() + " = " + s_.sin_phi.Print(syntax()), Prime("O") + Point(s_.origin)})));
    switch (s_.kind) {
      case Kind::Ellipse:
      case Kind::Hyperbola: {
        lines.push_back(Math(
            Join({"a = " + s_.a->Print(syntax()), "b = " + s_.b->Print(syntax()),
                  "c = " + s_.c->Print(syntax()), "e = " + s_.eccentricity->Print(syntax())})));
        std::vector<std::string> foci;
        for (size_t i = 0; i < s_.foci.size(); ++i)
          foci.push_back(Indexed("F", i + 1) + Point(s_.foci[i].original));
        lines.push_back(T("generate.answer.foci") + ": " + Math(Join(foci)));
        if (s_.kind == Kind::Hyperbola)
          lines.push_back(T("generate.answer.asymptotes") + ": " + Lines(s_.asymptotes));
        break;
      }
      case Kind::Parabola:
        lines.push_back(Math("p = " + s_.p->Print(syntax())) + ", " + T("generate.answer.focus") +
                        " " + Math("F" + Point(s_.foci[0].original)) + ", " +
                        T("generate.answer.directrix") + " " + Lines(s_.directrices));
        break;
      case Kind::Point:
        lines.push_back(T("generate.answer.point") + " " + Math(Point(s_.origin)));
        break;
      case Kind::IntersectingLines:
      case Kind::ParallelLines:
        lines.push_back(T("generate.answer.lines") + ": " + Lines(s_.lines));
        break;
      case Kind::CoincidentLines:
        lines.push_back(T("generate.answer.line") + " " + Lines(s_.lines));
        break;
      case Kind::ImaginaryEllipse:
      case Kind::ImaginaryParallelLines:
        lines.push_back(T("generate.answer.no_points"));
        break;
    }
    return lines;
  }

 private:
  Syntax syntax() const { return text_ ? Syntax::Text : Syntax::Latex; }
  std::string T(const std::string& id) const { return lang::Text(language_, id); }
  std::string Math(const std::string& s) const { return text_ ? s : "$" + s + "$"; }
  std::string Cos() const { return text_ ? "cos φ" : "\\cos\\varphi"; }
  std::string Sin() const { return text_ ? "sin φ" : "\\sin\\varphi"; }
  std::string Prime(const std::string& name) const { return name + (text_ ? "′" : "'"); }
  std::string Indexed(const std::string& name, size_t i) const {
    static const char* const kSubscripts[] = {"₀", "₁", "₂", "₃"};
    return text_ ? name + kSubscripts[i] : name + "_" + std::to_string(i);
  }
  std::string Join(const std::vector<std::string>& items) const {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : text_ ? ", " : ",\\ ") + item;
    return out;
  }
  std::string Point(const solve::Point& p) const { return formula_.PointText(p); }

  std::string Lines(const std::vector<solve::InBoth<solve::Line>>& lines) const {
    std::vector<std::string> equations;
    for (const auto& line : lines)
      equations.push_back(formula_.TextbookEquation(line.original));
    std::string out;
    for (const std::string& e : equations) out += (out.empty() ? "" : ", ") + Math(e);
    return out;
  }

  const solve::Solution& s_;
  bool text_;
  lang::Language language_;
  solve::Formula formula_;
};

}  // namespace

std::vector<std::string> AnswerLines(const solve::Solution& solution, AnswerStyle style,
                                     lang::Language language) {
  return Answer(solution, style, language).All();
}

}  // namespace conic::generate
