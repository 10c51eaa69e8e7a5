#include "generate/sheet.h"

#include <vector>

#include "generate/answer.h"
#include "generate/equation_text.h"
#include "generate/json_line.h"

namespace conic::generate {

namespace {

using lang::Text;

struct Entry {
  const Task* task;
  solve::Solution solution;
};

class Writer {
 public:
  Writer(const ProblemSet& set, const SheetOptions& options) : set_(set), o_(options) {
    for (const auto& variant : set.variants) {
      std::vector<Entry>& entries = variants_.emplace_back();
      for (const Task& task : variant) entries.push_back({&task, Solve(task)});
    }
  }

  std::string Render() {
    if (o_.format == Format::kJson) {
      int line = 0;
      for (const auto& variant : variants_)
        for (const Entry& e : variant) out_ += JsonLine(set_, *e.task, e.solution, ++line) + "\n";
      return std::move(out_);
    }
    if (o_.format == Format::kLatex) Preamble();
    if (o_.answers != Answers::kOnly) {
      for (size_t v = 0; v < variants_.size(); ++v) Sheet(v);
    }
    if (o_.answers != Answers::kInline) Key();
    if (o_.format == Format::kLatex) out_ += "\\end{document}\n";
    return std::move(out_);
  }

 private:
  static solve::Solution Solve(const Task& task) {
    return solve::Solve(task.equation);
  }

  std::string T(std::string_view id, std::initializer_list<std::string_view> args = {}) const {
    return Text(o_.language, id, args);
  }

  // The level and the set's code; the seed too where the answers are, since it makes the key
  // again.
  std::string LevelLine(bool with_seed) const {
    const std::string level = T("generate.level." + std::string(LevelName(set_.request.level)));
    const std::string code = SetCode(set_.request);
    if (!with_seed) return T("generate.sheet_line", {level, code});
    return T("generate.key_line", {level, code, std::to_string(set_.request.seed)});
  }

  std::string Equation(const Task& task) const {
    if (o_.format == Format::kText) return EquationText(task.equation, Notation::kText);
    return "$" + EquationText(task.equation, Notation::kLatex) + "$";
  }

  std::vector<std::string> AnswerOf(const Entry& e) const {
    const AnswerStyle style = o_.format == Format::kText    ? AnswerStyle::kText
                              : o_.format == Format::kLatex ? AnswerStyle::kLatex
                                                            : AnswerStyle::kMarkdown;
    return AnswerLines(e.solution, style, o_.language);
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

  // The title, the level and code (and the seed where the answers are), and (on a task sheet) the
  // instruction.
  void Heading(const std::string& title, bool instruction) {
    const std::string level_line = LevelLine(!instruction || o_.answers == Answers::kInline);
    switch (o_.format) {
      case Format::kText:
        out_ += title + "\n" + level_line + "\n";
        if (instruction) out_ += T("generate.instruction") + "\n";
        break;
      case Format::kMarkdown:
        out_ += "# " + title + "\n\n" + level_line + "\n";
        if (instruction) out_ += "\n" + T("generate.instruction") + "\n";
        break;
      case Format::kLatex:
        out_ += "\\section*{" + title + "}\n" + level_line + "\n\n";
        if (instruction) out_ += T("generate.instruction") + "\n";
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

  // One variant: a page of its own in LaTeX.
  void Sheet(size_t v) {
    if (o_.format == Format::kLatex && v > 0) out_ += "\\newpage\n";
    if (o_.format != Format::kLatex && v > 0) out_ += "\n";
    Heading(T("generate.title") + ". " + VariantTitle(v), true);
    out_ += "\n";
    List(variants_[v], o_.answers == Answers::kInline);
  }

  void Key() {
    if (o_.format == Format::kLatex) {
      if (o_.answers != Answers::kOnly) out_ += "\\newpage\n";
    } else if (o_.answers != Answers::kOnly) {
      out_ += "\n";
    }
    Heading(T("generate.title") + ". " + T("generate.key_title"), false);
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

  const ProblemSet& set_;
  const SheetOptions& o_;
  std::vector<std::vector<Entry>> variants_;
  std::string out_;
};

}  // namespace

std::string RenderSheet(const ProblemSet& set, const SheetOptions& options) {
  return Writer(set, options).Render();
}

}  // namespace conic::generate
