#include "platform/backends/graphics_backends.h"

#include "platform/memory_graphics.h"

#if CONIC_HAVE_SDL2
#include "platform/backends/sdl_window.h"
#endif
#if CONIC_HAVE_PNG
#include "platform/backends/png_file.h"
#endif
#include "platform/failure.h"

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
#if CONIC_HAVE_PNG
    WritePngFile(screen(), path_);
#else
    throw Failure(3, "conic: cannot write PNG file '" + path_ + "': built without libpng");
#endif
  }

 private:
  std::string path_;
};

}  // namespace

std::unique_ptr<Graphics> MakeWindowGraphics(Console& console) {
#if CONIC_HAVE_SDL2
  return std::make_unique<SdlWindowGraphics>(console);
#else
  (void)console;
  return std::make_unique<MemoryGraphics>(MemoryGraphics::Opening::kCannotOpen);
#endif
}

std::unique_ptr<Graphics> MakePngGraphics(std::string path) {
  return std::make_unique<PngGraphics>(std::move(path));
}

}  // namespace conic
