// The figure of a solved curve: the curve where the entered equation puts it, with the canonical
// frame, the marks and lines of the solution and their exact labels, as one SVG document.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "figure/render_scene.h"
#include "lang/lang.h"
#include "solve/solution.h"

namespace conic::figure {

// The words a figure shows: all of them (the heading with the equation as entered, the caption,
// the points' coordinates, the lines' equations, the letters of the axes and frames, the notes),
// the points' labels and the letters alone, or none (the ticks' numbers stay).
enum class Labels { kFull, kMarks, kNone };

struct FigureOptions {
  int width = 800;  // pixels
  int height = 600;
  lang::Language language;
  // The world written relative to the view's centre, for librsvg (see RenderSceneSvg).
  bool centred = false;
  Labels labels = Labels::kFull;
  // The input as entered, for the heading (the six numbers show the equation they make).
  std::string_view input;
  // The smallest size of any text in pixels, where given: a small picture shown at its own size on
  // a phone asks for it, so that its words stay readable. Without it the text is at least 10 px
  // at its own size, and a crowded label or a long caption may be set smaller.
  std::optional<double> min_font;
};

// The same solution and options give the same bytes, natively and in wasm. Throws OutOfRange
// (render_scene.h) for a curve the figure cannot draw honestly where it lies.
std::string RenderFigureSvg(const solve::Solution& solution, const FigureOptions& options);

}  // namespace conic::figure
