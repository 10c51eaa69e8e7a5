// The graphics library layer the graph stage draws with: InitGraph, SetColor, Line, PutPixel,
// OutTextXY, CloseGraph, and the graph's key wait. The program's one implementation is
// ScreenGraphics (plot/screen_graphics.h), which draws into a Screen value and shows it on a
// Display (seams/display.h); the tests also wrap it to record the calls.
#pragma once

#include <cstdint>
#include <string_view>

namespace conic {

// Colour numbers of the standard 16-colour palette that the graph uses.
inline constexpr int kRed = 4;
inline constexpr int kMagenta = 5;
inline constexpr int kWhite = 15;

class Graphics {
 public:
  virtual ~Graphics() = default;

  // Opens the 640x480 screen: black, drawing colour 15. Reports nothing when it cannot: the first
  // drawing operation then throws GraphicsError.
  virtual void InitGraph(int16_t& driver, int16_t& mode, std::string_view path) = 0;
  // A name for what the graph shows, where the screen has a place for one (a window's title).
  virtual void SetTitle(std::string_view /*title*/) {}
  virtual void SetColor(int colour) = 0;
  // Both end points and the Bresenham pixels between them; everything off the screen is clipped.
  virtual void Line(int64_t x1, int64_t y1, int64_t x2, int64_t y2) = 0;
  virtual void PutPixel(int64_t x, int64_t y, int colour) = 0;
  // 8x8 font, top-left corner of the first character at (x, y), in the drawing colour.
  virtual void OutTextXY(int64_t x, int64_t y, std::string_view text) = 0;
  // Blocks until the user ends the graph (a key; a backend may also accept closing the window).
  virtual void WaitKey() = 0;
  virtual void CloseGraph() = 0;
};

}  // namespace conic
