#include "platform/web/canvas_display.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <vector>

#include "screen/screen.h"

namespace conic {
namespace {

// JavaScript bodies, kept out of clang-format's hands.
// clang-format off
EM_JS(void, ConicJsGraphOpen, (), { Module.conicPage.graphOpen(); });

EM_JS(void, ConicJsGraphTitle, (const char* title, size_t length), {
  Module.conicPage.graphTitle(UTF8ToString(title, length));
});

// pixels: width * height colour numbers, row by row; palette: 16 RGB triples.
EM_JS(void, ConicJsGraphPaint, (const uint8_t* pixels, int width, int height,
                                const uint8_t* palette), {
  Module.conicPage.graphPaint(HEAPU8.slice(pixels, pixels + width * height), width, height,
                              HEAPU8.slice(palette, palette + 48));
});

EM_ASYNC_JS(void, ConicJsGraphWaitKey, (), { await Module.conicPage.graphWaitKey(); });

EM_JS(void, ConicJsGraphClose, (), { Module.conicPage.graphClose(); });
// clang-format on

static_assert(sizeof(kPalette) == 48, "the page reads the palette as 16 packed RGB triples");

}  // namespace

bool CanvasDisplay::Open() {
  ConicJsGraphOpen();
  return true;
}

void CanvasDisplay::SetTitle(std::string_view title) {
  ConicJsGraphTitle(title.data(), title.size());
}

void CanvasDisplay::Show(const Screen& screen) {
  const std::vector<uint8_t> pixels = screen.Unpacked();
  ConicJsGraphPaint(pixels.data(), Screen::kWidth, Screen::kHeight, &kPalette[0].r);
}

void CanvasDisplay::WaitKey() { ConicJsGraphWaitKey(); }

void CanvasDisplay::Close() { ConicJsGraphClose(); }

}  // namespace conic
