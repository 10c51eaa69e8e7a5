// Fuzzes the figure of a surface below its I/O: any line the surface parser accepts is solved,
// drawn as SVG and written as an OBJ mesh. Both must be bounded, and no coordinate may be lost
// to an infinity or a NaN (the writer would print it as digits of nothing sensible).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "figure3d/figure3d.h"
#include "surface/equation.h"
#include "surface/solution.h"

namespace {

constexpr std::size_t kMaxBytes = 4 << 20;

void Check(const std::string& text) {
  if (text.size() > kMaxBytes) std::abort();
  if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 200) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (!conic::surface::IsSurfaceLine(input)) return 0;
  const conic::surface::ParsedSurface parsed = conic::surface::ParseSurface(input);
  if (!parsed.coefficients) return 0;
  const conic::surface::Solution solution = conic::surface::Solve(*parsed.coefficients);
  const std::string svg = conic::figure3d::RenderSurfaceSvg(
      solution, {800, 600, *conic::lang::Language::FromCode("en"), ""});
  Check(svg);
  if (svg.compare(svg.size() - 7, 7, "</svg>\n") != 0) std::abort();
  Check(conic::figure3d::SurfaceObj(solution));
  return 0;
}
