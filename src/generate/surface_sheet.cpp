#include "generate/surface_sheet.h"

#include <array>
#include <cassert>
#include <limits>
#include <vector>

#include "solve/json_writer.h"
#include "surface/print.h"

namespace conic::generate {

namespace {

using exact::Syntax;
using lang::Text;

std::int64_t Whole(const Rational& v) {
  assert(v.IsInteger() && Numerator(v).IsSmall() &&
         "a task's coefficient that is not a whole number within a machine word");
  return Numerator(v).Small();
}

struct Entry {
  const SurfaceTask* task;
  surface::Solution solution;
};

class Writer {
 public:
  Writer(const SurfaceSet& set, const SheetOptions& options) : set_(set), o_(options) {
    for (const auto& variant : set.variants) {
      std::vector<Entry>& entries = variants_.emplace_back();
      for (const SurfaceTask& task : variant)
        entries.push_back({&task, surface::Solve(task.equation)});
    }
  }

  std::string Render() {
    if (o_.format == Format::kJson) {
      int line = 0;
      for (const auto& variant : variants_)
        for (const Entry& e : variant) out_ += JsonLine(e, ++line) + "\n";
      return std::move(out_);
    }
    if (o_.format == Format::kLatex) Preamble();
    if (o_.answers != Answers::kOnly)
      for (size_t v = 0; v < variants_.size(); ++v) Sheet(v);
    if (o_.answers != Answers::kInline) Key();
    if (o_.format == Format::kLatex) out_ += "\\end{document}\n";
    return std::move(out_);
  }

 private:
  std::string T(std::string_view id, std::initializer_list<std::string_view> args = {}) const {
    return Text(o_.language, id, args);
  }
  bool text() const { return o_.format == Format::kText; }
  Syntax syntax() const { return text() ? Syntax::Text : Syntax::Latex; }
  std::string Math(const std::string& s) const { return text() ? s : "$" + s + "$"; }

  std::string JsonLine(const Entry& e, int line) const {
    const std::string equation = SurfaceEquationText(e.task->equation, Notation::kText);
    std::string out = "{\"seed\": " + std::to_string(set_.request.seed) + ", \"code\": ";
    solve::AppendJsonString(out, SurfaceSetCode(set_.request));
    out += ", \"level\": ";
    solve::AppendJsonString(out, LevelName(set_.request.level));
    out += ", \"variant\": " + std::to_string(e.task->variant) +
           ", \"number\": " + std::to_string(e.task->number) + ", \"dimension\": 3, \"kind\": ";
    solve::AppendJsonString(out, surface::JsonName(e.task->kind));
    out += ", \"equation\": ";
    solve::AppendJsonString(out, equation);
    out += ", \"coefficients\": [";
    bool first = true;
    for (const Rational* r : e.solution.coefficients.InOrder()) {
      if (!first) out += ", ";
      first = false;
      out += "{\"exact\": ";
      solve::AppendJsonString(out, r->Print(Syntax::Json));
      out += ", \"value\": ";
      solve::AppendJsonNumber(out, r->ToDouble());
      out += '}';
    }
    std::string object;
    surface::AppendSolution(object, e.solution, Format::kJson, lang::Language(), {line, equation});
    if (!object.empty() && object.back() == '\n') object.pop_back();
    return out + "], \"solution\": " + object + "}";
  }

  std::string LevelLine(bool with_seed) const {
    const std::string level = T("generate.level." + std::string(LevelName(set_.request.level)));
    const std::string code = SurfaceSetCode(set_.request);
    if (!with_seed) return T("generate.sheet_line", {level, code});
    return T("generate.key_line", {level, code, std::to_string(set_.request.seed)});
  }

  std::string Equation(const SurfaceTask& task) const {
    if (text()) return SurfaceEquationText(task.equation, Notation::kText);
    return "$" + SurfaceEquationText(task.equation, Notation::kLatex) + "$";
  }

  std::string PointText(const surface::Point& p) const {
    const std::string separator = o_.language.code() == "ru" ? "; " : ", ";
    return "(" + p[0].Print(syntax()) + separator + p[1].Print(syntax()) + separator +
           p[2].Print(syntax()) + ")";
  }

  // The rotation by its columns, the unit vectors of X, Y and Z: one short vector each reads
  // better on a sheet than a 3×3 matrix in text.
  std::string Axes(const surface::Solution& s) const {
    static const char* const kNames[] = {"X", "Y", "Z"};
    std::string out;
    for (int j = 0; j < 3; ++j) {
      std::string column;
      for (int i = 0; i < 3; ++i)
        column += (i ? (o_.language.code() == "ru" ? "; " : ", ") : "") +
                  s.rotation[i][j].Print(syntax());
      const std::string name =
          text() ? std::string("e") + kNames[j] : std::string("e_") + kNames[j];
      out += (j ? (text() ? ", " : ",\\ ") : "") + name + " = (" + column + ")";
    }
    return out;
  }

  std::vector<std::string> AnswerOf(const Entry& e) const {
    const surface::Solution& s = e.solution;
    std::vector<std::string> lines;
    lines.push_back(T("generate.surface_kind." + std::string(surface::JsonName(s.kind))) + ": " +
                    Math(surface::CanonicalEquation(s, syntax())));
    lines.push_back(Math(std::string(text() ? "O′" : "O'") + PointText(s.origin)) + ", " +
                    Math(Axes(s)));
    return lines;
  }

  void Preamble() {
    const bool russian = o_.language.code() == "ru";
    out_ +=
        "\\documentclass[a4paper,12pt]{article}\n"
        "\\usepackage[T2A]{fontenc}\n"
        "\\usepackage[utf8]{inputenc}\n";
    out_ += russian ? "\\usepackage[english,russian]{babel}\n"
                    : "\\usepackage[russian,english]{babel}\n";
    out_ +=
        "\\usepackage{amsmath}\n"
        "\\usepackage[margin=2cm]{geometry}\n"
        "\\pagestyle{empty}\n"
        "\\setlength{\\parindent}{0pt}\n"
        "\\begin{document}\n";
  }

  void Heading(const std::string& title, bool instruction) {
    const std::string level_line = LevelLine(!instruction || o_.answers == Answers::kInline);
    const std::string said = T("generate.surface_instruction");
    switch (o_.format) {
      case Format::kText:
        out_ += title + "\n" + level_line + "\n";
        if (instruction) out_ += said + "\n";
        break;
      case Format::kMarkdown:
        out_ += "# " + title + "\n\n" + level_line + "\n";
        if (instruction) out_ += "\n" + said + "\n";
        break;
      case Format::kLatex:
        out_ += "\\section*{" + title + "}\n" + level_line + "\n\n";
        if (instruction) out_ += said + "\n";
        break;
      case Format::kJson:
        break;
    }
  }

  void Item(const Entry& e, bool answer) {
    const std::string number = std::to_string(e.task->number);
    const std::vector<std::string> lines = answer ? AnswerOf(e) : std::vector<std::string>{};
    switch (o_.format) {
      case Format::kText:
        out_ += number + ". " + Equation(*e.task) + "\n";
        for (const std::string& line : lines)
          out_ += std::string(number.size() + 2, ' ') + line + "\n";
        break;
      case Format::kMarkdown:
        out_ += number + ". " + Equation(*e.task) + (lines.empty() ? "\n" : "  \n");
        for (size_t i = 0; i < lines.size(); ++i)
          out_ += std::string(number.size() + 2, ' ') + lines[i] +
                  (i + 1 < lines.size() ? "  \n" : "\n");
        break;
      case Format::kLatex:
        out_ += "\\item " + Equation(*e.task) + "\n";
        for (const std::string& line : lines) out_ += "\\\\ " + line + "\n";
        break;
      case Format::kJson:
        break;
    }
  }

  void List(const std::vector<Entry>& entries, bool answers) {
    if (o_.format == Format::kLatex) out_ += "\\begin{enumerate}\n";
    for (const Entry& e : entries) {
      Item(e, answers);
      if (answers && o_.format != Format::kLatex && &e != &entries.back()) out_ += "\n";
    }
    if (o_.format == Format::kLatex) out_ += "\\end{enumerate}\n";
  }

  std::string VariantTitle(size_t v) const {
    return T("generate.variant", {std::to_string(v + 1)});
  }

  void Sheet(size_t v) {
    if (o_.format == Format::kLatex && v > 0) out_ += "\\newpage\n";
    if (o_.format != Format::kLatex && v > 0) out_ += "\n";
    Heading(T("generate.surface_title") + ". " + VariantTitle(v), true);
    out_ += "\n";
    List(variants_[v], o_.answers == Answers::kInline);
  }

  void Key() {
    if (o_.format == Format::kLatex) {
      if (o_.answers != Answers::kOnly) out_ += "\\newpage\n";
    } else if (o_.answers != Answers::kOnly) {
      out_ += "\n";
    }
    Heading(T("generate.surface_title") + ". " + T("generate.key_title"), false);
    for (size_t v = 0; v < variants_.size(); ++v) {
      out_ += "\n";
      switch (o_.format) {
        case Format::kText:
          out_ += VariantTitle(v) + "\n";
          break;
        case Format::kMarkdown:
          out_ += "## " + VariantTitle(v) + "\n\n";
          break;
        case Format::kLatex:
          out_ += "\\subsection*{" + VariantTitle(v) + "}\n";
          break;
        case Format::kJson:
          break;
      }
      List(variants_[v], true);
    }
  }

  const SurfaceSet& set_;
  const SheetOptions& o_;
  std::vector<std::vector<Entry>> variants_;
  std::string out_;
};

}  // namespace

std::string SurfaceEquationText(const surface::Coefficients& e, Notation notation) {
  const bool latex = notation == Notation::kLatex;
  const std::array<std::int64_t, 10> terms = {
      Whole(e.a11),     Whole(e.a22),     Whole(e.a33),     Whole(2 * e.a12), Whole(2 * e.a13),
      Whole(2 * e.a23), Whole(2 * e.a14), Whole(2 * e.a24), Whole(2 * e.a34), Whole(e.a44)};
  const std::array<std::string_view, 10> monomials = {latex ? "x^2" : "x²",
                                                      latex ? "y^2" : "y²",
                                                      latex ? "z^2" : "z²",
                                                      "xy",
                                                      "xz",
                                                      "yz",
                                                      "x",
                                                      "y",
                                                      "z",
                                                      ""};
  const std::string_view minus = latex ? "-" : "−";
  std::string out;
  for (size_t i = 0; i < terms.size(); ++i) {
    const std::int64_t c = terms[i];
    if (c == 0) continue;
    if (out.empty()) {
      if (c < 0) out.append(minus);
    } else {
      out += ' ';
      if (c < 0)
        out.append(minus);
      else
        out += '+';
      out += ' ';
    }
    const std::int64_t magnitude = c < 0 ? -c : c;
    if (magnitude != 1 || monomials[i].empty()) out += std::to_string(magnitude);
    out.append(monomials[i]);
  }
  return out + " = 0";
}

std::string RenderSurfaceSheet(const SurfaceSet& set, const SheetOptions& options) {
  return Writer(set, options).Render();
}

}  // namespace conic::generate
