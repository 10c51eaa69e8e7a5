// The 640x480 16-colour screen and the drawing operations on it: a plain value holding one colour
// number (0 to 15) per pixel, two to a byte. Clips everything it is given, whatever its
// coordinates.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace conic {

struct Rgb {
  uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

// The standard 16-colour palette, indexed by colour number.
inline constexpr std::array<Rgb, 16> kPalette = {{
    {0x00, 0x00, 0x00},  // 0 black
    {0x00, 0x00, 0xAA},  // 1 blue
    {0x00, 0xAA, 0x00},  // 2 green
    {0x00, 0xAA, 0xAA},  // 3 cyan
    {0xAA, 0x00, 0x00},  // 4 red
    {0xAA, 0x00, 0xAA},  // 5 magenta
    {0xAA, 0x55, 0x00},  // 6 brown
    {0xAA, 0xAA, 0xAA},  // 7 light grey
    {0x55, 0x55, 0x55},  // 8 dark grey
    {0x55, 0x55, 0xFF},  // 9 light blue
    {0x55, 0xFF, 0x55},  // 10 light green
    {0x55, 0xFF, 0xFF},  // 11 light cyan
    {0xFF, 0x55, 0x55},  // 12 light red
    {0xFF, 0x55, 0xFF},  // 13 light magenta
    {0xFF, 0xFF, 0x55},  // 14 yellow
    {0xFF, 0xFF, 0xFF},  // 15 white
}};

class Screen {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  // Bytes of one packed row.
  static constexpr int kRowBytes = kWidth / 2;

  Screen();

  // Every pixel black (colour 0).
  void Clear();
  // One pixel; nothing when (x, y) is off the screen. Only the low four bits of colour count.
  void PutPixel(int64_t x, int64_t y, uint8_t colour) {
    if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return;
    uint8_t& pair = pixels_[static_cast<size_t>(y) * kRowBytes + static_cast<size_t>(x) / 2];
    const bool right = (x & 1) != 0;  // the low four bits
    const unsigned put = right ? colour & 0x0Fu : (colour & 0x0Fu) << 4;
    pair = static_cast<uint8_t>((pair & (right ? 0xF0u : 0x0Fu)) | put);
  }
  // Both end points and the Bresenham pixels between them, the same set whichever end comes
  // first. The visible pixels are exactly those of the unclipped line, however far off its ends.
  void Line(int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint8_t colour);
  // The text in the 8x8 font, left to right from the top-left corner (x, y), clipped per pixel.
  // Bytes outside printable ASCII take a blank cell.
  void OutTextXY(int64_t x, int64_t y, std::string_view text, uint8_t colour);

  // The colour number at an on-screen pixel.
  uint8_t At(int x, int y) const {
    const uint8_t pair = pixels_[static_cast<size_t>(y) * kRowBytes + static_cast<size_t>(x) / 2];
    return (x & 1) != 0 ? pair & 0x0F : pair >> 4;
  }
  // Row y packed as a 4-bit palette image packs it: kRowBytes bytes, the left pixel of each pair
  // in the high four bits. A PNG encodes these rows as they are.
  const uint8_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * kRowBytes; }
  // Row-major colour numbers, one byte per pixel, kWidth * kHeight of them.
  std::vector<uint8_t> Unpacked() const;

  bool operator==(const Screen&) const = default;

 private:
  // Packed rows (see Row): half the memory of a byte per pixel, which a run writes all of, and
  // the PNG's own layout.
  std::vector<uint8_t> pixels_;
};

}  // namespace conic
