// A task's equation as a problem book prints it (core/equation_text.h): "5x² + 4xy + 8y² − 32x −
// 56y + 80 = 0", or the same in LaTeX math.
#pragma once

#include <string>

#include "core/equation_text.h"
#include "generate/polynomial.h"

namespace conic::generate {

using conic::Notation;

std::string EquationText(const Polynomial& poly, Notation notation);

}  // namespace conic::generate
