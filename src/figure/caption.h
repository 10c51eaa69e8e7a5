// The caption under the plot laid out to the picture's width: on one line where it fits (shrunk a
// little if need be), else on two lines (or three) broken at its blanks with a sign kept with the
// term after it, shrunk further, down to a floor, rather than run off the picture. A word wider
// than a whole line at the floor is split between characters. Widths are estimated as in labels.h,
// for digits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace conic::figure {

struct CaptionLayout {
  double font = 0;  // the size in pixels every line is set in
  std::vector<std::string> lines;
};

// `font` is the caption's own size, `min_font` the smallest it may be set in.
CaptionLayout LayOutCaption(std::string_view text, double width, double font, double min_font);

// The estimated width of `text` at `font` pixels: 0.65 em a character, the width of DejaVu Sans's
// digits and a little more than its average letter.
double CaptionWidth(std::string_view text, double font);

}  // namespace conic::figure
