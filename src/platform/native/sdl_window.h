// The graphics screen in a desktop window through SDL2: the in-memory screen shown at the
// largest whole-number scale that fits the display. Its key wait ends on a key in the window,
// the window being closed, or a key on the terminal when standard input is one.
#pragma once

#include <string>

#include "platform/console.h"
#include "platform/null/memory_graphics.h"

struct SDL_Window;

namespace conic {

class SdlWindowGraphics : public MemoryGraphics {
 public:
  // `console` is asked for terminal keys during the key wait when it is a TerminalConsole on a
  // terminal; any other console is left alone.
  explicit SdlWindowGraphics(Console& console);
  ~SdlWindowGraphics() override;
  SdlWindowGraphics(const SdlWindowGraphics&) = delete;
  SdlWindowGraphics& operator=(const SdlWindowGraphics&) = delete;

  // Opens the window. Without a display (no DISPLAY or WAYLAND_DISPLAY, or SDL cannot open a
  // window) it reports nothing and stays closed, so that the first drawing operation fails.
  void InitGraph(int16_t& driver, int16_t& mode, std::string_view path) override;
  // Shows the screen and blocks until a key, a window close, or a terminal key.
  void WaitKey() override;
  // Closes the window and shuts SDL down.
  void CloseGraph() override;

  // The largest whole-number scale at which 640x480 fits into width x height; at least 1.
  static int FitScale(int width, int height);

 private:
  bool OpenWindow();
  void Present();
  void Shutdown();

  Console& console_;
  SDL_Window* window_ = nullptr;
  int scale_ = 1;
  bool sdl_started_ = false;
};

}  // namespace conic
