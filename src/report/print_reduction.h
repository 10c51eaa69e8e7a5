// PrintReduction: the console report of the reduction, from the eigenvalues to the canonical
// equation. It also works out the translation X0, Y0 of the axes, which the graph stage uses.
#pragma once

#include "core/curve_state.h"
#include "seams/console.h"

namespace conic {

// Writes the seventeen report lines and sets X0 and Y0 (after the translation heading, before
// the lines that show them). Needs Lambda1 != 0. Nothing else in the state changes.
void PrintReduction(CurveState& state, Console& console);

}  // namespace conic
