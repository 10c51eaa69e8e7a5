// The 8x8 font of the graphics screen: the printable ASCII characters 32 to 126, drawn for this
// program. Letters sit in rows 0 to 6 with row 7 for descenders, and leave the right column free
// so that text written at 8-pixel steps keeps a gap between characters.
#pragma once

#include <cstdint>

namespace conic {

inline constexpr int kGlyphSize = 8;

// Row `row` (0 at the top, 0 to 7) of the glyph of byte c: bit 7 is the leftmost column. Bytes
// outside 32..126 are blank.
uint8_t GlyphRow(unsigned char c, int row);

}  // namespace conic
