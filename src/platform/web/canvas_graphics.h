// The graphics screen of the web page: the in-memory screen, shown on the page's 640x480 canvas
// when the graph waits for its key. The page scales the canvas by a whole number and paints it
// from the colour numbers and the palette it is given, so it shows exactly the Screen's pixels.
#pragma once

#include "platform/null/memory_graphics.h"

namespace conic {

class CanvasGraphics : public MemoryGraphics {
 public:
  // Opens the screen and switches the page from the terminal to the canvas.
  void InitGraph(int16_t& driver, int16_t& mode, std::string_view path) override;
  // Paints the canvas, then waits for a key in the page or a click on the graph.
  void WaitKey() override;
  // Switches the page back to the terminal.
  void CloseGraph() override;
};

}  // namespace conic
