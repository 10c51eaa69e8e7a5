// English. One line per message: the id, then the text; {1}, {2}, ... are the message's
// arguments. Keep the ids in the same order as in ru.cpp.
#include "lang/catalogue.h"

namespace conic::lang {
namespace {

constexpr Entry kEntries[] = {
    // conic solve: the command line.
    {"solve.usage",
     "Usage: conic solve [--format text|markdown|latex|json] [--lang {1}] [--] [EQUATION]\n"
     "Reduces the equation of a second-order curve to canonical form and writes the solution\n"
     "step by step: the invariants, the kind of curve, the rotation, the translation, the\n"
     "canonical equation and the properties of the curve in the canonical and in the original\n"
     "coordinates, exactly and with decimals.\n"
     "\n"
     "EQUATION: the six numbers A B C D E F of Ax² + 2Bxy + Cy² + 2Dx + 2Ey + F = 0 (separated\n"
     "by blanks or commas), or the equation itself, e.g. \"5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = "
     "0\".\n"
     "Numbers: integers, fractions p/q, finite decimals, up to 18 digits. Without an EQUATION "
     "each\n"
     "non-empty line of standard input is one equation; # starts a comment.\n"
     "\n"
     "  --format FORMAT  text (the default), markdown, latex (a document for pdflatex) or json\n"
     "                   (one line of JSON per equation)\n"
     "  --lang LANGUAGE  the language of the solution and the messages: {1} (default ru)\n"
     "  --help           show this text\n"
     "\n"
     "Exit status: 0 every equation solved, 1 some line rejected, 2 a bad option.\n"},
    {"solve.cli.unknown_option", "conic solve: unknown option '{1}'"},
    {"solve.cli.missing_value", "conic solve: option '{1}' needs a value"},
    {"solve.cli.repeated", "conic solve: option '{1}' is given twice"},
    {"solve.cli.bad_format", "conic solve: unknown format '{1}' (one of: {2})"},
    {"solve.cli.bad_lang", "conic solve: unknown language '{1}' (one of: {2})"},
    {"solve.cli.see_help", "See conic solve --help"},
    {"solve.cli.read_failed", "conic solve: standard input could not be read"},
    {"solve.cli.write_failed", "conic solve: standard output could not be written"},
    {"solve.line_error", "line {1}: {2}"},

    // conic solve: what is wrong with an equation.
    {"solve.error.empty", "the equation is empty"},
    {"solve.error.no_second_order", "the coefficients of x², xy and y² cannot all be zero"},
    {"solve.error.not_a_number", "not a number: '{1}'"},
    {"solve.error.count", "six numbers A B C D E F are needed, not {1}"},
    {"solve.error.bad_number", "malformed number: '{1}'"},
    {"solve.error.too_many_digits", "more than 18 digits in a number: '{1}'"},
    {"solve.error.zero_denominator", "the denominator of a fraction is zero: '{1}'"},
    {"solve.error.too_large", "the numbers in the equation are too large"},
    {"solve.error.degree", "the equation is of degree higher than two: a term of degree {1}"},
    {"solve.error.unknown_variable", "unknown variable '{1}' (the variables are x and y)"},
    {"solve.error.unexpected", "unexpected character '{1}'"},
    {"solve.error.expected_operand", "expected a number, x, y or a parenthesis, not '{1}'"},
    {"solve.error.ends_early", "the equation ends after '{1}'"},
    {"solve.error.no_equals", "no '=' sign (write the equation as \"... = 0\")"},
    {"solve.error.two_equals", "more than one '=' sign"},
    {"solve.error.empty_left", "the left-hand side of the equation is empty"},
    {"solve.error.empty_right", "the right-hand side of the equation is empty"},
    {"solve.error.unclosed_paren", "an unclosed parenthesis '('"},
    {"solve.error.extra_paren", "an unmatched closing parenthesis ')'"},
    {"solve.error.bad_exponent", "the exponent must be a whole number from 0 to {1}: '{2}'"},
    {"solve.error.division_by_zero", "division by zero"},
    {"solve.error.division_by_variable", "division by an expression in x or y"},
    {"solve.error.two_numbers", "two numbers in a row with no sign between them: '{1}'"},
    {"solve.error.too_deep", "too many nested parentheses"},

    // conic figure: the command line.
    {"figure.usage",
     "Usage: conic figure [-o FILE] [--format svg|png|pdf] [--size W[xH]] [--lang {1}] [--] "
     "EQUATION\n"
     "Draws the curve in the entered coordinates: the grid and axes, the canonical frame O'XY,\n"
     "the curve, its centre or vertex, foci and vertices with their exact coordinates, the\n"
     "directrices, asymptotes and axes of symmetry, and the canonical equation.\n"
     "\n"
     "EQUATION: the six numbers A B C D E F of Ax² + 2Bxy + Cy² + 2Dx + 2Ey + F = 0, or the\n"
     "equation itself, as for conic solve.\n"
     "\n"
     "  -o, --output FILE  write the picture to FILE; its format follows the extension (.svg,\n"
     "                     .png, .pdf). Without -o the picture goes to standard output (PNG\n"
     "                     and PDF only when that is not a terminal)\n"
     "  --format FORMAT    svg, png or pdf, whatever the extension\n"
     "  --size W[xH]       the picture in pixels, each side 100 to 8000 (default 800x600;\n"
     "                     W alone gives a 4:3 picture). A PDF page has this size at 96 dpi\n"
     "  --lang LANGUAGE    the language of the labels and notes: {1} (default ru)\n"
     "  --help             show this text\n"
     "\n"
     "Exit status: 0 written, 1 a bad equation, 2 a bad option, 3 FILE cannot be written.\n"},
    {"figure.cli.unknown_option", "conic figure: unknown option '{1}'"},
    {"figure.cli.missing_value", "conic figure: option '{1}' needs a value"},
    {"figure.cli.repeated", "conic figure: option '{1}' is given twice"},
    {"figure.cli.bad_format", "conic figure: unknown format '{1}' (one of: svg, png, pdf)"},
    {"figure.cli.bad_size",
     "conic figure: bad size '{1}' (W or WxH, each side from 100 to 8000 pixels)"},
    {"figure.cli.bad_lang", "conic figure: unknown language '{1}' (one of: {2})"},
    {"figure.cli.no_extension",
     "conic figure: cannot tell the format of '{1}': name it .svg, .png or .pdf, or give "
     "--format"},
    {"figure.cli.no_input", "conic figure: no equation given"},
    {"figure.cli.terminal",
     "conic figure: a {1} picture is not written to a terminal: give -o FILE or redirect the "
     "output"},
    {"figure.cli.see_help", "See conic figure --help"},
    {"figure.cli.bad_equation", "conic figure: {1}"},
    {"figure.cli.write_failed", "conic figure: cannot write '{1}': {2}"},
    {"figure.cli.stdout_failed", "conic figure: standard output could not be written"},
    {"figure.cli.render_failed", "conic figure: the picture could not be rendered: {1}"},

    // conic figure: the words in the picture.
    {"figure.note.no_real_points", "The curve has no real points"},
    {"figure.kind.ellipse", "Ellipse"},
    {"figure.kind.circle", "Circle"},
    {"figure.kind.imaginary_ellipse", "Imaginary ellipse"},
    {"figure.kind.point", "Point (a pair of imaginary lines meeting at a real point)"},
    {"figure.kind.hyperbola", "Hyperbola"},
    {"figure.kind.intersecting_lines", "Pair of intersecting lines"},
    {"figure.kind.parabola", "Parabola"},
    {"figure.kind.parallel_lines", "Pair of parallel lines"},
    {"figure.kind.coincident_lines", "Pair of coincident lines"},
    {"figure.kind.imaginary_parallel_lines", "Pair of imaginary parallel lines"},
};

}  // namespace

extern const Catalogue kEnglish = {"en", kEntries};

}  // namespace conic::lang
