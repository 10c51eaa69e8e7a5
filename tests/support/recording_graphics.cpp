#include "support/recording_graphics.h"

namespace conic::testing {
namespace {

GraphicsCall Bare(GraphicsCall::Kind kind, int colour = 0) {
  return {kind, colour, 0, 0, 0, 0, {}};
}

}  // namespace

void PrintTo(const GraphicsCall& call, std::ostream* out) {
  static constexpr const char* kNames[] = {"InitGraph", "SetColor", "Line",      "PutPixel",
                                           "OutTextXY", "WaitKey",  "CloseGraph"};
  *out << kNames[static_cast<int>(call.kind)] << "(" << call.colour << ": " << call.x1 << ","
       << call.y1;
  if (call.kind == GraphicsCall::Kind::kLine) *out << " " << call.x2 << "," << call.y2;
  if (call.kind == GraphicsCall::Kind::kOutTextXY) *out << " \"" << call.text << "\"";
  *out << ")";
}

GraphicsCall LineCall(int colour, int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  return {GraphicsCall::Kind::kLine, colour, x1, y1, x2, y2, {}};
}

GraphicsCall PixelCall(int colour, int64_t x, int64_t y) {
  return {GraphicsCall::Kind::kPutPixel, colour, x, y, 0, 0, {}};
}

GraphicsCall TextCall(int colour, int64_t x, int64_t y, std::string text) {
  return {GraphicsCall::Kind::kOutTextXY, colour, x, y, 0, 0, std::move(text)};
}

void RecordingGraphics::InitGraph(int16_t& driver, int16_t& mode, std::string_view path) {
  inner_.InitGraph(driver, mode, path);
  colour_ = 15;
  calls_.push_back(Bare(GraphicsCall::Kind::kInitGraph, colour_));
}

void RecordingGraphics::SetColor(int colour) {
  inner_.SetColor(colour);
  colour_ = colour;
  calls_.push_back(Bare(GraphicsCall::Kind::kSetColor, colour));
}

void RecordingGraphics::Line(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  inner_.Line(x1, y1, x2, y2);
  calls_.push_back(LineCall(colour_, x1, y1, x2, y2));
}

void RecordingGraphics::PutPixel(int64_t x, int64_t y, int colour) {
  inner_.PutPixel(x, y, colour);
  calls_.push_back(PixelCall(colour, x, y));
}

void RecordingGraphics::OutTextXY(int64_t x, int64_t y, std::string_view text) {
  inner_.OutTextXY(x, y, text);
  calls_.push_back(TextCall(colour_, x, y, std::string(text)));
}

void RecordingGraphics::WaitKey() {
  inner_.WaitKey();
  calls_.push_back(Bare(GraphicsCall::Kind::kWaitKey));
}

void RecordingGraphics::CloseGraph() {
  inner_.CloseGraph();
  calls_.push_back(Bare(GraphicsCall::Kind::kCloseGraph));
}

std::vector<GraphicsCall> RecordingGraphics::Of(GraphicsCall::Kind kind) const {
  std::vector<GraphicsCall> found;
  for (const GraphicsCall& call : calls_) {
    if (call.kind == kind) found.push_back(call);
  }
  return found;
}

std::vector<GraphicsCall> RecordingGraphics::Of(GraphicsCall::Kind kind, int colour) const {
  std::vector<GraphicsCall> found;
  for (const GraphicsCall& call : calls_) {
    if (call.kind == kind && call.colour == colour) found.push_back(call);
  }
  return found;
}

}  // namespace conic::testing
