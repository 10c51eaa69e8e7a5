// Fuzzes `conic figure` below its I/O: any line the parser accepts is solved and drawn (scene,
// view, curve paths, labels and the SVG writer), as written and as handed to librsvg, in a
// small and a large picture. A curve the figure cannot draw where it lies is refused with
// OutOfRange; anything else must give one SVG document of bounded size. A hang or a runaway
// allocation fails through libFuzzer's -timeout and -rss_limit_mb.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "figure/figure.h"
#include "solve/solve_text.h"

namespace {

// Far more than any figure needs (a few hundred kilobytes at 8000 pixels): a document past it
// has lost its bound on grid lines, ticks or curve pieces.
constexpr std::size_t kMaxSvgBytes = 4 << 20;

void Check(const std::string& svg) {
  if (svg.size() > kMaxSvgBytes) std::abort();
  if (svg.rfind("<?xml", 0) != 0) std::abort();
  if (svg.size() < 7 || svg.compare(svg.size() - 7, 7, "</svg>\n") != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 200) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const conic::solve::SolvedText solved = conic::solve::SolveText(input);
  if (!solved.solved()) return 0;
  const conic::solve::Solution& s = solved.solution;
  const conic::lang::Language language = *conic::lang::Language::FromCode("en");
  struct Size {
    int width, height;
  };
  for (const Size picture : {Size{800, 600}, Size{100, 8000}}) {
    for (const bool centred : {false, true}) {
      try {
        Check(conic::figure::RenderFigureSvg(
            s, {picture.width, picture.height, language, centred, conic::figure::Labels::kFull,
                input}));
      } catch (const conic::figure::OutOfRange&) {
        // Refused, with a message of its own: the command's exit 1.
      }
    }
  }
  return 0;
}
