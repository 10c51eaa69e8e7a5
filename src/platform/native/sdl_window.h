// The display in a desktop window through SDL2, loaded at run time (sdl_library.h). The window,
// its window manager's frame included, fits the usable area of the screen and is centred there,
// showing the screen at the largest whole-number scale that fits; resized, it keeps a whole-number
// scale with a black border. Its title names the equation. Its key wait ends on a key in the
// window other than a lone modifier, a click, the window being closed, or a key from the terminal
// it is given; it sleeps on the display connection and the terminal until one of them speaks.
#pragma once

#include <future>
#include <string>
#include <string_view>

#include "screen/screen.h"
#include "seams/display.h"

struct SDL_Window;

namespace conic {

struct SdlLibrary;

// The terminal as the window's key wait sees it, so that a key typed on the terminal ends the
// graph too.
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
  // A descriptor that becomes readable when Poll(0) may find a key, or -1 for none.
  virtual int Descriptor() const { return -1; }
};

class SdlWindowDisplay : public Display {
 public:
  // `terminal` (may be null) is polled for keys during the key wait. Starts loading the SDL2
  // library in the background.
  explicit SdlWindowDisplay(KeyPoll* terminal);
  ~SdlWindowDisplay() override;
  SdlWindowDisplay(const SdlWindowDisplay&) = delete;
  SdlWindowDisplay& operator=(const SdlWindowDisplay&) = delete;

  // The window's title (UTF-8); "conic" unless set before Open.
  void SetTitle(std::string_view title) override { title_ = title; }
  // Opens the window, black. Without a display (no DISPLAY or WAYLAND_DISPLAY, no loadable SDL2
  // library, or SDL cannot open a window) it returns false and leaves SDL shut down.
  bool Open() override;
  // Keeps a copy of the screen and paints the window with it.
  void Show(const Screen& screen) override;
  // Blocks until the graph is ended (see above).
  void WaitKey() override;
  // Closes the window and shuts SDL down.
  void Close() override;

  // The largest whole-number scale at which 640x480 fits into width x height; at least 1.
  static int FitScale(int width, int height);

 private:
  bool OpenWindow();
  // Sizes and places the hidden window for the usable area and the manager's frame, and
  // shows it.
  void PlaceWindow();
  void Present();
  void Shutdown();

  KeyPoll* terminal_;
  std::future<void> preload_;  // waited for on destruction, so no load outlives the display
  const SdlLibrary* sdl_ = nullptr;
  std::string title_ = "conic";
  Screen shown_;
  SDL_Window* window_ = nullptr;
  int connection_fd_ = -1;  // the X connection, or -1 (Wayland)
  bool sdl_started_ = false;
};

}  // namespace conic
