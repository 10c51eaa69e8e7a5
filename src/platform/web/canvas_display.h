// The display of the web page: its 640x480 canvas, painted with the finished screen when the
// graph waits for its key. The page scales the canvas by a whole number and paints it from the
// colour numbers and the palette it is given, so it shows exactly the Screen's pixels.
#pragma once

#include <string_view>

#include "seams/display.h"

namespace conic {

class CanvasDisplay : public Display {
 public:
  // Switches the page from the terminal to the canvas.
  bool Open() override;
  // The equation, for the name of the saved picture.
  void SetTitle(std::string_view title) override;
  // Paints the canvas.
  void Show(const Screen& screen) override;
  // Waits for a key in the page or a click on the graph.
  void WaitKey() override;
  // Switches the page back to the terminal.
  void Close() override;
};

}  // namespace conic
