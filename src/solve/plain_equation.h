// The shortcut for the two forms nearly every line of a batch takes: six integers
// ("5 2 8 -16 -28 80") and a sum of integer multiples of x^2, xy, y^2, x, y and 1 with one '='
// ("5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0"). Read in one pass over the bytes with machine
// integers, no tokens and no rationals. Anything else, and anything wrong, is left to the general
// parser, which alone writes the messages; what the shortcut accepts, the general parser reads to
// the same coefficients.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "solve/equation_parser.h"

namespace conic::solve {

// A plain line's coefficients as machine integers, A..F in the dialogue's order. For equation
// text B, D and E are still the whole coefficients of xy, x and y, to be halved.
struct PlainCoefficients {
  std::array<int64_t, 6> k;
  bool whole = false;

  bool IsSecondOrder() const { return k[0] != 0 || k[1] != 0 || k[2] != 0; }
  EquationCoefficients Exact() const;
};

// Whether the line has one of the two plain forms; if so, its coefficients are in `out` (else
// `out` may hold anything).
bool ReadPlainLine(std::string_view line, PlainCoefficients& out);

}  // namespace conic::solve
