// The driver: one run of the program from the first prompt to the end of the graph, over the
// console and graphics screen it is given. It owns the run's one CurveState.
#pragma once

#include "core/curve_state.h"
#include "platform/console.h"
#include "platform/graphics.h"

namespace conic {

// Runs every stage in order. Failures that end the program propagate as Failure exceptions.
void RunProgram(Console& console, Graphics& graphics);

// The text side only (entry, reduction, report, key prompt and wait) on a given state; the
// graph stage is left to the caller. RunProgram is RunTextSide followed by DrawGraph.
void RunTextSide(CurveState& state, Console& console);

}  // namespace conic
