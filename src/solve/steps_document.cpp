// The steps' document by format: the words of the table with their mathematics marked, headings,
// paragraphs and displayed formulas in text, Markdown and LaTeX.
#include "solve/latex_layout.h"
#include "solve/steps_printer.h"

namespace conic::solve {

namespace {

// The mathematics the message tables mark with $…$, in LaTeX: the few Unicode signs they use.
std::string LatexOfMarkedMath(std::string_view math) {
  std::string out;
  for (std::size_t i = 0; i < math.size(); ++i) {
    const std::string_view rest = math.substr(i);
    if (rest.rfind("\u2265", 0) == 0) {
      out += "\\geq ";
      i += 2;
    } else if (rest.rfind("\u2264", 0) == 0) {
      out += "\\leq ";
      i += 2;
    } else if (rest.rfind("\u00b2", 0) == 0) {
      out += "^2";
      i += 1;
    } else if (rest.rfind("\u2212", 0) == 0) {
      out += '-';
      i += 2;
    } else {
      out += math[i];
    }
  }
  return out;
}

}  // namespace

std::string StepsPrinter::T(std::string_view id, std::vector<std::string> args) const {
  const std::string pattern =
      lang::Text(language_, id, {"{1}", "{2}", "{3}", "{4}", "{5}", "{6}", "{7}", "{8}", "{9}"});
  std::string marked;
  bool math = false;
  std::string piece;
  for (char c : pattern) {
    if (c == '$') {
      if (format_ == Format::kText || !math) {
        marked += piece;
      } else {
        marked += "$" + LatexOfMarkedMath(piece) + "$";
      }
      piece.clear();
      math = !math;
      continue;
    }
    if (format_ == Format::kLatex && !math && (c == '%' || c == '&' || c == '#' || c == '_'))
      piece += '\\';
    piece += c;
  }
  marked += piece;
  return lang::Substitute(marked, args);
}

std::string StepsPrinter::M(const std::string& math) const {
  return format_ == Format::kText ? math : "$" + math + "$";
}

void StepsPrinter::Heading(const std::string& text) {
  switch (format_) {
    case Format::kText:
      out_ += "\n" + text + "\n";
      break;
    case Format::kMarkdown:
      out_ += "### " + text + "\n\n";
      break;
    default:
      out_ += "\\subsection*{" + text + "}\n\n";
      break;
  }
}

void StepsPrinter::Para(const std::string& text) {
  out_ += text;
  out_ += format_ == Format::kText ? "\n" : "\n\n";
}

void StepsPrinter::Display(const std::string& math) {
  switch (format_) {
    case Format::kText: {
      std::size_t start = 0;
      while (start <= math.size()) {
        const std::size_t end = math.find('\n', start);
        out_ += "    " + math.substr(start, end - start) + "\n";
        if (end == std::string::npos) break;
        start = end + 1;
      }
      break;
    }
    case Format::kMarkdown:
      out_ += "$$" + math + "$$\n\n";
      break;
    default:
      // TeX breaks no displayed formula: a long one is set on several lines.
      out_ += "\\[ " + BreakDisplay(math) + " \\]\n\n";
      break;
  }
}

}  // namespace conic::solve
