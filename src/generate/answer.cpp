#include "generate/answer.h"

#include <cassert>

#include "solve/formula.h"
#include "solve/print.h"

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
        // A₁ and A₂ on the focal axis, then an ellipse's B₁ and B₂ on a line of their own: four
        // points with radicals do not fit one line of a page.
        const std::vector<std::string> vertices = Vertices();
        lines.push_back(T("generate.answer.vertices") + ": " +
                        Points({vertices.begin(), vertices.begin() + 2}));
        if (vertices.size() > 2) lines.push_back(Points({vertices.begin() + 2, vertices.end()}));
        lines.push_back(T("generate.answer.foci") + ": " + Points(foci));
        lines.push_back(T("generate.answer.directrices") + ": " + Lines(s_.directrices));
        if (s_.kind == Kind::Hyperbola)
          lines.push_back(T("generate.answer.asymptotes") + ": " + Lines(s_.asymptotes));
        break;
      }
      case Kind::Parabola: {
        const std::string parameters =
            Math(Join({"p = " + s_.p->Print(syntax()), "e = " + s_.eccentricity->Print(syntax())}));
        lines.push_back(parameters + ", " + T("generate.answer.vertex") + " " +
                        Math(Point(s_.vertex->original)) + ", " + T("generate.answer.focus") + " " +
                        Math("F" + Point(s_.foci[0].original)) + ", " +
                        T("generate.answer.directrix") + " " + Lines(s_.directrices));
        break;
      }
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
  // A₁, A₂ on the focal axis, then B₁, B₂ of an ellipse on the other, as the solution lists them.
  std::vector<std::string> Vertices() const {
    assert(s_.vertices.size() == 2 || s_.vertices.size() == 4);
    std::vector<std::string> out;
    for (size_t i = 0; i < s_.vertices.size(); ++i)
      out.push_back(Indexed(i < 2 ? "A" : "B", i % 2 + 1) + Point(s_.vertices[i].original));
    return out;
  }

  // Each point in math of its own, so that LaTeX can break a long list between two points.
  std::string Points(const std::vector<std::string>& points) const {
    std::string out;
    for (const std::string& p : points) out += (out.empty() ? "" : ", ") + Math(p);
    return out;
  }

  std::string Point(const solve::Point& p) const { return formula_.PointText(p); }

  std::string Lines(const std::vector<solve::InBoth<solve::Line>>& lines) const {
    std::vector<std::string> equations;
    for (const auto& line : lines) equations.push_back(formula_.TextbookEquation(line.original));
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
