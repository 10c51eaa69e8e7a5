// A task's equation as a problem book prints it (core/equation_text.h): "5x² + 4xy + 8y² − 32x −
// 56y + 80 = 0", or the same in LaTeX math.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/equation_text.h"
#include "solve/coefficients.h"

namespace conic::generate {

using conic::Notation;

// The coefficients of x², xy, y², x, y and 1 (A, 2B, C, 2D, 2E and F) of a task's equation, which
// the generator makes whole and keeps within ±1000.
std::array<std::int64_t, 6> WholeTerms(const solve::Coefficients& equation);

std::string EquationText(const solve::Coefficients& equation, Notation notation);

}  // namespace conic::generate
