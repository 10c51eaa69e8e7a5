// The LaTeX the solution's printers write (solve/print.h, Format::kLatex, and the key's lines of
// answer.h) as HTML for a page that typesets \( … \) and \[ … \] with MathJax or KaTeX, as a
// learning system's filter does. Those printers use nothing else outside formulas: \section*
// and \subsection* headings, paragraphs between blank lines, display formulas in \[ … \], inline
// ones in $…$, \\ for a new line, ~ for a space that does not break, and \%, \&, \#, \_ in text.
#pragma once

#include <string>
#include <string_view>

namespace conic::generate {

// A whole solution: each heading an <h3> or <h4>, each paragraph a <p>, each display a <div>.
std::string LatexToHtml(std::string_view latex);

// One paragraph's text with its inline formulas, no element around it.
std::string InlineLatexToHtml(std::string_view latex);

}  // namespace conic::generate
