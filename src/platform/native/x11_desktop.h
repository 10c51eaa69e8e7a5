// The few things the window needs from X11 itself that SDL does not give: the connection's
// descriptor (to wait on it with the terminal), whether a window manager runs, the frame it will
// draw around the window before the window is shown, and the legacy window name. libX11 is not
// linked: SDL has loaded it, and its functions are looked up there.
#pragma once

#include <optional>

#include "platform/native/sdl_library.h"

namespace conic {

// The width of the window manager's frame on each side of a window, in pixels.
struct FrameExtents {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

class X11Desktop {
 public:
  struct Functions;  // the libX11 functions used, looked up once

  // The X side of an SDL window; nothing when the window is not on X11.
  static std::optional<X11Desktop> Of(const SdlLibrary& sdl, SDL_Window* window);

  // The descriptor of the connection: readable when the server has sent something.
  int ConnectionFd() const { return fd_; }
  // True when an EWMH window manager manages the screen.
  bool HasWindowManager() const;
  // The frame the window manager will give the (not yet shown) window, asked for with
  // _NET_REQUEST_FRAME_EXTENTS; nothing when it does not answer within timeout_ms.
  std::optional<FrameExtents> RequestFrameExtents(int timeout_ms) const;
  // The frame the window manager has given the window, once it is shown; nothing when it has
  // said nothing within timeout_ms.
  std::optional<FrameExtents> FrameExtentsOf(int timeout_ms) const;
  // Moves the frame's top left corner to x, y and sizes the window's inside, as a request to
  // the window manager.
  void MoveResize(int x, int y, int width, int height) const;
  // Sets WM_NAME alone (SDL sets it to the title together with _NET_WM_NAME, which is what
  // window managers show).
  void SetLegacyName(const char* name) const;

 private:
  X11Desktop(const Functions* x, void* display, unsigned long window, int fd)
      : x_(x), display_(display), window_(window), fd_(fd) {}

  const Functions* x_;
  void* display_;
  unsigned long window_;
  int fd_;
};

}  // namespace conic
