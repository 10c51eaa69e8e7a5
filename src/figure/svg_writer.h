// Text output for the figure: numbers in fixed decimals and a small element writer.
// Numbers are formatted from an integer so that the same double gives the same characters on every
// platform and C library (printf's rounding of the last digit is not guaranteed to agree).
#pragma once

#include <string>
#include <string_view>

namespace conic::figure {

// v rounded to `decimals` places (0..18), trailing zeros and a lone point dropped, never "-0".
// A value too large for all the places keeps those its double carries (v * 10^decimals stays
// below 2^53), and one of 2^53 or more is written whole, every digit of the double.
std::string FormatFixed(double v, int decimals);

// v to `digits` significant digits (1..15) as FormatFixed writes it, or as an integer and a power
// of ten ("24e-21") when it is smaller than 10^-18 times those digits allow; SVG reads both forms.
std::string FormatSignificant(double v, int digits);

// Appends elements to one string. Attributes are given preformatted; values are escaped.
class SvgWriter {
 public:
  void Open(std::string_view tag, std::string_view attributes = {});
  void Close(std::string_view tag);
  void Empty(std::string_view tag, std::string_view attributes);
  void Text(std::string_view tag, std::string_view attributes, std::string_view content);
  void Raw(std::string_view text) { out_ += text; }
  const std::string& str() const { return out_; }

 private:
  std::string out_;
};

// ` name="value"` with the value escaped.
std::string Attr(std::string_view name, std::string_view value);

}  // namespace conic::figure
