// The display seam: where the finished graph is shown. The program draws into a Screen value
// (plot/screen_graphics.h); a display only opens, shows that screen, waits for the key that ends
// the graph and closes. Backends: the SDL window and the PNG file (native/), the page's canvas
// (web/), and the null display that shows nothing (null/).
#pragma once

#include <string_view>

#include "screen/screen.h"

namespace conic {

class Display {
 public:
  virtual ~Display() = default;

  // Opens the display, showing a black screen. False when there is none to open (no window
  // system, say): the graph then fails on its first drawing operation.
  virtual bool Open() = 0;
  // A name for what the display shows, given before Open; used where there is a place for it
  // (a window's title), ignored elsewhere.
  virtual void SetTitle(std::string_view /*title*/) {}
  // Shows the screen as it is now; called before each key wait. The display may keep a copy.
  virtual void Show(const Screen& screen) = 0;
  // Blocks until the user ends the graph (a key; a display may also accept closing its window).
  virtual void WaitKey() = 0;
  // Closes the display. May throw a Failure (the PNG file that cannot be written).
  virtual void Close() = 0;
};

}  // namespace conic
