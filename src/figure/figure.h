// The figure of a solved curve: the curve where the entered equation puts it, with the canonical
// frame, the marks and lines of the solution and their exact labels, as one SVG document.
#pragma once

#include <string>

#include "lang/lang.h"
#include "solve/solution.h"

namespace conic::figure {

struct FigureOptions {
  int width = 800;  // pixels
  int height = 600;
  lang::Language language;
};

// The same solution and options give the same bytes, natively and in wasm.
std::string RenderFigureSvg(const solve::Solution& solution, const FigureOptions& options);

}  // namespace conic::figure
