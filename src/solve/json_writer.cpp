#include "solve/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "lang/lang.h"

namespace conic::solve {

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      // Copy a run of non-ASCII bytes through the same UTF-8 check as quoted input.
      std::size_t j = i;
      while (j < text.size() && static_cast<unsigned char>(text[j]) >= 0x80) ++j;
      out += lang::QuoteInput(text.substr(i, j - i), std::string_view::npos);
      i = j;
      continue;
    }
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
          out += buffer;
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  out += '"';
}

std::string JsonString(std::string_view text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

void AppendJsonNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  if (value == 0) value = 0;  // no "-0"
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

std::string ApproximateDecimal(double value, int digits) {
  if (!std::isfinite(value)) return "?";
  if (value == 0) return "0";
  char buffer[64];
  const double magnitude = std::fabs(value);
  const bool scientific = magnitude < 1e-6 || magnitude >= 1e15;
  if (scientific) {
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
  } else {
    // Significant digits, but at least as many decimals as the leading zeros of 0.00012 need.
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, digits - 1 - exponent), value);
  }
  std::string s = buffer;
  const std::size_t e = s.find('e');
  std::string mantissa = s.substr(0, e);
  const std::string tail = e == std::string::npos ? "" : s.substr(e);
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  if (mantissa == "-0") mantissa = "0";
  return mantissa + tail;
}

}  // namespace conic::solve
