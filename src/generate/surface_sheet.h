// The printed problem set of surfaces: the task sheets and the key (the kind, the canonical
// equation and the frame: the rotation matrix, whose columns are the canonical axes, and O′),
// in the curves' formats (sheet.h), or one line of JSON per task with the object of
// `conic solve --format json`.
#pragma once

#include <cstdint>
#include <string>

#include "core/equation_text.h"
#include "generate/sheet.h"
#include "generate/surface_set.h"

namespace conic::generate {

// "x² − 2y² + z² + 4xy − 8xz − 4yz − 14x − 4y + 14z + 16 = 0", or the same in LaTeX math.
std::string SurfaceEquationText(const surface::Coefficients& equation, Notation notation);

std::string RenderSurfaceSheet(const SurfaceSet& set, const SheetOptions& options);

}  // namespace conic::generate
