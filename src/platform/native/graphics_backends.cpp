#include "platform/native/graphics_backends.h"

#include "platform/native/png_file.h"
#include "platform/native/sdl_window.h"
#include "platform/null/memory_graphics.h"

namespace conic {
namespace {

// The off-screen screen of --png: written to its file when the graph closes.
class PngGraphics : public MemoryGraphics {
 public:
  explicit PngGraphics(std::string path) : path_(std::move(path)) {}

  void CloseGraph() override {
    const bool was_open = opened();
    MemoryGraphics::CloseGraph();
    if (!was_open) return;
    WritePngFile(screen(), path_);
  }

 private:
  std::string path_;
};

}  // namespace

std::unique_ptr<Graphics> MakeWindowGraphics(Console& console) {
  return std::make_unique<SdlWindowGraphics>(console);
}

std::unique_ptr<Graphics> MakePngGraphics(std::string path) {
  return std::make_unique<PngGraphics>(std::move(path));
}

}  // namespace conic
