// Writes a scene as one SVG 1.1 document of the given size in pixels.
#pragma once

#include <string>

#include "figure/scene.h"

namespace conic::figure {

std::string RenderSceneSvg(const Scene& scene, int width, int height);

}  // namespace conic::figure
