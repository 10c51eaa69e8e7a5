#include "figure/svg_writer.h"

#include <cmath>
#include <cstdint>
#include <iterator>

namespace conic::figure {

std::string FormatFixed(double v, int decimals) {
  // Powers of ten up to 1e22 are exact doubles.
  static constexpr double kScale[] = {1,    10,   100,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                      1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
  constexpr int kMaxDecimals = static_cast<int>(std::size(kScale)) - 1;
  if (decimals < 0) decimals = 0;
  if (decimals > kMaxDecimals) decimals = kMaxDecimals;
  if (!std::isfinite(v)) v = 0;
  // std::round is exact (no rounding error of its own), so it agrees everywhere.
  double scaled = std::round(v * kScale[decimals]);
  constexpr double kLimit = 9.0e18;
  if (scaled > kLimit) scaled = kLimit;
  if (scaled < -kLimit) scaled = -kLimit;
  std::int64_t n = static_cast<std::int64_t>(scaled);
  const bool negative = n < 0;
  std::uint64_t m = negative ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
  std::string digits = std::to_string(m);
  if (decimals > 0) {
    if (digits.size() <= static_cast<std::size_t>(decimals)) {
      digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
  }
  if (negative && m != 0) digits.insert(0, 1, '-');
  return digits;
}

std::string EscapeXml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Attr(std::string_view name, std::string_view value) {
  std::string out = " ";
  out += name;
  out += "=\"";
  out += EscapeXml(value);
  out += '"';
  return out;
}

void SvgWriter::Open(std::string_view tag, std::string_view attributes) {
  out_ += '<';
  out_ += tag;
  out_ += attributes;
  out_ += ">\n";
}

void SvgWriter::Close(std::string_view tag) {
  out_ += "</";
  out_ += tag;
  out_ += ">\n";
}

void SvgWriter::Empty(std::string_view tag, std::string_view attributes) {
  out_ += '<';
  out_ += tag;
  out_ += attributes;
  out_ += "/>\n";
}

void SvgWriter::Text(std::string_view tag, std::string_view attributes, std::string_view content) {
  out_ += '<';
  out_ += tag;
  out_ += attributes;
  out_ += '>';
  out_ += EscapeXml(content);
  out_ += "</";
  out_ += tag;
  out_ += ">\n";
}

}  // namespace conic::figure
