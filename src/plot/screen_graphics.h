// ScreenGraphics: the graphics library operations over a Screen value, the one Graphics the
// program draws with. Keeps the drawing colour and whether the screen is open; hands the finished
// screen to its Display at the key wait, and closes the display with the graph.
#pragma once

#include <cstdint>
#include <string_view>

#include "screen/screen.h"
#include "seams/display.h"
#include "seams/graphics.h"

namespace conic {

class ScreenGraphics : public Graphics {
 public:
  explicit ScreenGraphics(Display& display) : display_(display) {}

  // Opens the display; then clears the screen, sets colour 15 and writes back driver 9, mode 2
  // (VGA 640x480x16). When the display cannot open it changes nothing and reports nothing.
  void InitGraph(int16_t& driver, int16_t& mode, std::string_view path) override;
  // Passed on to the display.
  void SetTitle(std::string_view title) override { display_.SetTitle(title); }
  // Each of these throws GraphicsError unless the screen is open.
  void SetColor(int colour) override;
  void Line(int64_t x1, int64_t y1, int64_t x2, int64_t y2) override;
  void PutPixel(int64_t x, int64_t y, int colour) override;
  void OutTextXY(int64_t x, int64_t y, std::string_view text) override;
  // Shows the screen on the display and waits for its key; nothing when the screen is not open.
  void WaitKey() override;
  // Closes the display if the screen is open. Leaves the screen's pixels as they were, so they
  // can be inspected after the stage.
  void CloseGraph() override;

  const Screen& screen() const { return screen_; }
  bool opened() const { return opened_; }
  int colour() const { return colour_; }

 private:
  // Throws GraphicsError when no screen is open.
  void RequireOpen() const;

  Display& display_;
  Screen screen_;
  bool opened_ = false;
  int colour_ = 15;
};

}  // namespace conic
