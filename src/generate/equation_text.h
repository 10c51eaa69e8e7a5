// A task's equation as a problem book prints it: "5x² + 4xy + 8y² − 32x − 56y + 80 = 0", or the
// same in LaTeX math ("5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0").
#pragma once

#include <string>

#include "generate/polynomial.h"

namespace conic::generate {

enum class Notation { kText, kLatex };

std::string EquationText(const Polynomial& poly, Notation notation);

}  // namespace conic::generate
