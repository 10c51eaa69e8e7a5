#include "solve/print.h"

#include "solve/print_internal.h"

namespace conic::solve {

std::optional<Format> FormatFromName(std::string_view name) {
  if (name == "text") return Format::kText;
  if (name == "markdown") return Format::kMarkdown;
  if (name == "latex") return Format::kLatex;
  if (name == "json") return Format::kJson;
  return std::nullopt;
}

std::string DocumentBegin(Format format, lang::Language language, Subject subject) {
  if (format != Format::kLatex) return {};
  // T2A and babel's russian for the Cyrillic of either language's document (the English one
  // has none but stays compilable with the same packages); the main language comes last.
  const std::string languages = language.code() == "ru" ? "english,russian" : "russian,english";
  return "\\documentclass[a4paper,11pt]{article}\n"
         "\\usepackage[T2A]{fontenc}\n"
         "\\usepackage[utf8]{inputenc}\n"
         "\\usepackage[" +
         languages +
         "]{babel}\n"
         "\\usepackage{amsmath,amssymb}\n"
         "\\usepackage[margin=2cm]{geometry}\n"
         "\\setlength{\\parindent}{0pt}\n"
         "\\setlength{\\parskip}{0.5ex}\n"
         "\\allowdisplaybreaks\n"
         // A page of formulas has few spaces to stretch: without this TeX would rather run a
         // line past the margin than leave it loose.
         "\\sloppy\n"
         "\\begin{document}\n"
         "\\section*{" +
         lang::Text(language,
                    subject == Subject::kSurfaces ? "solve.doc.surface_title" : "solve.doc.title") +
         "}\n\n";
}

std::string DocumentEnd(Format format, lang::Language) {
  return format == Format::kLatex ? "\\end{document}\n" : std::string();
}

void AppendSolution(std::string& out, const Solution& solution, Format format,
                    lang::Language language, const SolutionContext& context) {
  if (format == Format::kJson) {
    PrintJson(out, solution, context);
  } else {
    out += PrintSteps(solution, format, language, context.input);
  }
}

std::string PrintSolution(const Solution& solution, Format format, lang::Language language,
                          const SolutionContext& context) {
  std::string out;
  // A JSON line is about 5 kB: room for it at once rather than by doubling.
  if (format == Format::kJson) out.reserve(8192);
  AppendSolution(out, solution, format, language, context);
  return out;
}

std::string PrintRejected(int line, const std::string& message, Format format) {
  return format == Format::kJson ? PrintJsonRejected(line, message) : std::string();
}

}  // namespace conic::solve
