// Text output for the figure: numbers in fixed decimals, XML escaping and a small element writer.
// Numbers are formatted from an integer so that the same double gives the same characters on every
// platform and C library (printf's rounding of the last digit is not guaranteed to agree).
#pragma once

#include <string>
#include <string_view>

namespace conic::figure {

// v rounded to `decimals` places (0..18), trailing zeros and a lone point dropped, never "-0".
// Values beyond what an int64 can carry after scaling are clamped; callers keep them far smaller.
std::string FormatFixed(double v, int decimals);

// The text with &, <, > and " written as entities.
std::string EscapeXml(std::string_view text);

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
