// The printers of a solution: pure functions from a Solution to the text of one format in one
// language. The command line and the web page both print through these.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lang/lang.h"
#include "solve/solution.h"

namespace conic::solve {

enum class Format { kText, kMarkdown, kLatex, kJson };

std::optional<Format> FormatFromName(std::string_view name);
inline constexpr std::string_view kFormatNames = "text|markdown|latex|json";

// Where the equation came from: its line of input (1 for a single equation) and the text as
// typed, which the JSON repeats.
struct SolutionContext {
  int line = 1;
  std::string_view input;
};

// What comes before the first solution and after the last: the LaTeX document's preamble and
// end; nothing for the other formats.
// The document's title names what its first equation is: a curve, or a surface.
enum class Subject { kCurves, kSurfaces };
std::string DocumentBegin(Format format, lang::Language language,
                          Subject subject = Subject::kCurves);
std::string DocumentEnd(Format format, lang::Language language);

// One solution, from the matrices to the properties in both frames. In JSON one line (JSON
// Lines); in the other formats a section that ends with a blank line.
std::string PrintSolution(const Solution& solution, Format format, lang::Language language,
                          const SolutionContext& context);
// The same appended to `out`: a batch prints every line into one buffer.
void AppendSolution(std::string& out, const Solution& solution, Format format,
                    lang::Language language, const SolutionContext& context);

// The kind's name in the JSON and in the message ids: "ellipse", "imaginary_ellipse", "point",
// "hyperbola", "intersecting_lines", "parabola", "parallel_lines", "coincident_lines",
// "imaginary_parallel_lines".
const char* JsonName(Kind kind);

// The canonical equation as a string, e.g. "X^2/9 + Y^2/4 = 1" (Json), "X²/9 + Y²/4 = 1"
// (Text), "\frac{X^2}{9} + \frac{Y^2}{4} = 1" (Latex).
std::string CanonicalEquation(const Solution& solution, Syntax syntax);

// top/denominator in LaTeX with whole numbers in the fraction: X²/(5/2) as \frac{2X^2}{5}, X²/(1/2)
// as 2X^2. The surfaces' canonical equations write their rational denominators so too.
std::string LatexOver(const std::string& top, const Surd& denominator);

// The decimal "value" the JSON writes beside a number's exact text: the nearest double of a
// rational, the surd's or the root's own ToDouble() otherwise. Whatever else prints a number's
// decimal for a program to read (the quiz of `conic generate --format moodle`) takes it from
// here, so the two never differ by a digit.
double JsonValue(const Surd& value);
double JsonValue(const Root& value);

// What a rejected line of input gives in the output itself: in JSON {"line": N, "error": "..."}
// on a line of its own, nothing in the other formats (the message goes to standard error).
std::string PrintRejected(int line, const std::string& message, Format format);

}  // namespace conic::solve
