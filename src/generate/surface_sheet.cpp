/*
 * Solves every task of a generated surface set and prints the result, as sheets with a key or as
 * one JSON object per line. The Writer solves all equations in its constructor, so the rendering
 * that follows only reads stored entries. Render() then chooses the path: JSON lines are built
 * here, while the other formats go through RenderPages() of the base class, for which the private
 * overrides supply counts, numbers, equations and answers.
 */
#include "generate/surface_sheet.h"

#include <array>
#include <cassert>
#include <limits>
#include <vector>

#include "generate/sheet_layout.h"
#include "solve/json_writer.h"
#include "surface/print.h"

namespace conic::generate {

namespace {

using exact::Syntax;

// Needs an integral value. Tasks from GenerateSurfaces meet this, since ExpandSurface clears
// denominators and limits each term to the level's bound, at most 1000. Cross and linear
// coefficients are stored halved and must be doubled first: 3xy is kept as a12 = 3/2.
std::int64_t Whole(const Rational& v) {
  assert(v.IsInteger() && Numerator(v).IsSmall() &&
         "a task's coefficient that is not a whole number within a machine word");
  return Numerator(v).Small();
}

// The task is borrowed from the set, whose vectors must not change while entries exist.
struct Entry {
  const SurfaceTask* task;
  surface::Solution solution;
};

class Writer : public SheetLayout {
 public:
  Writer(const SurfaceSet& set, const SheetOptions& options)
      : SheetLayout(options, {"generate.surface_title", "generate.surface_instruction",
                              set.request.level, SurfaceSetCode(set.request), set.request.seed}),
        set_(set) {
    // Mirrors set.variants index for index, so one pair (v, i) finds a task together with its
    // solution.
    for (const auto& variant : set.variants) {
      std::vector<Entry>& entries = variants_.emplace_back();
      for (const SurfaceTask& task : variant)
        entries.push_back({&task, surface::Solve(task.equation)});
    }
  }

  std::string Render() {
    // RenderPages() does not accept JSON, so that format must branch off here. The line count runs
    // on across variants instead of restarting at each.
    if (o_.format != Format::kJson) return RenderPages();
    std::string out;
    int line = 0;
    for (const auto& variant : variants_)
      for (const Entry& e : variant) out += JsonLine(e, ++line) + "\n";
    return out;
  }

 private:
  // Markdown and LaTeX share the non-text branch: both get LaTeX syntax between dollar signs.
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
    // A line end inside the nested object would split the record; Render() adds the one that
    // closes it.
    if (!object.empty() && object.back() == '\n') object.pop_back();
    return out + "], \"solution\": " + object + "}";
  }

  size_t VariantCount() const override { return variants_.size(); }
  size_t TaskCount(size_t v) const override { return variants_[v].size(); }
  int Number(size_t v, size_t i) const override { return variants_[v][i].task->number; }

  std::string Equation(size_t v, size_t i) const override {
    const SurfaceTask& task = *variants_[v][i].task;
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
    // Fixing j and varying i reads column j of the matrix; swapping the indices would print the
    // inverse rotation.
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

  // The kind is the one the solver found, not the one drawn for the task. Its JSON name completes
  // the lang id, so a new kind needs a matching string.
  std::vector<std::string> AnswerOf(size_t v, size_t i) const override {
    const surface::Solution& s = variants_[v][i].solution;
    std::vector<std::string> lines;
    lines.push_back(T("generate.surface_kind." + std::string(surface::JsonName(s.kind))) + ": " +
                    Math(surface::CanonicalEquation(s, syntax())));
    lines.push_back(Math(std::string(text() ? "O′" : "O'") + PointText(s.origin)) + ", " +
                    Math(Axes(s)));
    return lines;
  }

  const SurfaceSet& set_;
  std::vector<std::vector<Entry>> variants_;
};

}  // namespace

// Zero terms are skipped: a11 = 1, a22 = −2, a12 = 2, a44 = 16 and zeros elsewhere give "x² − 2y²
// + 4xy + 16 = 0".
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
    // Tests the output, not the index, because the first terms may be zero. A leading minus takes
    // no spaces and a leading plus is dropped.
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
    // A factor of 1 is left out before a monomial, but a constant term of 1 has no monomial and
    // must still be printed.
    if (magnitude != 1 || monomials[i].empty()) out += std::to_string(magnitude);
    out.append(monomials[i]);
  }
  return out + " = 0";
}

std::string RenderSurfaceSheet(const SurfaceSet& set, const SheetOptions& options) {
  return Writer(set, options).Render();
}

}  // namespace conic::generate
