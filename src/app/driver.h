// The driver: one run of the program from the first prompt to the end of the graph, over the
// console and graphics screen it is given. It owns the run's one CurveState.
#pragma once

#include <functional>
#include <string>

#include "core/curve_state.h"
#include "seams/console.h"
#include "seams/graphics.h"

namespace conic {

// Runs every stage in order. Failures that end the program propagate as Failure exceptions.
void RunProgram(Console& console, Graphics& graphics);

// The text side only (entry, reduction, report, key prompt and wait) on a given state; the
// graph stage is left to the caller. RunProgram is RunTextSide followed by DrawGraph.
void RunTextSide(CurveState& state, Console& console);

// The one catch block of both entry points (app/main.cpp, app/web_main.cpp). Runs `run` and
// returns kSuccess when it returns. A Failure hands its line to `show_line` and gives its status;
// any other exception shows "conic: <what>" and gives kUnexpectedException.
int RunGuarded(const std::function<void()>& run,
               const std::function<void(const std::string& line)>& show_line);

}  // namespace conic
