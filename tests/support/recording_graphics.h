// A Graphics decorator for tests: passes every call on to the screen it wraps and keeps a log of
// the calls, each drawing call with the colour it drew in, so a test can assert positions, texts,
// counts and drawing order as well as pixels.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "seams/graphics.h"

namespace conic::testing {

struct GraphicsCall {
  enum class Kind { kInitGraph, kSetColor, kLine, kPutPixel, kOutTextXY, kWaitKey, kCloseGraph };
  Kind kind;
  int colour = 0;  // the colour drawn in (PutPixel: its own), or the one set
  int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Line ends; PutPixel and OutTextXY use x1, y1
  std::string text;

  bool operator==(const GraphicsCall&) const = default;
};

// "Line(4: 0,240 640,240)", "Text(15: 335,245 \"-1.00\")": for gtest's failure messages.
void PrintTo(const GraphicsCall& call, std::ostream* out);

// Compact constructors for expectations.
GraphicsCall LineCall(int colour, int64_t x1, int64_t y1, int64_t x2, int64_t y2);
GraphicsCall PixelCall(int colour, int64_t x, int64_t y);
GraphicsCall TextCall(int colour, int64_t x, int64_t y, std::string text);

class RecordingGraphics : public Graphics {
 public:
  explicit RecordingGraphics(Graphics& inner) : inner_(inner) {}

  void InitGraph(int16_t& driver, int16_t& mode, std::string_view path) override;
  void SetColor(int colour) override;
  void Line(int64_t x1, int64_t y1, int64_t x2, int64_t y2) override;
  void PutPixel(int64_t x, int64_t y, int colour) override;
  void OutTextXY(int64_t x, int64_t y, std::string_view text) override;
  void WaitKey() override;
  void CloseGraph() override;

  const std::vector<GraphicsCall>& calls() const { return calls_; }
  // The calls of one kind, in order; with a colour, only those drawn in it.
  std::vector<GraphicsCall> Of(GraphicsCall::Kind kind) const;
  std::vector<GraphicsCall> Of(GraphicsCall::Kind kind, int colour) const;
  std::vector<GraphicsCall> Lines(int colour) const {
    return Of(GraphicsCall::Kind::kLine, colour);
  }
  std::vector<GraphicsCall> Texts() const { return Of(GraphicsCall::Kind::kOutTextXY); }

 private:
  Graphics& inner_;
  int colour_ = 15;
  std::vector<GraphicsCall> calls_;
};

}  // namespace conic::testing
