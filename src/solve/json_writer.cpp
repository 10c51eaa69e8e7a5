#include "solve/json_writer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

// The digits and decimal exponent of `value` rounded to `digits` significant digits, from
// printf's %e, which glibc and the web build's musl both round correctly.
struct Scientific {
  bool negative;
  std::string digits;  // no point, no leading zero
  int exponent;        // value = d.ddd × 10^exponent
};

Scientific ToScientific(double value, int digits) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
  Scientific out{buffer[0] == '-', "", 0};
  const char* p = buffer + (out.negative ? 1 : 0);
  for (; *p != 'e'; ++p)
    if (*p != '.') out.digits += *p;
  out.exponent = std::atoi(p + 1);
  return out;
}

// Plain digits for exponents from -6 to 20, as JavaScript prints numbers; else, or always with
// `scientific`, d.ddde±XX.
std::string Layout(const Scientific& s, bool scientific = false) {
  std::string digits = s.digits;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = s.negative ? "-" : "";
  const int e = s.exponent;
  const int n = static_cast<int>(digits.size());
  if (scientific || e < -6 || e > 20) {
    out += digits.substr(0, 1);
    if (n > 1) out += "." + digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
    return out + exponent;
  }
  if (e < 0) return out + "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + digits;
  if (e + 1 >= n) return out + digits + std::string(static_cast<std::size_t>(e + 1 - n), '0');
  return out + digits.substr(0, static_cast<std::size_t>(e + 1)) + "." +
         digits.substr(static_cast<std::size_t>(e + 1));
}

}  // namespace

void AppendJsonNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  if (value == 0) {
    out += '0';  // no "-0"
    return;
  }
  // Whole numbers, the most common values, are exact as integers below 2^53.
  if (std::fabs(value) < 9007199254740992.0 && value == std::trunc(value)) {
    out += std::to_string(static_cast<long long>(value));
    return;
  }
  // The fewest significant digits that read back as the same double. A count that reads back
  // makes every larger count read back too. Irrational values need 15 to 17 digits, so those
  // are tried first; shorter ones are found by halving the range below.
  const auto reads_back = [value](int digits) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    return std::strtod(buffer, nullptr) == value;
  };
  int low = 1, high = 17;
  if (!reads_back(16)) {
    low = 17;
  } else if (!reads_back(15)) {
    low = high = 16;
  } else {
    high = 15;
  }
  while (low < high) {
    const int mid = (low + high) / 2;
    if (reads_back(mid))
      high = mid;
    else
      low = mid + 1;
  }
  out += Layout(ToScientific(value, low));
}

std::string ApproximateDecimal(double value, int digits) {
  if (!std::isfinite(value)) return "?";
  if (value == 0) return "0";
  const Scientific rounded = ToScientific(value, digits);
  const int e = rounded.exponent;
  if (e < -6 || e >= 15) return Layout(rounded, true);
  // Significant digits, but at least as many decimals as the leading zeros of 0.00012 need.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, digits - 1 - e), value);
  std::string s = buffer;
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s == "-0" ? "0" : s;
}

}  // namespace conic::solve
