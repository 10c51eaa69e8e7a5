#include "screen/screen.h"

#include <algorithm>

#include "screen/font8x8.h"

namespace conic {
namespace {

using Wide = __int128;
using UWide = unsigned __int128;

Wide Clamp(Wide v, Wide lo, Wide hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

Screen::Screen() : pixels_(static_cast<size_t>(kRowBytes) * kHeight, 0) {}

void Screen::Clear() { std::fill(pixels_.begin(), pixels_.end(), 0); }

std::vector<uint8_t> Screen::Unpacked() const {
  std::vector<uint8_t> out;
  out.reserve(static_cast<size_t>(kWidth) * kHeight);
  for (const uint8_t pair : pixels_) {
    out.push_back(pair >> 4);
    out.push_back(pair & 0x0F);
  }
  return out;
}

// The line is walked along its major axis, from the end with the smaller major coordinate, so
// both orders of the ends give the same pixels. At step i the minor coordinate is the start's
// plus i * minor / major rounded to nearest, an exact half rounding towards the start (as the
// incremental rule "step when the error exceeds half" does). Only the steps whose major
// coordinate lies on the screen are walked; the rounding state at the first of them is computed
// directly, in 128-bit arithmetic, because the ends may lie anywhere in the 64-bit range.
void Screen::Line(int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint8_t colour) {
  const bool steep =
      (x2 > x1 ? Wide{x2} - x1 : Wide{x1} - x2) < (y2 > y1 ? Wide{y2} - y1 : Wide{y1} - y2);
  // Major coordinate u, minor v.
  Wide u1 = steep ? y1 : x1, v1 = steep ? x1 : y1;
  Wide u2 = steep ? y2 : x2, v2 = steep ? x2 : y2;
  if (u2 < u1) {
    std::swap(u1, u2);
    std::swap(v1, v2);
  }
  const UWide major = static_cast<UWide>(u2 - u1);
  const bool down = v2 < v1;
  const UWide minor = static_cast<UWide>(down ? v1 - v2 : v2 - v1);  // minor <= major

  const Wide u_limit = steep ? kHeight - 1 : kWidth - 1;
  const Wide v_limit = steep ? kWidth - 1 : kHeight - 1;
  const Wide first = Clamp(0, u1, u2), last = Clamp(u_limit, u1, u2);
  if (first > last || u1 > u_limit || u2 < 0) return;

  // Offset along the minor axis at step i = first - u1: quotient q and remainder r of
  // i * minor / major. Both factors are below 2^65, so the product fits in 128 bits when the ends
  // are 64-bit values.
  const UWide i = static_cast<UWide>(first - u1);
  UWide q = 0, r = 0;
  if (major != 0) {
    const UWide product = i * minor;
    q = product / major;
    r = product % major;
  }
  for (Wide u = first; u <= last; ++u) {
    const UWide offset = q + (2 * r > major ? 1 : 0);
    const Wide v = down ? v1 - static_cast<Wide>(offset) : v1 + static_cast<Wide>(offset);
    if (v >= 0 && v <= v_limit) {
      if (steep) {
        PutPixel(static_cast<int64_t>(v), static_cast<int64_t>(u), colour);
      } else {
        PutPixel(static_cast<int64_t>(u), static_cast<int64_t>(v), colour);
      }
    }
    r += minor;
    if (r >= major && major != 0) {
      r -= major;
      ++q;
    }
  }
}

void Screen::OutTextXY(int64_t x, int64_t y, std::string_view text, uint8_t colour) {
  if (y <= -kGlyphSize || y >= kHeight) return;
  Wide left = x;
  for (unsigned char c : text) {
    if (left >= kWidth) break;
    if (left > -kGlyphSize) {
      for (int row = 0; row < kGlyphSize; ++row) {
        const uint8_t bits = GlyphRow(c, row);
        for (int col = 0; col < kGlyphSize; ++col) {
          if (bits & (0x80 >> col)) {
            PutPixel(static_cast<int64_t>(left + col), y + row, colour);
          }
        }
      }
    }
    left += kGlyphSize;
  }
}

}  // namespace conic
