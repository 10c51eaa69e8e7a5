#include "generate/sheet_layout.h"

#include <cassert>

namespace conic::generate {

std::string SheetLayout::RenderPages() {
  assert(o_.format != Format::kJson && "JSON sets are one line per task, written by the caller");
  out_.clear();
  if (o_.format == Format::kLatex) Preamble();
  if (o_.answers != Answers::kOnly) {
    for (size_t v = 0; v < VariantCount(); ++v) Sheet(v);
  }
  if (o_.answers != Answers::kInline) Key();
  if (o_.format == Format::kLatex) out_ += "\\end{document}\n";
  return std::move(out_);
}

std::string SheetLayout::T(std::string_view id,
                           std::initializer_list<std::string_view> args) const {
  return lang::Text(o_.language, id, args);
}

// The level and the set's code; the seed too where the answers are, since it makes the key again.
std::string SheetLayout::LevelLine(bool with_seed) const {
  const std::string level = T("generate.level." + std::string(LevelName(head_.level)));
  if (!with_seed) return T("generate.sheet_line", {level, head_.code});
  return T("generate.key_line", {level, head_.code, std::to_string(head_.seed)});
}

void SheetLayout::Preamble() {
  const bool russian = o_.language.code() == "ru";
  out_ +=
      "\\documentclass[a4paper,12pt]{article}\n"
      "\\usepackage[T2A]{fontenc}\n"
      "\\usepackage[utf8]{inputenc}\n";
  out_ +=
      russian ? "\\usepackage[english,russian]{babel}\n" : "\\usepackage[russian,english]{babel}\n";
  out_ +=
      "\\usepackage{amsmath}\n"
      "\\usepackage[margin=2cm]{geometry}\n"
      "\\pagestyle{empty}\n"
      "\\setlength{\\parindent}{0pt}\n"
      "\\begin{document}\n";
}

// The title, the level and code (and the seed where the answers are), and (on a task sheet) the
// instruction.
void SheetLayout::Heading(const std::string& title, bool instruction) {
  const std::string level_line = LevelLine(!instruction || o_.answers == Answers::kInline);
  switch (o_.format) {
    case Format::kText:
      out_ += title + "\n" + level_line + "\n";
      if (instruction) out_ += T(head_.instruction_id) + "\n";
      break;
    case Format::kMarkdown:
      out_ += "# " + title + "\n\n" + level_line + "\n";
      if (instruction) out_ += "\n" + T(head_.instruction_id) + "\n";
      break;
    case Format::kLatex:
      out_ += "\\section*{" + title + "}\n" + level_line + "\n\n";
      if (instruction) out_ += T(head_.instruction_id) + "\n";
      break;
    case Format::kJson:
      break;
  }
}

void SheetLayout::Item(size_t variant, size_t task, bool answer) {
  const std::string number = std::to_string(Number(variant, task));
  const std::string equation = Equation(variant, task);
  const std::vector<std::string> lines =
      answer ? AnswerOf(variant, task) : std::vector<std::string>{};
  switch (o_.format) {
    case Format::kText:
      out_ += number + ". " + equation + "\n";
      for (const std::string& line : lines)
        out_ += std::string(number.size() + 2, ' ') + line + "\n";
      break;
    case Format::kMarkdown:
      out_ += number + ". " + equation + (lines.empty() ? "\n" : "  \n");
      for (size_t i = 0; i < lines.size(); ++i)
        out_ +=
            std::string(number.size() + 2, ' ') + lines[i] + (i + 1 < lines.size() ? "  \n" : "\n");
      break;
    case Format::kLatex:
      out_ += "\\item " + equation + "\n";
      for (const std::string& line : lines) out_ += "\\\\ " + line + "\n";
      break;
    case Format::kJson:
      break;
  }
}

void SheetLayout::List(size_t variant, bool answers) {
  if (o_.format == Format::kLatex) out_ += "\\begin{enumerate}\n";
  const size_t count = TaskCount(variant);
  for (size_t i = 0; i < count; ++i) {
    Item(variant, i, answers);
    if (answers && o_.format != Format::kLatex && i + 1 < count) out_ += "\n";
  }
  if (o_.format == Format::kLatex) out_ += "\\end{enumerate}\n";
}

std::string SheetLayout::VariantTitle(size_t v) const {
  return T("generate.variant", {std::to_string(v + 1)});
}

// One variant: a page of its own in LaTeX.
void SheetLayout::Sheet(size_t v) {
  if (o_.format == Format::kLatex && v > 0) out_ += "\\newpage\n";
  if (o_.format != Format::kLatex && v > 0) out_ += "\n";
  Heading(T(head_.title_id) + ". " + VariantTitle(v), true);
  out_ += "\n";
  List(v, o_.answers == Answers::kInline);
}

void SheetLayout::Key() {
  if (o_.format == Format::kLatex) {
    if (o_.answers != Answers::kOnly) out_ += "\\newpage\n";
  } else if (o_.answers != Answers::kOnly) {
    out_ += "\n";
  }
  Heading(T(head_.title_id) + ". " + T("generate.key_title"), false);
  for (size_t v = 0; v < VariantCount(); ++v) {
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
    List(v, true);
  }
}

}  // namespace conic::generate
