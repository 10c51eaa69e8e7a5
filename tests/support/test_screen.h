// TestScreen: the in-memory screen of the tests (and the dialogue fuzzer), a ScreenGraphics on the
// null display, counting the calls that frame the graph stage (opens, key waits, closes), so a
// test can check the frame as well as the pixels. Header-only, so the fuzzer can share it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/null/null_display.h"
#include "plot/screen_graphics.h"
#include "screen/screen.h"
#include "seams/graphics.h"

namespace conic::testing {

class TestScreen : public Graphics {
 public:
  using Opening = NullDisplay::Opening;

  // kCannotOpen: a machine without a display; every drawing operation throws GraphicsError.
  explicit TestScreen(Opening opening = Opening::kOpens) : display_(opening) {}
  TestScreen(const TestScreen&) = delete;
  TestScreen& operator=(const TestScreen&) = delete;

  void InitGraph(int16_t& driver, int16_t& mode, std::string_view path) override {
    ++init_calls_;
    graphics_.InitGraph(driver, mode, path);
  }
  void SetColor(int colour) override { graphics_.SetColor(colour); }
  void Line(int64_t x1, int64_t y1, int64_t x2, int64_t y2) override {
    graphics_.Line(x1, y1, x2, y2);
  }
  void PutPixel(int64_t x, int64_t y, int colour) override { graphics_.PutPixel(x, y, colour); }
  void OutTextXY(int64_t x, int64_t y, std::string_view text) override {
    graphics_.OutTextXY(x, y, text);
  }
  // Counted; returns at once.
  void WaitKey() override {
    ++key_waits_;
    graphics_.WaitKey();
  }
  void CloseGraph() override {
    ++close_calls_;
    graphics_.CloseGraph();
  }

  const Screen& screen() const { return graphics_.screen(); }
  bool opened() const { return graphics_.opened(); }
  int colour() const { return graphics_.colour(); }
  int init_calls() const { return init_calls_; }
  int close_calls() const { return close_calls_; }
  int key_waits() const { return key_waits_; }

 private:
  NullDisplay display_;
  ScreenGraphics graphics_{display_};
  int init_calls_ = 0;
  int close_calls_ = 0;
  int key_waits_ = 0;
};

}  // namespace conic::testing
