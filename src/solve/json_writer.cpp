#include "solve/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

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

namespace {

// Reads `digits` (d.ddd) times ten to `exponent` back as a double.
double ReadDecimal(const std::string& digits, int exponent) {
  std::string text = digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent);
  return std::strtod(text.c_str(), nullptr);
}

// The decimal one unit of its last digit above (step +1) or below (-1), same digit count.
void StepDecimal(std::string& digits, int& exponent, int step) {
  int i = static_cast<int>(digits.size()) - 1;
  for (; i >= 0; --i) {
    if (step > 0 && digits[i] < '9') {
      ++digits[i];
      break;
    }
    if (step < 0 && digits[i] > '0') {
      --digits[i];
      break;
    }
    digits[i] = step > 0 ? '0' : '9';
  }
  if (step > 0 && i < 0) {  // 999 + 1 = 1000: one more place before the point
    digits = "1" + digits.substr(0, digits.size() - 1);
    ++exponent;
  } else if (step < 0 && digits[0] == '0') {  // 100 - 1 = 099: one place fewer
    digits = digits.substr(1) + "9";
    --exponent;
  }
}

}  // namespace

std::string ShortestDecimal(double value) {
  // The fewest significant digits that read back as the value. printf rounds correctly, so its
  // digits are the nearest of their count; where they fall just outside the values that read
  // back (beside a power of two the interval is lopsided), the neighbour on the other side of
  // the value may still fall inside.
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  char buffer[40];
  std::string digits;
  int exponent = 0;
  for (int count = 1; count <= 17; ++count) {
    std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, magnitude);
    const std::string printed = buffer;
    const std::size_t e = printed.find('e');
    digits.clear();
    for (std::size_t i = 0; i < e; ++i)
      if (printed[i] != '.') digits += printed[i];
    exponent = std::atoi(printed.c_str() + e + 1);
    if (ReadDecimal(digits, exponent) == magnitude) break;
    bool found = false;
    for (int step : {1, -1}) {
      std::string d = digits;
      int x = exponent;
      StepDecimal(d, x, step);
      if (ReadDecimal(d, x) == magnitude) {
        digits = d;
        exponent = x;
        found = true;
        break;
      }
    }
    if (found) break;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int n = static_cast<int>(digits.size());

  std::string scientific = digits.substr(0, 1);
  if (n > 1) scientific += "." + digits.substr(1);
  const int places = exponent < 0 ? -exponent : exponent;
  scientific +=
      std::string(exponent < 0 ? "e-" : "e+") + (places < 10 ? "0" : "") + std::to_string(places);
  std::string fixed;
  if (exponent >= 0) {
    if (n <= exponent + 1) {
      // Of the integers of this length that read back, to_chars writes the value itself (the
      // value is an integer: a fraction would have needed digits of its own).
      std::snprintf(buffer, sizeof buffer, "%.0f", magnitude);
      fixed = buffer;
    } else {
      fixed = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
  } else {
    fixed = "0." + std::string(-exponent - 1, '0') + digits;
  }
  return (negative ? "-" : "") + (fixed.size() <= scientific.size() ? fixed : scientific);
}

void AppendJsonNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  if (value == 0) value = 0;  // no "-0"
#if defined(__EMSCRIPTEN__)
  // The C++ library of the web build has no floating-point to_chars.
  out += ShortestDecimal(value);
#else
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
#endif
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
