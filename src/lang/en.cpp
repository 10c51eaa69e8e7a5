// English. One line per message: the id, then the text; {1}, {2}, ... are the message's
// arguments. Keep the ids in the same order as in ru.cpp.
#include "lang/catalogue.h"

namespace conic::lang {
namespace {

constexpr Entry kEntries[] = {
    // conic: the command line of the dialogue program.
    {"conic.usage",
     "Usage: conic [--png FILE]\n"
     "       conic COMMAND [OPTIONS] (see conic COMMAND --help)\n"
     "Reduces Ax^2 + 2Bxy + Cy^2 + 2Dx + 2Ey + F = 0 to canonical form and plots the curve.\n"
     "On a terminal each answer can be edited (arrow keys, Home, End, Delete, Backspace) and\n"
     "Up and Down recall the answers given before.\n"
     "\n"
     "  --png FILE  write the graph to FILE as a 640x480 PNG instead of opening a window\n"
     "              (also --png=FILE; a path that cannot be written ends the run at once)\n"
     "  --help      show this text\n"
     "  --version   show the version\n"
     "\n"
     "Commands:\n"
     "  solve       the exact textbook solution of equations, as text, Markdown, LaTeX or JSON\n"
     "  figure      the curve in the entered coordinates with its foci and lines, as SVG, PNG "
     "or PDF\n"
     "  generate    problem sets with an answer key, as text, Markdown, LaTeX or JSON\n"
     "  check       a student's answer checked against the exact solution, the slips named\n"
     "\n"
     "Exit status: 0 done, 1 no window could be opened, 2 a bad option, 3 the PNG file cannot\n"
     "be written, 100-207 the run-time error line.\n"},
    {"conic.bad_option", "conic: unknown or incomplete option '{1}'"},
    {"conic.unknown_command", "conic: unknown command '{1}'"},
    {"conic.did_you_mean", "conic: unknown command '{1}': did you mean '{2}'?"},

    // The system errors a file meets, in the program's own words, for a language the C library
    // has no words in (its locale not installed); system.other's {1} is the error's number.
    {"system.ENOENT", "no such file or directory"},
    {"system.EACCES", "permission denied"},
    {"system.EPERM", "operation not permitted"},
    {"system.EISDIR", "it is a folder"},
    {"system.ENOTDIR", "a part of the path is not a folder"},
    {"system.ELOOP", "too many symbolic links"},
    {"system.ENAMETOOLONG", "the name is too long"},
    {"system.EIO", "an input/output error"},
    {"system.ENOSPC", "no space left on the device"},
    {"system.EDQUOT", "the disk quota is used up"},
    {"system.EROFS", "the file system is read-only"},
    {"system.EFBIG", "the file is too large"},
    {"system.other", "system error {1}"},

    // The values of the subcommands' options, as their usages name them.
    {"cli.value.format", "FORMAT"},
    {"cli.value.language", "LANGUAGE"},
    {"cli.value.file", "FILE"},
    {"cli.value.size", "W[xH]"},
    {"cli.value.kind", "KIND"},
    {"cli.value.count", "N"},
    {"cli.value.variants", "V"},
    {"cli.value.seed", "S"},
    {"cli.value.level", "LEVEL"},
    {"cli.value.answers", "WHERE"},
    {"cli.value.pixels", "PX"},
    {"cli.value.labels", "LABELS"},
    {"cli.value.key", "KEY"},

    // conic solve: the command line.
    {"solve.usage",
     "Usage: conic solve [--format text|markdown|latex|json] [--lang {1}] [--] [EQUATION | FILE]\n"
     "Reduces the equation of a second-order curve to canonical form and writes the solution\n"
     "step by step: the invariants, the kind of curve, the rotation, the translation, the\n"
     "canonical equation and the properties of the curve in the canonical and in the original\n"
     "coordinates, exactly and with decimals.\n"
     "\n"
     "EQUATION: the six numbers A B C D E F of Ax² + 2Bxy + Cy² + 2Dx + 2Ey + F = 0 (separated\n"
     "by blanks or commas), or the equation itself, e.g. \"5x^2 + 4xy + 8y^2 - 32x - 56y + "
     "80 = 0\".\n"
     "Numbers: integers, fractions p/q, finite decimals with a point, up to 18 digits. Without\n"
     "an EQUATION each non-empty line of standard input is one equation; # starts a comment.\n"
     "A single word that is no equation but names a file: the equations are read from that FILE.\n"
     "\n"
     "{2}\n"
     "Exit status: 0 every equation solved, 1 some line rejected, 2 a bad option, 100 the FILE\n"
     "or standard input cannot be read.\n"},
    {"solve.option.format",
     "text (the default), markdown, latex (a document for pdflatex) or json\n"
     "(one line of JSON per equation)"},
    {"solve.option.lang",
     "the language of the solution and the messages: {1} (default: the\n"
     "solution in Russian, the messages and this help in the locale's)"},
    {"solve.option.help", "show this text"},
    {"solve.cli.unknown_option", "conic solve: unknown option '{1}'"},
    {"solve.cli.did_you_mean", "conic solve: unknown option '{1}': did you mean '{2}'?"},
    {"solve.cli.missing_value", "conic solve: option '{1}' needs a value"},
    {"solve.cli.repeated", "conic solve: option '{1}' is given twice"},
    {"solve.cli.bad_format", "conic solve: unknown format '{1}' (one of: {2})"},
    {"solve.cli.bad_lang", "conic solve: unknown language '{1}' (one of: {2})"},
    {"solve.cli.see_help", "See conic solve --help"},
    {"solve.cli.read_failed", "conic solve: standard input could not be read"},
    {"solve.cli.write_failed", "conic solve: standard output could not be written"},
    {"solve.cli.file_failed", "conic solve: cannot read '{1}': {2}"},
    {"solve.cli.no_such_file",
     "there is no file '{1}' either; to solve the equations of a file: conic solve FILE or "
     "conic solve < FILE"},
    {"solve.cli.prompt",
     "conic solve: type one equation per line (x^2 + 4y^2 = 4, or six numbers A B C D E F); "
     "Ctrl-D ends the input"},
    {"solve.line_error", "line {1}: {2}"},

    // conic solve: what is wrong with an equation.
    {"solve.error.empty", "the equation is empty"},
    {"solve.error.no_second_order", "the coefficients of x², xy and y² cannot all be zero"},
    {"solve.error.not_a_number", "not a number: '{1}'"},
    {"surface.error.no_second_order",
     "the coefficients of x², y², z², xy, xz and yz cannot all be zero"},
    {"surface.error.unknown_variable", "unknown variable '{1}' (the variables are x, y and z)"},
    {"surface.error.count", "ten numbers a11 a22 a33 a12 a13 a23 a14 a24 a34 a44 are needed, not {1}"},
    {"solve.error.count", "six numbers A B C D E F are needed, not {1}"},
    {"solve.error.count_comma",
     "six numbers A B C D E F are needed, not {1}: the comma in '{2}' separates two numbers "
     "(a decimal is written with a point)"},
    {"solve.error.decimal_comma", "a decimal comma in '{1}': write the decimal with a point, {2}"},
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
    {"solve.error.internal", "an internal error of the program: {1}"},
    {"solve.error.too_deep", "too many nested parentheses"},
    {"solve.error.too_complex", "the expansion of the products and powers is too large"},
    {"solve.error.too_long", "the line is too long (more than {1} bytes)"},
    // conic solve: the solution, in the order a textbook writes it.
    {"solve.doc.title", "Second-order curves reduced to canonical form"},
    {"solve.doc.surface_title", "Second-order surfaces reduced to canonical form"},
    {"solve.doc.equation", "Equation: {1}"},
    {"solve.doc.coefficients", "Coefficients ({1} are halves of the coefficients of {2}): {3}."},
    {"solve.step.matrices", "1. Matrices and invariants"},
    {"solve.matrices.quadratic", "The matrix of the quadratic form:"},
    {"solve.matrices.extended", "The extended matrix:"},
    {"solve.matrices.invariants",
     "The invariants ({1} is the determinant of the extended matrix):"},
    {"solve.matrices.k1", "As {1}, the semi-invariant is needed too:"},
    {"solve.step.kind", "2. The kind of curve"},
    {"solve.kind.elliptic", "{1}: a curve of elliptic type."},
    {"solve.kind.hyperbolic", "{1}: a curve of hyperbolic type."},
    {"solve.kind.parabolic", "{1}: a curve of parabolic type."},
    {"solve.kind.reason_ellipse", "{1}: a real ellipse."},
    {"solve.kind.reason_imaginary_ellipse",
     "{1}: an imaginary ellipse, no real point lies on the curve."},
    {"solve.kind.reason_point", "{1}: a pair of imaginary lines meeting at a real point."},
    {"solve.kind.reason_circle", "{1}: the ellipse is a circle."},
    {"solve.kind.reason_hyperbola", "{1}: a hyperbola."},
    {"solve.kind.reason_intersecting", "{1}: a pair of intersecting lines."},
    {"solve.kind.reason_parabola", "{1}: a parabola."},
    {"solve.kind.reason_parallel", "{1}: a pair of parallel lines."},
    {"solve.kind.reason_coincident", "{1}: a pair of coincident lines."},
    {"solve.kind.reason_imaginary_parallel", "{1}: a pair of imaginary parallel lines."},
    {"solve.kind.result", "The curve is {1}."},
    {"solve.kind.ellipse", "an ellipse"},
    {"solve.kind.circle", "a circle"},
    {"solve.kind.imaginary_ellipse", "an imaginary ellipse"},
    {"solve.kind.point", "a point (a pair of imaginary intersecting lines)"},
    {"solve.kind.hyperbola", "a hyperbola"},
    {"solve.kind.intersecting_lines", "a pair of intersecting lines"},
    {"solve.kind.parabola", "a parabola"},
    {"solve.kind.parallel_lines", "a pair of parallel lines"},
    {"solve.kind.coincident_lines", "a pair of coincident lines"},
    {"solve.kind.imaginary_parallel_lines", "a pair of imaginary parallel lines"},
    {"solve.step.characteristic", "3. The characteristic equation"},
    {"solve.characteristic.discriminant", "Its discriminant: {1}."},
    {"solve.characteristic.roots", "Its roots: {1}, {2}."},
    {"solve.characteristic.axes",
     "Call them {1} and {2}: these are the coefficients of {3} and {4} after the rotation. {5}"},
    {"solve.step.rotation", "4. Rotating the axes"},
    {"solve.math.tan", "tan"},
    {"solve.math.decimal_mark", "."},
    {"solve.rotation.none",
     "No rotation is needed ({1}): the canonical axes are parallel to {2} and {3}."},
    {"solve.rotation.cos_sin", "Hence {1}, {2}."},
    {"solve.rotation.basis", "The new basis: {1}, {2}."},
    {"solve.rotation.substitution", "The substitution:"},
    {"solve.rotation.equation", "The equation after the rotation:"},
    {"solve.rotation.equation_same", "The equation in the axes {1}:"},
    {"solve.step.translation", "5. Completing the squares and moving the origin"},
    {"solve.translation.squares", "Completing the squares:"},
    {"solve.translation.shift", "The translation: {1}, {2}."},
    {"solve.translation.origin",
     "The new origin {1}: {2} in the rotated frame, {3} in the original one."},
    {"solve.translation.reduced", "In the coordinates {1}:"},
    {"solve.translation.canonical", "The canonical equation:"},
    {"solve.translation.back", "The canonical coordinates and the original ones:"},
    {"solve.step.properties", "6. Properties of the curve (canonical frame; original frame)"},
    {"solve.props.no_points", "No real point lies on the curve."},
    {"solve.props.both", "{1}: {2}; in the original coordinates: {3}."},
    {"solve.props.both_display", "{1}: {2}; in the original coordinates:"},
    {"solve.props.value", "{1}: {2}."},
    {"solve.characteristic.equal",
     "The roots are equal, {1}: no rotation changes the quadratic form."},
    {"solve.characteristic.why_smaller",
     "$X$ takes the root of smaller absolute value: then in the canonical equation the denominator "
     "under $X²$ is not less than the one under $Y²$ ($a ≥ b$)."},
    {"solve.characteristic.why_real",
     "$X$ takes the root whose sign is opposite to that of {1}: then $X$ is the transverse axis "
     "and the canonical equation has $1$ on the right."},
    {"solve.characteristic.why_positive", "$X$ takes the positive root."},
    {"solve.characteristic.why_zero",
     "$X$ takes the zero root: the $X$ axis goes along the direction in which the quadratic form "
     "vanishes."},
    {"solve.math.cot", "cot"},
    {"solve.math.arctan", "arctan"},
    {"solve.rotation.eigenvector",
     "The $X$ axis goes along the eigenvector of the matrix for {1}: {2}, that is {3}, whence"},
    {"solve.rotation.cot", "The same from {1}: {2}."},
    {"solve.rotation.along",
     "As {1}, the axes {2} and {3} already go along eigenvectors; {4} is the coefficient of {5}, "
     "so the $X$ axis goes along the {6} axis."},
    {"solve.rotation.direction",
     "Of the two opposite directions of the $X$ axis, the one with {1} is taken."},
    {"solve.rotation.direction_parabola",
     "The direction of the $X$ axis is chosen so that the parabola opens towards {1}, that is "
     "{2}: after the rotation the coefficient of {3} and {4} must have opposite signs."},
    {"solve.rotation.angle", "The angle of rotation from the {1} axis to the $X$ axis: {2}."},
    {"solve.translation.circle", "This is the circle {1} of radius {2}."},
    {"solve.translation.back_numbers", "With the numbers found:"},
    {"solve.prop.major_minor", "Semi-axes: major {1}, minor {2}."},
    {"solve.prop.real_imaginary", "Transverse semi-axis {1}, conjugate semi-axis {2}."},
    {"solve.props.factored", "The left-hand side factors:"},
    {"solve.props.from_factors", "Each factor equal to zero gives a line: {1}."},
    {"solve.check.on_curve",
     "Check: the point {1} lies on the curve; substituted into the equation:"},
    {"solve.check.centre", "Check: the point {1} satisfies the equations of the centre:"},
    {"solve.prop.centre", "Centre"},
    {"solve.prop.point", "Point"},
    {"solve.prop.vertex", "Vertex"},
    {"solve.prop.vertices", "Vertices"},
    {"solve.prop.radius", "Radius"},
    {"solve.prop.half_distance", "Half the distance between the lines"},
    {"solve.prop.focal", "Half the focal distance"},
    {"solve.prop.eccentricity", "Eccentricity"},
    {"solve.prop.parameter", "Parameter"},
    {"solve.prop.focus", "Focus"},
    {"solve.prop.foci", "Foci"},
    {"solve.prop.directrix", "Directrix"},
    {"solve.prop.directrices", "Directrices"},
    {"solve.prop.asymptote", "Asymptote"},
    {"solve.prop.asymptotes", "Asymptotes"},
    {"solve.prop.axis", "Axis of symmetry"},
    {"solve.prop.axes", "Axes of symmetry"},
    {"solve.prop.line", "Line"},
    {"solve.prop.lines", "Lines"},

    // conic figure: the command line.
    {"figure.usage",
     "Usage: conic figure [-o FILE] [--format svg|png|pdf|obj] [--size W[xH]]\n"
     "                    [--labels full|marks|none] [--min-font PX] [--lang {1}]\n"
     "                    [--] EQUATION | FILE\n"
     "Draws the curve in the entered coordinates: the grid and axes, the canonical frame O'XY,\n"
     "the curve, its centre or vertex, foci and vertices with their exact coordinates, the\n"
     "directrices, asymptotes and axes of symmetry, and the canonical equation; above it the\n"
     "kind of curve and the equation as entered. A surface (an equation naming z) is drawn in\n"
     "isometric projection by its sections, with hidden parts dashed; --format obj writes its mesh.\n"
     "\n"
     "EQUATION: the six numbers A B C D E F of Ax² + 2Bxy + Cy² + 2Dx + 2Ey + F = 0, or the\n"
     "equation itself, as for conic solve. A single word that is no equation but names a file:\n"
     "the equation is read from that FILE (one line, besides blank ones and # comments).\n"
     "\n"
     "{2}\n"
     "Exit status: 0 written, 1 a bad equation, 2 a bad option, 3 FILE cannot be written,\n"
     "4 the PNG or PDF cannot be rendered (librsvg is missing or failed), 100 the FILE of the\n"
     "equation cannot be read.\n"},
    {"figure.option.output",
     "write the picture to FILE; its format follows the extension (.svg,\n"
     ".png, .pdf). Without -o the picture goes to standard output (PNG\n"
     "and PDF only when that is not a terminal)"},
    {"figure.option.format", "svg, png, pdf or obj (a surface's mesh), whatever the extension"},
    {"figure.option.size",
     "the picture in pixels, each side 100 to 8000 (default 800x600;\n"
     "W alone gives a 4:3 picture). A PDF page has this size at 96 dpi"},
    {"figure.option.labels",
     "full: every word (the default); marks: the points' coordinates and\n"
     "the axes' letters alone, no heading, canonical equation or lines'\n"
     "equations; none: nothing but the numbers on the axes"},
    {"figure.option.min-font",
     "no text smaller than PX pixels, 6 to 40 (default: the text is at\n"
     "least 10 px at its own size; a crowded label, a long caption and\n"
     "the numbers on the axes may be set smaller)"},
    {"figure.option.lang",
     "the language of the labels, the notes and the messages: {1}\n"
     "(default: the picture in Russian, the messages and this help in the\n"
     "locale's)"},
    {"figure.option.help", "show this text"},
    {"figure.cli.unknown_option", "conic figure: unknown option '{1}'"},
    {"figure.cli.did_you_mean", "conic figure: unknown option '{1}': did you mean '{2}'?"},
    {"figure.cli.missing_value", "conic figure: option '{1}' needs a value"},
    {"figure.cli.repeated", "conic figure: option '{1}' is given twice"},
    {"figure.cli.bad_format", "conic figure: unknown format '{1}' (one of: svg, png, pdf, obj)"},
    {"figure.cli.obj_curve", "conic figure: --format obj writes a surface's mesh; a curve has none (draw it as svg, png or pdf)"},
    {"figure.cli.bad_size",
     "conic figure: bad size '{1}' (W or WxH, each side from 100 to 8000 pixels)"},
    {"figure.cli.bad_min_font",
     "conic figure: bad --min-font '{1}' (a whole number of pixels from 6 to 40)"},
    {"figure.cli.bad_lang", "conic figure: unknown language '{1}' (one of: {2})"},
    {"figure.cli.bad_labels",
     "conic figure: unknown --labels value '{1}' (one of: full, marks, none)"},
    {"figure.cli.no_extension",
     "conic figure: cannot tell the format of '{1}': name it .svg, .png or .pdf, or give "
     "--format"},
    {"figure.cli.no_input", "conic figure: no equation given"},
    {"figure.cli.terminal",
     "conic figure: a {1} picture is not written to a terminal: give -o FILE or redirect the "
     "output"},
    {"figure.cli.see_help", "See conic figure --help"},
    {"figure.cli.bad_equation", "conic figure: {1}"},
    {"figure.cli.bad_equation_in_file", "conic figure: '{1}', line {2}: {3}"},
    {"figure.cli.file_failed", "conic figure: cannot read '{1}': {2}"},
    {"figure.cli.file_empty", "conic figure: there is no equation in '{1}'"},
    {"figure.cli.file_equations",
     "conic figure: '{1}' holds {2} equations, and a figure shows one: keep one line, or use "
     "conic solve for a batch"},
    {"figure.cli.file_too_long", "conic figure: '{1}' is too long for one equation"},
    {"figure.cli.no_such_file", "there is no file '{1}' either"},
    {"figure.cli.write_failed", "conic figure: cannot write '{1}': {2}"},
    {"figure.cli.stdout_failed", "conic figure: standard output could not be written"},
    {"figure.cli.no_renderer",
     "conic figure: PNG and PDF pictures need librsvg, and {1} cannot be loaded: install {2}, "
     "or write an SVG picture"},
    {"figure.cli.render_failed", "conic figure: the picture could not be rendered: {1}"},

    {"figure.range.far",
     "the curve is too small for its distance from the origin: its points cannot be placed to "
     "a pixel (the view must lie within about 10^11 of its own widths from the origin); move "
     "the origin nearer to the curve"},
    {"figure.range.size",
     "the curve is too small or too large to draw (a figure shows curves from about 10^-13 to "
     "10^100 units)"},

    // conic figure: the words in the picture.
    {"figure.note.no_real_points", "The curve has no real points"},
    {"figure3d.note.no_real_points", "The surface has no real points"},
    {"figure.note.unequal_scales", "the axes have different scales"},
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

    // conic generate: the command line.
    {"generate.usage",
     "Usage: conic generate [--kind KIND[,KIND...]] [--count N] [--variants V] [--seed S]\n"
     "       [--level easy|medium|hard] [--format text|markdown|latex|json|moodle]\n"
     "       [--lang {1}] [--answers only|separate|inline] [--surfaces]\n"
     "Makes problem sets on reducing the equation of a second-order curve to canonical form,\n"
     "with the answers: the canonical equation, the frame and the properties of the curve;\n"
     "with --surfaces or surface kinds in --kind, the same for second-order surfaces.\n"
     "\n"
     "{2}\n"
     "Exit status: 0 the set was made, 2 a bad option.\n"},
    {"generate.option.kind",
     "the kind of curve, or several separated by commas, taking turns:\n"
     "ellipse, hyperbola, parabola, point, intersecting_lines,\n"
     "parallel_lines, coincident_lines, imaginary_ellipse,\n"
     "imaginary_parallel_lines, or any (the default: a spread of kinds,\n"
     "mostly ellipses, hyperbolas and parabolas)"},
    {"generate.option.count", "tasks per variant, 1 to 1000 (default 5)"},
    {"generate.option.variants",
     "the number of variants, 1 to 1000 (default 1); at most 10000 tasks\n"
     "in all"},
    {"generate.option.seed",
     "the seed, 0 to 18446744073709551615; without it one is chosen at\n"
     "random and printed in the key, so that the set can be made again"},
    {"generate.option.level",
     "easy (no rotation, 90° or 45°, integer centre and parameters,\n"
     "coefficients within ±50), medium (tg φ = ±1, ±2, ±1/2, ±3, ±1/3, ±3/4,\n"
     "±4/3, centre in halves, within ±200; the default), hard (also ±5/12,\n"
     "±8/15, ±7/24 and their inverses, fractional centre and parameters,\n"
     "within ±1000)"},
    {"generate.option.format",
     "text (the default), markdown, latex (a document for pdflatex), json\n"
     "(one line of JSON per task) or moodle (a Moodle XML quiz that grades\n"
     "itself; --answers has no effect)"},
    {"generate.option.lang",
     "the language of the tasks and the messages: {1} (default: the tasks in\n"
     "Russian, the messages and this help in the locale's)"},
    {"generate.option.answers",
     "separate (an answer key at the end; the default), inline (after each\n"
     "task) or only (the answers alone)"},
    {"generate.option.help", "show this text"},
    {"generate.cli.unknown_option", "conic generate: unknown option '{1}'"},
    {"generate.cli.did_you_mean",
     "conic generate: unknown option '{1}': did you mean '{2}'?"},
    {"generate.cli.missing_value", "conic generate: option '{1}' needs a value"},
    {"generate.cli.repeated", "conic generate: option '{1}' is given twice"},
    {"generate.cli.bad_kind",
     "conic generate: unknown kind '{1}' (curves: {2}; surfaces: {3})"},
    {"generate.cli.bad_kind_did_you_mean",
     "conic generate: unknown kind '{1}': did you mean '{2}'?"},
    {"generate.cli.bad_count",
     "conic generate: the number of tasks must be a whole number from 1 to {2}, not '{1}'"},
    {"generate.cli.bad_variants",
     "conic generate: the number of variants must be a whole number from 1 to {2}, not '{1}'"},
    {"generate.cli.bad_seed",
     "conic generate: the seed must be a whole number from 0 to 18446744073709551615, not '{1}'"},
    {"generate.cli.bad_level", "conic generate: unknown level '{1}' (one of: {2})"},
    {"generate.cli.bad_format", "conic generate: unknown format '{1}' (one of: {2})"},
    {"generate.cli.bad_lang", "conic generate: unknown language '{1}' (one of: {2})"},
    {"generate.cli.bad_answers", "conic generate: unknown value of --answers '{1}' (one of: {2})"},
    {"generate.cli.too_many", "conic generate: at most {1} tasks in a set (--count times --variants)"},
    {"generate.cli.too_few",
     "conic generate: the {2} level has not that many different tasks of the kind {1}; lower "
     "--count or --variants"},
    {"generate.cli.see_help", "See conic generate --help"},
    {"generate.cli.write_failed", "conic generate: standard output could not be written"},

    // conic generate: the problem set.
    {"generate.title", "Second-order curves"},
    {"generate.key_title", "Answers"},
    {"generate.variant", "Variant {1}"},
    {"generate.sheet_line", "Level: {1}. Set code: {2}"},
    {"generate.key_line", "Level: {1}. Set code: {2}. Seed: {3}"},
    {"generate.level.easy", "easy"},
    {"generate.level.medium", "medium"},
    {"generate.level.hard", "hard"},
    {"generate.instruction",
     "Reduce the equation to canonical form, determine the type of the curve, find its "
     "parameters, the centre (the vertex of a parabola), the semi-axes, the vertices, the foci, "
     "the eccentricity, the directrices and the asymptotes (where they exist), and sketch it."},
    {"generate.answer", "Answer"},
    {"generate.kind.ellipse", "Ellipse"},
    {"generate.kind.hyperbola", "Hyperbola"},
    {"generate.kind.parabola", "Parabola"},
    {"generate.kind.point", "A point (a pair of imaginary intersecting lines)"},
    {"generate.kind.intersecting_lines", "A pair of intersecting lines"},
    {"generate.kind.parallel_lines", "A pair of parallel lines"},
    {"generate.kind.coincident_lines", "A pair of coincident lines"},
    {"generate.kind.imaginary_ellipse", "An imaginary ellipse"},
    {"generate.kind.imaginary_parallel_lines", "A pair of imaginary parallel lines"},
    {"generate.surface_kind.ellipsoid", "An ellipsoid"},
    {"generate.surface_kind.imaginary_ellipsoid", "An imaginary ellipsoid"},
    {"generate.surface_kind.imaginary_cone", "An imaginary cone (one real point)"},
    {"generate.surface_kind.hyperboloid_one_sheet", "A hyperboloid of one sheet"},
    {"generate.surface_kind.hyperboloid_two_sheets", "A hyperboloid of two sheets"},
    {"generate.surface_kind.cone", "A cone"},
    {"generate.surface_kind.elliptic_paraboloid", "An elliptic paraboloid"},
    {"generate.surface_kind.hyperbolic_paraboloid", "A hyperbolic paraboloid"},
    {"generate.surface_kind.elliptic_cylinder", "An elliptic cylinder"},
    {"generate.surface_kind.imaginary_elliptic_cylinder", "An imaginary elliptic cylinder"},
    {"generate.surface_kind.hyperbolic_cylinder", "A hyperbolic cylinder"},
    {"generate.surface_kind.parabolic_cylinder", "A parabolic cylinder"},
    {"generate.surface_kind.intersecting_planes", "A pair of intersecting planes"},
    {"generate.surface_kind.imaginary_intersecting_planes", "A pair of imaginary intersecting planes (one real line)"},
    {"generate.surface_kind.parallel_planes", "A pair of parallel planes"},
    {"generate.surface_kind.imaginary_parallel_planes", "A pair of imaginary parallel planes"},
    {"generate.surface_kind.coincident_planes", "A pair of coincident planes"},
    {"generate.option.surfaces",
     "a set of surfaces: a spread of the real kinds (ellipsoid, the\n"
     "hyperboloids, the cone, the paraboloids, the cylinders, the real plane pairs);\n"
     "--kind also takes the surface kinds by their JSON names (ellipsoid, ...,\n"
     "coincident_planes), not mixed with curves"},
    {"generate.cli.mixed_kinds",
     "conic generate: a set is of curves or of surfaces, not both ('{1}')"},
    {"generate.cli.surface_moodle",
     "conic generate: --format moodle makes quizzes of curves only; for surfaces use text, markdown, latex or json"},
    {"generate.surface_title",
     "Second-order surfaces"},
    {"generate.surface_instruction",
     "Reduce the equation to canonical form, name the surface and find the canonical frame: the unit vectors of its axes and its new origin."},
    {"generate.answer.foci", "foci"},
    {"generate.answer.vertices", "vertices"},
    {"generate.answer.vertex", "vertex"},
    {"generate.answer.directrices", "directrices"},
    {"generate.answer.focus", "focus"},
    {"generate.answer.directrix", "directrix"},
    {"generate.answer.asymptotes", "asymptotes"},
    {"generate.answer.lines", "lines"},
    {"generate.answer.line", "line"},
    {"generate.answer.point", "point"},
    {"generate.answer.no_points", "no real points"},

    // conic generate --format moodle: the quiz's questions. HTML, the mathematics in \( … \).
    {"generate.moodle.name", "Variant {1}, task {2}: {3}, seed {4}"},
    {"generate.moodle.task", "Reduce the equation of the curve to canonical form and fill in the blanks:"},
    {"generate.moodle.frame",
     "The canonical \\(X\\) axis is the focal axis of an ellipse (\\(a \\ge b\\)) or of a hyperbola, "
     "the axis of a parabola, or the direction of the lines; \\(O'\\) is the origin of the "
     "canonical frame."},
    {"generate.moodle.precision",
     "Enter decimals; three significant figures are enough (a number within 0.5% of the value, "
     "or within 0.001 of it, is right)."},
    {"generate.moodle.kind", "The kind of curve: {1}"},
    {"generate.moodle.tangent", "\\(\\tan\\varphi\\) of the canonical \\(X\\) axis: {1}"},
    {"generate.moodle.axis", "The canonical \\(X\\) axis: {1}"},
    {"generate.moodle.along_x", "along Ox (tan φ = 0)"},
    {"generate.moodle.along_y", "along Oy (φ = ±90°)"},
    {"generate.moodle.origin", "\\(O'\\): \\(x_0\\) = {1}, \\(y_0\\) = {2}"},
    {"generate.moodle.squares",
     "\\(a^2\\) = {1}, \\(b^2\\) = {2} (the canonical equation "
     "\\(\\frac{X^2}{a^2} \\pm \\frac{Y^2}{b^2} = \\pm 1\\))"},
    {"generate.moodle.parameter", "\\(p\\) = {1} (the canonical equation \\(Y^2 = 2pX\\))"},
    {"generate.moodle.distance", "\\(a^2\\) = {1} (the canonical equation \\(Y^2 = \\pm a^2\\))"},
    {"generate.moodle.focal", "\\(c\\) = {1}, \\(e\\) = {2}"},
    {"generate.moodle.foci",
     "The foci, the one with the larger \\(x\\) first (with equal \\(x\\), the larger \\(y\\)): "
     "\\(F_1\\): \\(x\\) = {1}, \\(y\\) = {2}; \\(F_2\\): \\(x\\) = {3}, \\(y\\) = {4}"},
    {"generate.moodle.focus", "The focus \\(F\\): \\(x\\) = {1}, \\(y\\) = {2}"},
    {"generate.moodle.limits",
     "Each blank was checked on its own, in the frame the question names: \\(\\tan\\varphi\\) of "
     "the \\(X\\) axis, the foci in the stated order. An answer that is right in another frame "
     "(\\(X\\) and \\(Y\\) swapped, the foci the other way round) is marked wrong here; "
     "<code>conic check</code> and the practice view of the conic web page check a whole answer "
     "in any right frame."},
    // conic check: the command line.
    {"check.usage",
     "Usage: conic check [--lang {1}] [--format FORMAT] [--exact] [--show-answer] [--] TASK\n"
     "       conic check [OPTIONS] --answers FILE\n"
     "       conic check [OPTIONS] --key KEY --answers FILE\n"
     "Checks a student's answer to TASK (an equation as conic solve reads it) against its\n"
     "exact solution. The answer comes on standard input as lines 'field: value', such as\n"
     "'canonical: X^2/9 + Y^2/4 = 1' or 'foci: (4; 2); (0; 4)', up to the end of input.\n"
     "FILE holds many answers (JSON Lines, or CSV when its name ends in .csv); with a KEY\n"
     "(the output of conic generate --format json) they name their task by variant and number.\n"
     "\n"
     "{2}\n"
     "Exit status: 0 every answer right, 1 one is not, 2 a bad option, task, key or answer\n"
     "line, 100 the input cannot be read, 101 the output cannot be written.\n"},
    {"check.option.answers",
     "many answers from FILE ('-': standard input) instead of one for TASK:\n"
     "JSON Lines {\"task\": ..., \"answer\": {...}}, or CSV with a header row\n"
     "task,<field>,..."},
    {"check.option.key",
     "the answers are to the tasks of KEY (conic generate --format json)\n"
     "and name them by variant and number: student,variant,number,<field>,..."},
    {"check.option.format",
     "text (the default: each field marked, with hints), json (one line\n"
     "per answer) or csv (with --key: the grade table of the class)"},
    {"check.option.lang",
     "the language of the text: {1} (default: Russian; the messages and\n"
     "this help in the locale's)"},
    {"check.option.exact", "a decimal is wrong, however near, not approximately right"},
    {"check.option.show-answer", "show the key's value beside each field"},
    {"check.option.help", "show this text"},
    {"check.cli.unknown_option", "conic check: unknown option '{1}'"},
    {"check.cli.did_you_mean", "conic check: unknown option '{1}': did you mean '{2}'?"},
    {"check.cli.missing_value", "conic check: option '{1}' needs a value"},
    {"check.cli.repeated", "conic check: option '{1}' is given twice"},
    {"check.cli.bad_format", "conic check: unknown format '{1}' (one of: {2})"},
    {"check.cli.bad_lang", "conic check: unknown language '{1}' (one of: {2})"},
    {"check.cli.no_task", "conic check: no TASK: give the equation, or --answers FILE"},
    {"check.cli.task_and_answers",
     "conic check: a TASK ('{1}') and --answers together: the answers file names its tasks"},
    {"check.cli.key_without_answers", "conic check: --key needs --answers FILE to grade"},
    {"check.cli.csv_without_key", "conic check: --format csv is the grade table of a --key"},
    {"check.cli.see_help", "See conic check --help"},
    {"check.cli.prompt",
     "Type the answer, a line 'field: value' each (kind, canonical, cos, sin, origin, a, b, ...),\n"
     "and end it with Ctrl-D on a line of its own:"},
    {"check.cli.bad_task", "the task is no second-order equation: {1}"},
    {"check.cli.surface_task",
     "the task is a surface (an equation in x, y and z): answers for surfaces are not checked yet; conic solve prints its solution"},
    {"check.file.surface_task", "line {1}: the task is a surface: answers for surfaces are not checked yet"},
    {"check.key.surface_task", "line {1}: the task is a surface: answers for surfaces are not checked yet"},
    {"check.cli.standard_input", "standard input"},
    {"check.cli.file_failed", "cannot read {1}: {2}"},
    {"check.cli.write_failed", "standard output could not be written"},
    {"check.cli.internal", "internal error: {1}"},

    // conic check: the answers file and the key; {1} is the line.
    {"check.file.not_json", "line {1}: not a JSON object"},
    {"check.file.no_task", "line {1}: no task: the record needs the equation as \"task\""},
    {"check.file.no_variant",
     "line {1}: no variant and number of the key (whole numbers from 1)"},
    {"check.file.no_answer", "line {1}: no \"answer\" object"},
    {"check.file.unknown_field", "line {1}: unknown field '{2}'"},
    {"check.file.unknown_field_did_you_mean", "line {1}: unknown field '{2}': did you mean '{3}'?"},
    {"check.file.bad_value", "line {1}: the value of '{2}' is neither text nor a list of texts"},
    {"check.file.no_header", "no header row: the first row names the columns"},
    {"check.file.unknown_column", "the header row names an unknown field '{1}'"},
    {"check.file.unknown_column_did_you_mean",
     "the header row names an unknown field '{1}': did you mean '{2}'?"},
    {"check.file.no_task_column", "the header row has no column 'task'"},
    {"check.file.no_key_columns",
     "the header row lacks the columns 'variant' and 'number' of the key"},
    {"check.file.too_many_cells", "line {1}: more cells than the header row has columns"},
    {"check.file.unclosed_quote", "line {1}: a quote that is never closed"},
    {"check.file.bad_task", "line {1}: the task is no second-order equation: {2}"},
    {"check.file.not_in_key", "line {1}: the key has no task {3} in variant {2}"},
    {"check.key.not_a_task",
     "line {1} is no task of conic generate --format json (variant, number, equation)"},
    {"check.key.repeated", "line {1}: variant {2} task {3} is given already on line {4}"},
    {"check.key.empty", "the key has no tasks"},
    {"check.key.bad_task", "line {1}: the task is no second-order equation: {2}"},

    // conic check: the student's view.
    {"check.text.heading", "Line {1}: {2}"},
    {"check.text.heading_keyed", "{1}: variant {2}, task {3} (line {4})"},
    {"check.text.no_name", "(no name)"},
    {"check.text.expected", "the key: {1}"},
    {"check.text.missing", "Not given: {1}."},
    {"check.text.score", "Score: {1} of {2} ({3}), {4}."},
    {"check.text.decimal_comma", "."},
    {"check.overall.correct", "all right"},
    {"check.overall.partly", "partly right"},
    {"check.overall.incorrect", "not right"},
    {"check.field.kind", "kind"},
    {"check.field.canonical", "canonical equation"},
    {"check.field.cos", "cos φ"},
    {"check.field.sin", "sin φ"},
    {"check.field.tan", "tan φ"},
    {"check.field.origin", "O′"},
    {"check.field.centre", "centre"},
    {"check.field.vertex", "vertex"},
    {"check.field.a", "a"},
    {"check.field.b", "b"},
    {"check.field.c", "c"},
    {"check.field.eccentricity", "eccentricity"},
    {"check.field.p", "p"},
    {"check.field.foci", "foci"},
    {"check.field.vertices", "vertices"},
    {"check.field.directrices", "directrices"},
    {"check.field.asymptotes", "asymptotes"},
    {"check.field.axes", "axes"},
    {"check.field.lines", "lines"},
    {"check.field.invariants", "invariants"},
    {"check.field.eigenvalues", "eigenvalues"},
    {"check.field.characteristic", "characteristic equation"},
    {"check.field.rotated", "after the rotation"},
    {"check.field.reduced", "after the translation"},
    // Each note in words, then its hint, which points at the slip and never at the answer.
    {"check.note.B_not_halved", "The xy coefficient seems to be taken whole"},
    {"check.hint.B_not_halved",
     "In Ax² + 2Bxy + Cy² + … B is half the coefficient of xy."},
    {"check.note.DE_not_halved", "The x and y coefficients seem to be taken whole"},
    {"check.hint.DE_not_halved",
     "In … + 2Dx + 2Ey + F = 0, D and E are halves of the coefficients of x and y."},
    {"check.note.axes_swapped", "X and Y seem to be exchanged"},
    {"check.hint.axes_swapped",
     "The textbook form has a ≥ b, the real axis of a hyperbola on X, and Y² = 2pX for a "
     "parabola."},
    {"check.note.angle_sign", "The frame seems to be turned the wrong way"},
    {"check.hint.angle_sign",
     "Check the sign of φ: the turn from x to X must make the xy term vanish."},
    {"check.note.origin_in_rotated_frame", "O′ seems to be given in x′, y′"},
    {"check.hint.origin_in_rotated_frame",
     "The new origin is asked for in the original coordinates x, y: turn it back."},
    {"check.note.canonical_frame_coordinates", "These seem to be coordinates in X, Y"},
    {"check.hint.canonical_frame_coordinates",
     "Points and lines are asked for in the original x, y: use x = x₀ + X cos φ − Y sin φ, "
     "y = y₀ + X sin φ + Y cos φ."},
    {"check.note.c_formula", "c seems to come from the other kind's formula"},
    {"check.hint.c_formula", "For an ellipse c² = a² − b², for a hyperbola c² = a² + b²."},
    {"check.note.eccentricity_inverted", "The eccentricity seems to be turned over"},
    {"check.hint.eccentricity_inverted", "The eccentricity is e = c/a."},
    {"check.note.p_doubled", "This seems to be 2p"},
    {"check.hint.p_doubled", "In Y² = 2pX the coefficient of X is 2p, twice the parameter."},
    {"check.note.p_halved", "This seems to be p/2"},
    {"check.hint.p_halved",
     "In Y² = 2pX the parameter is half the coefficient of X, not a quarter of it."},
    {"check.note.wrong_kind", "Another kind of curve"},
    {"check.hint.wrong_kind", "The kind follows from the signs of the invariants I₂, I₃ (and I₁)."},
    {"check.note.incomplete", "Some of the items are missing"},
    {"check.hint.incomplete", "Count how many the curve has."},
    {"check.note.extra", "Some of the items are not the curve's"},
    {"check.hint.extra", "Check each item against the curve's canonical equation."},
    {"check.note.not_canonical", "The right curve, but not in canonical form"},
    {"check.hint.not_canonical",
     "Bring it to the textbook form: X²/a² ± Y²/b² = 1, Y² = 2pX and the like."},
    {"check.note.decimal", "A decimal"},
    {"check.hint.decimal", "Give the exact value: a fraction or a root, such as 2/3 or √5/3."},
    {"check.note.unreadable", "Could not be read"},
    {"check.hint.unreadable",
     "Write numbers as 2/3, 2,5, √5 or sqrt(5), points as (2; 3), lines and equations with "
     "'='."},
    {"check.note.follow_through", "Right from your own earlier values"},
    {"check.hint.follow_through", "This step is done right; the mistake is in an earlier one."},
    // A student's answer to `conic check`: the lines it could not take, the values it could not
    // read, and the hints for a wrong step.
    {"check.error.no_colon", "line {1} of the answer has no ':' after the field's name: {2}"},
    {"check.error.unknown_field", "line {1} of the answer: unknown field '{2}'"},
    {"check.error.unknown_field_did_you_mean",
     "line {1} of the answer: unknown field '{2}': did you mean '{3}'?"},
    {"check.unreadable.empty", "the value is empty"},
    {"check.unreadable.too_long", "the value is too long"},
    {"check.unreadable.unexpected", "unexpected {1}"},
    {"check.unreadable.ends_early", "the value ends too early"},
    {"check.unreadable.number", "not a number: {1}"},
    {"check.unreadable.not_a_number", "a number is needed, not {1}"},
    {"check.unreadable.two_numbers", "two numbers in a row with no sign between them"},
    {"check.unreadable.too_many_digits", "a number has more than 30 digits"},
    {"check.unreadable.variable", "unknown variable {1}"},
    {"check.unreadable.parenthesis", "the parentheses do not match"},
    {"check.unreadable.too_deep", "too many nested parentheses"},
    {"check.unreadable.exponent", "the exponent must be a small whole number: {1}"},
    {"check.unreadable.degree", "a term of degree higher than two"},
    {"check.unreadable.division_by_zero", "division by zero"},
    {"check.unreadable.division_by_variable", "division by an expression with a variable"},
    {"check.unreadable.root_of_variable", "a square root of an expression with a variable"},
    {"check.unreadable.negative_root", "the square root of a negative number"},
    {"check.unreadable.radical", "radicals that conic cannot compute with exactly: {1}"},
    {"check.unreadable.no_equals", "an equation is needed, with '='"},
    {"check.unreadable.two_equals", "more than one '=' sign"},
    {"check.unreadable.point", "a point is needed, as (x; y) or (x, y): {1}"},
    {"check.unreadable.not_a_line",
     "the equation of a line is needed (of degree one in x, y): {1}"},
    {"check.unreadable.too_many_items", "a list of more than {1} items"},
    {"check.unreadable.kind", "unknown kind of curve: {1}"},
    {"check.unreadable.invariant",
     "an invariant is written as I1 = ..., I2 = ... or I3 = ...: {1}"},
    {"check.hint.cross_term", "the term with the product of the variables has not vanished"},
    {"check.hint.linear_terms",
     "the terms of the first degree were not turned with the quadratic ones"},
    {"check.hint.constant", "check the free term after completing the squares"},
    // conic solve: the steps of a surface's solution.
    {"surface.text.equation", "Equation: {1}"},
    {"surface.text.coefficients",
     "Coefficients ($a12, a13, a23, a14, a24, a34$ are halves of those of $xy, xz, yz, x, y, z$): {1}."},
    {"surface.text.invariants_heading", "Matrices and invariants"},
    {"surface.text.form_matrix", "The matrix $A$ of the quadratic form:"},
    {"surface.text.extended_matrix", "The extended matrix $Ã$:"},
    {"surface.text.invariants",
     "The invariants ($I₂$ the sum of the principal $2×2$ minors of $A$, $I₄$ the determinant of the "
     "extended matrix; $K₃$, $K₂$ the sums of its bordered $3×3$ and $2×2$ principal minors):"},
    {"surface.text.characteristic_heading", "The characteristic equation"},
    {"surface.text.rational_root",
     "Its rational root $λ = {1}$ (a divisor test on the integers); the other two from the "
     "quadratic left after dividing by ${2}$:"},
    {"surface.text.roots", "Its roots: $λ₁ = {1}$, $λ₂ = {2}$, $λ₃ = {3}$."},
    {"surface.text.no_rational_root",
     "It has no rational root; its three real roots in trigonometric form:"},
    {"surface.text.signs", "Positive roots: {1}, negative: {2}, zero: {3}."},
    {"surface.text.kind_heading", "The kind of surface"},
    {"surface.text.central_definite",
     "$I₃ = {1} ≠ 0$ and the roots are of one sign: a surface of elliptic type; $I₄ = {2}$ decides "
     "($< 0$ real, $> 0$ imaginary, $= 0$ one point)."},
    {"surface.text.central_indefinite",
     "$I₃ = {1} ≠ 0$ and the roots differ in sign: a surface of hyperbolic type; $I₄ = {2}$ decides "
     "($> 0$ one sheet, $< 0$ two sheets, $= 0$ a cone)."},
    {"surface.text.paraboloid",
     "$I₃ = 0$, $I₄ = {2} ≠ 0$: a paraboloid; $I₂ = {1}$ ($> 0$ elliptic, $< 0$ hyperbolic)."},
    {"surface.text.cylinder",
     "$I₃ = I₄ = 0$, $I₂ = {1} ≠ 0$: a cylinder or a pair of planes; $K₃ = {2}$, $I₁·K₃ = {3}$ decide."},
    {"surface.text.parabolic", "$I₃ = I₄ = I₂ = 0$, $K₃ = {1} ≠ 0$: a parabolic cylinder."},
    {"surface.text.planes",
     "$I₃ = I₄ = I₂ = K₃ = 0$: a pair of planes; $K₂ = {1}$ ($< 0$ parallel, $> 0$ imaginary, $= 0$ "
     "coincident)."},
    {"surface.text.kind", "The surface is {1}."},
    {"surface.text.sphere", "All three roots are equal: it is a sphere."},
    {"surface.text.revolution", "Two roots are equal: a surface of revolution about the ${1}$ axis."},
    {"surface.text.frame_heading", "The canonical frame"},
    {"surface.text.lambdas",
     "The coefficients of $X², Y², Z²$: $λ_X = {1}$, $λ_Y = {2}$, $λ_Z = {3}$; the unit eigenvectors:"},
    {"surface.text.right_handed",
     "They are orthonormal and right-handed ($det = 1$). The substitution, $(x, y, z) = O′ + "
     "(e_X e_Y e_Z)·(X, Y, Z)$:"},
    {"surface.text.origin", "The new origin $O′ = {1}$."},
    {"surface.text.in_new", "In the coordinates $X, Y, Z$:"},
    {"surface.text.scale", "Divided by ${1}$:"},
    {"surface.text.canonical", "The canonical equation:"},
    {"surface.text.properties_heading", "Properties of the surface (canonical frame; original frame)"},
    {"surface.text.centre", "Centre: $(0, 0, 0)$; in the original coordinates: ${1}$."},
    {"surface.text.real_point", "Its only real point: $(0, 0, 0)$; in the original coordinates: ${1}$."},
    {"surface.text.vertex", "Vertex: $(0, 0, 0)$; in the original coordinates: ${1}$."},
    {"surface.text.centre_line",
     "Line of centres: the $Z$ axis; in the original coordinates through ${1}$ along ${2}$."},
    {"surface.text.real_line",
     "Its only real points, the $Z$ axis; in the original coordinates the line through ${1}$ along ${2}$."},
    {"surface.text.vertex_line",
     "Line of vertices: the $Z$ axis; in the original coordinates through ${1}$."},
    {"surface.text.centre_plane", "Plane of centres: $Y = 0$; in the original coordinates: ${1}$."},
    {"surface.text.semi_axes3", "Semi-axes: $a = {1}$, $b = {2}$, $c = {3}$."},
    {"surface.text.semi_axes3_approximate",
     "Semi-axes (approximate, from the approximate roots): $a ≈ {1}$, $b ≈ {2}$, $c ≈ {3}$."},
    {"surface.text.semi_axes2", "Semi-axes: $a = {1}$, $b = {2}$."},
    {"surface.text.half_distance", "The planes $Y = ±a$, $a = {1}$."},
    {"surface.text.crossing_planes",
     "The planes $Y = ±X/a$, that is $X/a − Y = 0$ and $X/a + Y = 0$, $a = {1}$."},
    {"surface.text.parameters2", "Parameters: $p = {1}$, $q = {2}$."},
    {"surface.text.parameter", "Parameter: $p = {1}$."},
    {"surface.text.plane", "Plane: ${1}$."},
    {"surface.text.revolution_axis", "Axis of revolution: the ${1}$ axis."},
    {"surface.text.doubly_ruled",
     "A doubly ruled surface: through each of its points pass two straight lines lying on it."},
    {"surface.text.ruled", "A ruled surface: through each of its points passes a straight line lying on it."},
    {"surface.text.not_ruled", "It holds no straight line (no rectilinear generators)."},
    {"surface.text.check_centre", "Check: the point $O′ = {1}$ satisfies the equations of the centre:"},
    {"surface.text.check_on_surface",
     "Check: the point $O′ = {1}$ lies on the surface; substituted into the equation:"},
    {"surface.text.roots_approximate", "Its roots: $λ₁ ≈ {1}$, $λ₂ ≈ {2}$, $λ₃ ≈ {3}$."},
    {"surface.text.lambdas_approximate",
     "The coefficients of $X², Y², Z²$: $λ_X ≈ {1}$, $λ_Y ≈ {2}$, $λ_Z ≈ {3}$; the unit eigenvectors:"},
    {"surface.text.not_exact",
     "The roots are irrational and not in one quadratic field: the frame below is approximate (decimals), its centre exact."},
    {"surface.kind.ellipsoid", "an ellipsoid"},
    {"surface.kind.imaginary_ellipsoid", "an imaginary ellipsoid"},
    {"surface.kind.imaginary_cone", "an imaginary cone (one real point)"},
    {"surface.kind.hyperboloid_one_sheet", "a hyperboloid of one sheet"},
    {"surface.kind.hyperboloid_two_sheets", "a hyperboloid of two sheets"},
    {"surface.kind.cone", "a cone"},
    {"surface.kind.elliptic_paraboloid", "an elliptic paraboloid"},
    {"surface.kind.hyperbolic_paraboloid", "a hyperbolic paraboloid"},
    {"surface.kind.elliptic_cylinder", "an elliptic cylinder"},
    {"surface.kind.imaginary_elliptic_cylinder", "an imaginary elliptic cylinder"},
    {"surface.kind.hyperbolic_cylinder", "a hyperbolic cylinder"},
    {"surface.kind.parabolic_cylinder", "a parabolic cylinder"},
    {"surface.kind.intersecting_planes", "a pair of intersecting planes"},
    {"surface.kind.imaginary_intersecting_planes",
     "a pair of imaginary intersecting planes (a real line)"},
    {"surface.kind.parallel_planes", "a pair of parallel planes"},
    {"surface.kind.imaginary_parallel_planes", "a pair of imaginary parallel planes"},
    {"surface.kind.coincident_planes", "a pair of coincident planes"},
};

}  // namespace

extern const Catalogue kEnglish = {"en", kEntries};

}  // namespace conic::lang
