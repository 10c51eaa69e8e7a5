// The problem set as a Moodle XML quiz that grades itself: a category ($course$/conic/<level>/
// seed <SEED>), then one question of the embedded-answers type (cloze) per task, in the order of
// the variants. Each asks for the kind from the nine names and for the numbers of the answer, each
// blank one value of one frame, so that a blank checked alone has one right answer:
//   - the rotation: tg φ of the canonical X axis (the focal axis of an ellipse, a ≥ b, or of a
//     hyperbola; the axis of a parabola; the direction of the lines), the same for both right
//     directions of X; with no xy term, a choice of "along Ox" (tg φ = 0) and "along Oy"
//     (φ = ±90°). Not asked where the axes are not unique: a circle, a point or an imaginary
//     ellipse with equal eigenvalues, intersecting lines (either bisector may be X);
//   - x₀ and y₀ of O′ (not for the parallel-line kinds, whose O′ is any point of the middle line);
//   - a² and b² (ellipse, hyperbola, imaginary ellipse), p (parabola), a² of Y² = ±a² (parallel
//     and imaginary parallel lines);
//   - c and e (ellipse, hyperbola), and the coordinates of the foci, the focus with the larger x
//     first, with equal x the larger y (ellipse, hyperbola, parabola).
// Each value is the decimal the JSON gives it; its tolerance is 0.5% of it, but no less than
// 0.001, rounded up to two significant digits, so three significant figures are always right.
// The general feedback holds the exact answer, what a blank checked alone cannot see, and the
// whole solution of `conic solve`.
#pragma once

#include <string>
#include <string_view>

#include "generate/generator.h"
#include "lang/lang.h"

namespace conic::generate {

std::string RenderMoodle(const ProblemSet& set, lang::Language language);

namespace moodle {

// HTML as an XML CDATA section; a "]]>" inside is split across two sections.
std::string Cdata(std::string_view html);
// An answer's text inside a {…} of the Cloze syntax: \, }, #, ~, / and " with a backslash.
std::string ClozeText(std::string_view text);
// The tolerance of a value, as the quiz prints it (see above).
std::string Tolerance(double value);

}  // namespace moodle

}  // namespace conic::generate
