// One task as a line of JSON: the seed, code and level of its set, its variant and number, its kind,
// the equation as printed, the six half coefficients as the number objects of `conic solve`'s
// JSON, and the object `conic solve --format json` gives for it.
#pragma once

#include <string>

#include "generate/generator.h"
#include "solve/solution.h"

namespace conic::generate {

// `line` is the task's line in the output, which the solution object repeats as its "line".
std::string JsonLine(const ProblemSet& set, const Task& task, const solve::Solution& solution,
                     int line);

}  // namespace conic::generate
