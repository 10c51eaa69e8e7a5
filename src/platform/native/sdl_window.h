// The display in a desktop window through SDL2: the finished screen shown at the largest
// whole-number scale that fits the display. Its key wait ends on a key in the window, the window
// being closed, or a key from the terminal it is given.
#pragma once

#include "platform/display.h"
#include "screen/screen.h"

struct SDL_Window;

namespace conic {

// The terminal as the window's key wait sees it: polled between window events, so that a key
// typed on the terminal ends the graph too.
class KeyPoll {
 public:
  virtual ~KeyPoll() = default;
  // Called once before the polls of one key wait; false when there is nothing to poll (the input
  // is not a terminal), and the wait then looks at the window alone.
  virtual bool BeginPolling() = 0;
  // Called once after the polls, when BeginPolling returned true.
  virtual void EndPolling() = 0;
  // True when a key arrived within timeout_ms, or the input has ended.
  virtual bool Poll(int timeout_ms) = 0;
};

class SdlWindowDisplay : public Display {
 public:
  // `terminal` (may be null) is polled for keys during the key wait.
  explicit SdlWindowDisplay(KeyPoll* terminal);
  ~SdlWindowDisplay() override;
  SdlWindowDisplay(const SdlWindowDisplay&) = delete;
  SdlWindowDisplay& operator=(const SdlWindowDisplay&) = delete;

  // Opens the window, black. Without a display (no DISPLAY or WAYLAND_DISPLAY, or SDL cannot
  // open a window) it returns false and leaves SDL shut down.
  bool Open() override;
  // Keeps a copy of the screen and paints the window with it.
  void Show(const Screen& screen) override;
  // Blocks until a key, a window close, or a terminal key.
  void WaitKey() override;
  // Closes the window and shuts SDL down.
  void Close() override;

  // The largest whole-number scale at which 640x480 fits into width x height; at least 1.
  static int FitScale(int width, int height);

 private:
  bool OpenWindow();
  void Present();
  void Shutdown();

  KeyPoll* terminal_;
  Screen shown_;
  SDL_Window* window_ = nullptr;
  int scale_ = 1;
  bool sdl_started_ = false;
};

}  // namespace conic
