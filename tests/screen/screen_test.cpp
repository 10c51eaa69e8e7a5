// The drawing primitives of the screen, checked against their rules: which pixels a line lights,
// how far-off ends are clipped, how text is placed and clipped.
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "screen/font8x8.h"

namespace conic {
namespace {

using Pixel = std::pair<int64_t, int64_t>;
using PixelSet = std::set<Pixel>;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// Every non-black pixel of the screen.
PixelSet Lit(const Screen& screen) {
  PixelSet lit;
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      if (screen.At(x, y) != 0) lit.insert({x, y});
    }
  }
  return lit;
}

PixelSet DrawnLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  Screen screen;
  screen.Line(x1, y1, x2, y2, 15);
  return Lit(screen);
}

// The line by its definition, unclipped: for every step along the longer axis, the pixel whose
// minor coordinate is nearest to the ideal line, an exact half going to the side of the end with
// the smaller major coordinate. Found by search, for ends within a few thousand pixels.
PixelSet ReferenceLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  const bool steep = std::llabs(y2 - y1) > std::llabs(x2 - x1);
  int64_t u1 = steep ? y1 : x1, v1 = steep ? x1 : y1;
  int64_t u2 = steep ? y2 : x2, v2 = steep ? x2 : y2;
  if (u2 < u1) {
    std::swap(u1, u2);
    std::swap(v1, v2);
  }
  PixelSet pixels;
  const int64_t du = u2 - u1, dv = v2 - v1;
  for (int64_t u = u1; u <= u2; ++u) {
    int64_t best = v1;
    if (du != 0) {
      // |(v - v1) * du - (u - u1) * dv| is du times the distance to the ideal line.
      int64_t best_error = std::numeric_limits<int64_t>::max();
      for (int64_t v = std::min(v1, v2); v <= std::max(v1, v2); ++v) {
        const int64_t error = std::llabs((v - v1) * du - (u - u1) * dv);
        const bool nearer_start = std::llabs(v - v1) < std::llabs(best - v1);
        if (error < best_error || (error == best_error && nearer_start)) {
          best = v;
          best_error = error;
        }
      }
    }
    pixels.insert(steep ? Pixel{best, u} : Pixel{u, best});
  }
  return pixels;
}

PixelSet OnScreen(const PixelSet& pixels) {
  PixelSet visible;
  for (const Pixel& p : pixels) {
    if (p.first >= 0 && p.first < Screen::kWidth && p.second >= 0 && p.second < Screen::kHeight) {
      visible.insert(p);
    }
  }
  return visible;
}

struct LineCase {
  int64_t x1, y1, x2, y2;
  PixelSet expected;
};

TEST(ScreenLine, LightsTheStatedPixelsInEitherDirection) {
  const std::vector<LineCase> cases = {
      {5, 5, 5, 5, {{5, 5}}},                                  // a single point
      {2, 3, 6, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},  // horizontal
      {7, 1, 7, 4, {{7, 1}, {7, 2}, {7, 3}, {7, 4}}},          // vertical
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},          // diagonal
      {10, 0, 7, 3, {{10, 0}, {9, 1}, {8, 2}, {7, 3}}},        // the other diagonal
      {0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},  // shallow, halves at x = 1, 3
      {0,
       0,
       5,
       1,
       {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 1}}},  // shallow, step in the middle
      {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},      // steep
      {20,
       10,
       18,
       4,
       {{20, 10}, {20, 9}, {19, 8}, {19, 7}, {19, 6}, {18, 5}, {18, 4}}},      // steep back
      {0, 5, 6, 2, {{0, 5}, {1, 5}, {2, 4}, {3, 4}, {4, 3}, {5, 3}, {6, 2}}},  // shallow, rising
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ")");
    EXPECT_EQ(DrawnLine(c.x1, c.y1, c.x2, c.y2), c.expected);
    EXPECT_EQ(DrawnLine(c.x2, c.y2, c.x1, c.y1), c.expected);
    EXPECT_EQ(ReferenceLine(c.x1, c.y1, c.x2, c.y2), c.expected);
  }
}

TEST(ScreenLine, DrawsInTheGivenColourOverWhatWasThere) {
  Screen screen;
  screen.Line(0, 0, 9, 0, 4);
  screen.Line(5, 0, 5, 3, 15);
  EXPECT_EQ(screen.At(4, 0), 4);
  EXPECT_EQ(screen.At(5, 0), 15);
  EXPECT_EQ(screen.At(6, 0), 4);
  screen.Line(0, 1, 0, 1, 0x35);  // only the low four bits are a colour
  EXPECT_EQ(screen.At(0, 1), 5);
}

TEST(ScreenLine, PartlyOffScreenShowsTheVisiblePixelsOfTheWholeLine) {
  const std::vector<std::vector<int64_t>> lines = {
      {-100, -50, 700, 500}, {700, 500, -100, -50}, {320, -1000, 321, 2000},    {-5, 479, 645, 470},
      {-300, 240, 960, 241}, {639, -7, 0, 487},     {-2000, 3000, 2500, -1700}, {-1, -1, 640, 480},
      {600, 100, 700, 101},  {100, 470, 103, 900},  {-50, 100, -10, 300},       {0, 480, 639, 480},
  };
  for (const auto& l : lines) {
    SCOPED_TRACE(testing::Message()
                 << "(" << l[0] << "," << l[1] << ")-(" << l[2] << "," << l[3] << ")");
    EXPECT_EQ(DrawnLine(l[0], l[1], l[2], l[3]), OnScreen(ReferenceLine(l[0], l[1], l[2], l[3])));
  }
}

// Extending a line by whole multiples of its own step keeps the ideal line, and the rounding at
// every column is the same, so far-off ends must show exactly the pixels of the short line.
TEST(ScreenLine, FarOffEndsShowTheSamePixelsAsTheShortLine) {
  struct Short {
    int64_t x1, y1, x2, y2;
  };
  const std::vector<Short> lines = {
      {-10, 5, 650, 300}, {-3, 480, 643, -1}, {300, -2, 330, 482}, {-1, 0, 641, 1}, {-5, 2, 5, 1}};
  const std::vector<int64_t> factors = {100, 40000, 1000000000, int64_t{1} << 40};
  for (const Short& s : lines) {
    const int64_t dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const PixelSet expected = DrawnLine(s.x1, s.y1, s.x2, s.y2);
    EXPECT_EQ(expected, OnScreen(ReferenceLine(s.x1, s.y1, s.x2, s.y2)));
    for (int64_t k : factors) {
      SCOPED_TRACE(testing::Message() << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2
                                      << ") extended by " << k);
      const int64_t fx1 = s.x1 - k * dx, fy1 = s.y1 - k * dy;
      const int64_t fx2 = s.x2 + k * dx, fy2 = s.y2 + k * dy;
      PixelSet far = DrawnLine(fx1, fy1, fx2, fy2);
      // Only the part of the short line's columns is comparable; the extension may add pixels
      // beyond them, which the short line cannot have.
      PixelSet within;
      for (const Pixel& p : far) {
        const int64_t major = std::llabs(dx) >= std::llabs(dy) ? p.first : p.second;
        const int64_t lo =
            std::llabs(dx) >= std::llabs(dy) ? std::min(s.x1, s.x2) : std::min(s.y1, s.y2);
        const int64_t hi =
            std::llabs(dx) >= std::llabs(dy) ? std::max(s.x1, s.x2) : std::max(s.y1, s.y2);
        if (major >= lo && major <= hi) within.insert(p);
      }
      EXPECT_EQ(within, expected);
    }
  }
}

TEST(ScreenLine, EndsAtTheLimitsOfTheWideRangeNeitherWrapNorFail) {
  PixelSet diagonal;
  for (int64_t i = 0; i < Screen::kHeight; ++i) diagonal.insert({i, i});
  EXPECT_EQ(DrawnLine(kMin, kMin, kMax, kMax), diagonal);
  EXPECT_EQ(DrawnLine(kMax, kMax, kMin, kMin), diagonal);

  PixelSet top_row;
  for (int64_t x = 0; x < Screen::kWidth; ++x) top_row.insert({x, 0});
  EXPECT_EQ(DrawnLine(kMin, 0, kMax, 0), top_row);

  // Lines that pass the screen by draw nothing, wherever their ends are.
  EXPECT_TRUE(DrawnLine(kMin, -1, kMax, -1).empty());
  EXPECT_TRUE(DrawnLine(kMin, kMax, kMax, kMin).empty());  // y = -1 - x misses the corner
  EXPECT_TRUE(DrawnLine(70000, -70000, 70000, 70000).empty());
  EXPECT_TRUE(DrawnLine(-40000, 500, 40000, 481).empty());
  EXPECT_TRUE(DrawnLine(kMax, kMax, kMax, kMax).empty());
}

TEST(ScreenPutPixel, OffScreenDrawsNothing) {
  Screen screen;
  for (const Pixel& p : std::vector<Pixel>{{-1, 0}, {0, -1}, {640, 0}, {0, 480}, {kMin, kMax}}) {
    screen.PutPixel(p.first, p.second, 15);
  }
  EXPECT_TRUE(Lit(screen).empty());
  screen.PutPixel(639, 479, 12);
  screen.PutPixel(0, 0, 0x1F);
  EXPECT_EQ(Lit(screen), (PixelSet{{0, 0}, {639, 479}}));
  EXPECT_EQ(screen.At(639, 479), 12);
  EXPECT_EQ(screen.At(0, 0), 15);
}

TEST(ScreenText, WritesAGlyphPixelForPixelAtItsTopLeftCorner) {
  const char* const kN[8] = {
      ".#...#..", ".##..#..", ".##..#..", ".#.#.#..",
      ".#..##..", ".#..##..", ".#...#..", "........",
  };
  Screen screen;
  screen.OutTextXY(100, 50, "N", 5);
  PixelSet expected;
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 8; ++col) {
      if (kN[row][col] == '#') expected.insert({100 + col, 50 + row});
    }
  }
  EXPECT_EQ(Lit(screen), expected);
  for (const Pixel& p : expected) EXPECT_EQ(screen.At(p.first, p.second), 5);
}

TEST(ScreenText, AdvancesEightPixelsACharacter) {
  Screen one_call, per_character;
  one_call.OutTextXY(30, 40, "x = -1.00", 15);
  const std::string_view text = "x = -1.00";
  for (size_t i = 0; i < text.size(); ++i) {
    per_character.OutTextXY(30 + 8 * static_cast<int64_t>(i), 40, text.substr(i, 1), 15);
  }
  EXPECT_EQ(one_call, per_character);
  EXPECT_FALSE(Lit(one_call).empty());
}

TEST(ScreenText, IsClippedPixelByPixelAtEveryEdge) {
  // The same text drawn well inside the screen, shifted: every on-screen pixel must match.
  Screen inside;
  inside.OutTextXY(100, 100, "Wg~", 15);
  const std::vector<Pixel> corners = {{-3, -2}, {-20, 200}, {630, 475}, {200, -7}, {635, 300}};
  for (const Pixel& at : corners) {
    SCOPED_TRACE(testing::Message() << "text at (" << at.first << "," << at.second << ")");
    Screen clipped;
    clipped.OutTextXY(at.first, at.second, "Wg~", 15);
    PixelSet expected;
    for (const Pixel& p : Lit(inside)) {
      expected.insert({p.first - 100 + at.first, p.second - 100 + at.second});
    }
    EXPECT_EQ(Lit(clipped), OnScreen(expected));
  }
  Screen far;
  far.OutTextXY(kMax, 0, "far", 15);
  far.OutTextXY(kMin, 0, "far", 15);
  far.OutTextXY(0, kMin, "far", 15);
  far.OutTextXY(0, kMax, "far", 15);
  far.OutTextXY(-8, 0, "A", 15);
  far.OutTextXY(0, 480, "A", 15);
  EXPECT_TRUE(Lit(far).empty());
}

TEST(Font, EveryPrintableCharacterHasItsOwnVisibleGlyph) {
  std::set<std::vector<uint8_t>> seen;
  for (int c = 33; c <= 126; ++c) {
    std::vector<uint8_t> rows;
    for (int row = 0; row < kGlyphSize; ++row) rows.push_back(GlyphRow(c, row));
    EXPECT_NE(rows, std::vector<uint8_t>(8, 0)) << "blank glyph for '" << char(c) << "'";
    EXPECT_TRUE(seen.insert(rows).second) << "'" << char(c) << "' looks like another character";
  }
  for (int row = 0; row < kGlyphSize; ++row) {
    EXPECT_EQ(GlyphRow(' ', row), 0);
    EXPECT_EQ(GlyphRow(0x7F, row), 0);
    EXPECT_EQ(GlyphRow(0xD0, row), 0);  // a UTF-8 lead byte is not a character of the font
  }
}

}  // namespace
}  // namespace conic
