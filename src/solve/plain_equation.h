// The shortcut for the two forms nearly every line of a batch takes: six integers
// ("5 2 8 -16 -28 80") and a sum of integer multiples of x^2, xy, y^2, x, y and 1 with one '='
// ("5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0"). Read in one pass over the bytes with machine
// integers, no tokens and no rationals. Anything else, and anything wrong, is left to the general
// parser, which alone writes the messages; what the shortcut accepts, the general parser reads to
// the same coefficients.
#pragma once

#include <string_view>

#include "solve/equation_parser.h"

namespace conic::solve {

// Whether the line has one of the two plain forms; if so, its coefficients are in `out` (else
// `out` may hold anything). A plain line may be of no second order: the caller judges that.
bool ReadPlainLine(std::string_view line, Coefficients& out);

}  // namespace conic::solve
