// The layout of LaTeX mathematics on the page: a rough width, and the breaking of a displayed
// formula that would run past the margin into lines of an aligned environment (which KaTeX
// renders too; multline it does not). Internal to src/solve.
#pragma once

#include <string>
#include <string_view>

namespace conic::solve {

// The width of LaTeX mathematics in digit widths (half an em), as TeX would set it in a display,
// to within a few percent for the formulas of a solution: glyphs, operators with their spaces,
// a fraction as its wider part, sub- and superscripts smaller.
double LatexWidth(std::string_view math);

// The line width of an A4 page with 2 cm margins at 11 pt, in digit widths, less a safety margin.
inline constexpr double kDisplayWidth = 78;

// A fraction \frac{a + b}{c} (or its negative) as (a + b)/c, which TeX may break inside at the
// + of a text line; anything else as it is.
std::string Slashed(const std::string& latex);

// `math` itself when it fits `width`; otherwise its lines in \begin{aligned} … \end{aligned}: a
// break after each top-level ", \quad " (two equations side by side), then, where a line is still
// too long, before a top-level +, − or \approx, the continuation indented.
std::string BreakDisplay(const std::string& math, double width = kDisplayWidth);

}  // namespace conic::solve
