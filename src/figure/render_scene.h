// Writes a scene as one SVG 1.1 document of the given size in pixels.
#pragma once

#include <stdexcept>
#include <optional>
#include <string>

#include "figure/scene.h"

namespace conic::figure {

// A scene the figure cannot draw honestly (see ViewProblem); what() is the message id.
class OutOfRange : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// With `centred`, the world's coordinates are written relative to a point near the view's centre
// (the transform carrying the difference), for a renderer that reads numbers in single precision;
// the picture is the same. The text is set in 13 px at 600 px of the smaller side, in proportion
// to it, and never below 10 px; where set smaller to fit (a crowded label, a long caption, the
// ticks), it may go below that. With `min_font`, no text is smaller than `min_font` px, the
// text's own size included. Throws OutOfRange.
std::string RenderSceneSvg(const Scene& scene, int width, int height, bool centred = false,
                           std::optional<double> min_font = std::nullopt);

}  // namespace conic::figure
