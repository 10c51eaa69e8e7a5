// The graphics library operations over an in-memory Screen: the test screen, and the base of the
// off-screen PNG screen and the window. Keeps the drawing colour and whether the screen is open,
// and counts the opens, closes and key waits so tests can see the frame of the graph stage.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/graphics.h"
#include "screen/screen.h"

namespace conic {

class MemoryGraphics : public Graphics {
 public:
  enum class Opening { kOpens, kCannotOpen };

  explicit MemoryGraphics(Opening opening = Opening::kOpens) : opening_(opening) {}

  // Clears the screen, sets colour 15 and writes back driver 9, mode 2 (VGA 640x480x16). With
  // kCannotOpen it changes nothing and reports nothing.
  void InitGraph(int16_t& driver, int16_t& mode, std::string_view path) override;
  // Each of these throws GraphicsError unless the screen is open.
  void SetColor(int colour) override;
  void Line(int64_t x1, int64_t y1, int64_t x2, int64_t y2) override;
  void PutPixel(int64_t x, int64_t y, int colour) override;
  void OutTextXY(int64_t x, int64_t y, std::string_view text) override;
  // Returns at once; only counted.
  void WaitKey() override;
  // Leaves the screen's pixels as they were, so they can be inspected after the stage.
  void CloseGraph() override;

  const Screen& screen() const { return screen_; }
  bool opened() const { return opened_; }
  int colour() const { return colour_; }
  int init_calls() const { return init_calls_; }
  int close_calls() const { return close_calls_; }
  int key_waits() const { return key_waits_; }

 protected:
  // Throws GraphicsError when no screen is open.
  void RequireOpen() const;

 private:
  Opening opening_;
  Screen screen_;
  bool opened_ = false;
  int colour_ = 15;
  int init_calls_ = 0;
  int close_calls_ = 0;
  int key_waits_ = 0;
};

}  // namespace conic
