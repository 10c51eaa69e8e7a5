#include "platform/null/memory_graphics.h"

#include "core/failure.h"

namespace conic {

void MemoryGraphics::InitGraph(int16_t& driver, int16_t& mode, std::string_view /*path*/) {
  ++init_calls_;
  if (opening_ == Opening::kCannotOpen) return;
  driver = 9;
  mode = 2;
  screen_.Clear();
  colour_ = 15;
  opened_ = true;
}

void MemoryGraphics::RequireOpen() const {
  if (!opened_) throw GraphicsError();
}

void MemoryGraphics::SetColor(int colour) {
  RequireOpen();
  colour_ = colour & 0x0F;
}

void MemoryGraphics::Line(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  RequireOpen();
  screen_.Line(x1, y1, x2, y2, static_cast<uint8_t>(colour_));
}

void MemoryGraphics::PutPixel(int64_t x, int64_t y, int colour) {
  RequireOpen();
  screen_.PutPixel(x, y, static_cast<uint8_t>(colour & 0x0F));
}

void MemoryGraphics::OutTextXY(int64_t x, int64_t y, std::string_view text) {
  RequireOpen();
  screen_.OutTextXY(x, y, text, static_cast<uint8_t>(colour_));
}

void MemoryGraphics::WaitKey() { ++key_waits_; }

void MemoryGraphics::CloseGraph() {
  ++close_calls_;
  opened_ = false;
}

}  // namespace conic
