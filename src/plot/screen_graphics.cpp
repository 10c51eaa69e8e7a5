#include "plot/screen_graphics.h"

#include "core/failure.h"

namespace conic {

void ScreenGraphics::InitGraph(int16_t& driver, int16_t& mode, std::string_view /*path*/) {
  if (!display_.Open()) return;
  driver = 9;
  mode = 2;
  screen_.Clear();
  colour_ = 15;
  opened_ = true;
}

void ScreenGraphics::RequireOpen() const {
  if (!opened_) throw GraphicsError();
}

void ScreenGraphics::SetColor(int colour) {
  RequireOpen();
  colour_ = colour & 0x0F;
}

void ScreenGraphics::Line(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  RequireOpen();
  screen_.Line(x1, y1, x2, y2, static_cast<uint8_t>(colour_));
}

void ScreenGraphics::PutPixel(int64_t x, int64_t y, int colour) {
  RequireOpen();
  screen_.PutPixel(x, y, static_cast<uint8_t>(colour & 0x0F));
}

void ScreenGraphics::OutTextXY(int64_t x, int64_t y, std::string_view text) {
  RequireOpen();
  screen_.OutTextXY(x, y, text, static_cast<uint8_t>(colour_));
}

void ScreenGraphics::WaitKey() {
  if (!opened_) return;
  display_.Show(screen_);
  display_.WaitKey();
}

void ScreenGraphics::CloseGraph() {
  if (!opened_) return;
  opened_ = false;
  display_.Close();
}

}  // namespace conic
