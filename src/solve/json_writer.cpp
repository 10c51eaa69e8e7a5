#include "solve/json_writer.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "exact/digits.h"
#include "exact/print_words.h"
#include "lang/lang.h"
#include "solve/shortest_digits.h"

namespace conic::solve {

namespace {

// The bytes a JSON string takes as they are: printable ASCII other than the quote and the
// backslash. One load per byte of the usual, plain text.
constexpr std::array<bool, 256> kPlainBytes = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x7F; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  std::size_t i = 0;
  while (i < text.size()) {
    // Plain bytes go through in one piece.
    std::size_t plain = i;
    while (plain < text.size() && kPlainBytes[static_cast<unsigned char>(text[plain])]) ++plain;
    out.append(text.data() + i, plain - i);
    if (plain == text.size()) break;
    i = plain;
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

// `s` (17 digits) rounded to `digits`, the same as printf would round `value` itself. Rounding a
// rounded string twice is exact unless the dropped digits read 5000...: then the 17 digits do not
// tell a tie from a value just above or below it, and printf decides.
Scientific RoundedTo(double value, const Scientific& s, int digits) {
  const std::size_t n = static_cast<std::size_t>(digits);
  const std::string_view dropped = std::string_view(s.digits).substr(n);
  if (dropped[0] == '5' && dropped.find_first_not_of('0', 1) == std::string_view::npos)
    return ToScientific(value, digits);
  Scientific out{s.negative, s.digits.substr(0, n), s.exponent};
  if (dropped[0] >= '5') {
    std::size_t i = n;
    while (i > 0 && out.digits[i - 1] == '9') out.digits[--i] = '0';
    if (i == 0) {
      out.digits.insert(out.digits.begin(), '1');  // 9.99... became 10.0...
      out.digits.pop_back();
      ++out.exponent;
    } else {
      ++out.digits[i - 1];
    }
  }
  return out;
}

// Plain digits for exponents from -6 to 20, as JavaScript prints numbers; else, or always with
// `scientific`, d.ddde±XX. `digits` has no trailing zeros.
void AppendLayout(std::string& out, bool negative, std::string_view digits, int e,
                  bool scientific = false) {
  char buffer[64];
  std::size_t n = 0;
  if (negative) buffer[n++] = '-';
  const auto put = [&](std::string_view s) {
    std::memcpy(buffer + n, s.data(), s.size());
    n += s.size();
  };
  const auto zeros = [&](int count) {
    for (; count > 0; --count) buffer[n++] = '0';
  };
  const int count = static_cast<int>(digits.size());
  if (scientific || e < -6 || e > 20) {
    buffer[n++] = digits[0];
    if (count > 1) {
      buffer[n++] = '.';
      put(digits.substr(1));
    }
    buffer[n++] = 'e';
    buffer[n++] = e < 0 ? '-' : '+';
    const int magnitude = e < 0 ? -e : e;
    if (magnitude >= 100) buffer[n++] = static_cast<char>('0' + magnitude / 100);
    buffer[n++] = static_cast<char>('0' + magnitude / 10 % 10);
    buffer[n++] = static_cast<char>('0' + magnitude % 10);
  } else if (e < 0) {
    put("0.");
    zeros(-e - 1);
    put(digits);
  } else if (e + 1 >= count) {
    put(digits);
    zeros(e + 1 - count);
  } else {
    put(digits.substr(0, static_cast<std::size_t>(e + 1)));
    buffer[n++] = '.';
    put(digits.substr(static_cast<std::size_t>(e + 1)));
  }
  out.append(buffer, n);
}

std::string Layout(const Scientific& s, bool scientific = false) {
  std::string_view digits = s.digits;
  while (digits.size() > 1 && digits.back() == '0') digits.remove_suffix(1);
  std::string out;
  AppendLayout(out, s.negative, digits, s.exponent, scientific);
  return out;
}

}  // namespace

namespace {

constexpr const char* kPairs = exact::kDigitPairs;

// The eight digits of n < 10^8, leading zeros included. n·⌈2^47/10^6⌉ holds n/10^6 as a fixed
// point number whose error stays below 10^-6 for every such n, so the integer part is the first
// pair and each further pair is the integer part of the fraction times 100.
[[gnu::always_inline]] inline void WriteEight(char* p, std::uint32_t n) {
  constexpr std::uint64_t kMask = (std::uint64_t{1} << 47) - 1;
  std::uint64_t y = n * std::uint64_t{140737489};
  std::memcpy(p, kPairs + 2 * (y >> 47), 2);
  y = (y & kMask) * 100;
  std::memcpy(p + 2, kPairs + 2 * (y >> 47), 2);
  y = (y & kMask) * 100;
  std::memcpy(p + 4, kPairs + 2 * (y >> 47), 2);
  y = (y & kMask) * 100;
  std::memcpy(p + 6, kPairs + 2 * (y >> 47), 2);
}

// The `count` digits of d < 10^count, count <= 17, written so that they end at `end`.
char* WriteSignificand(char* end, std::uint64_t d, int count) {
  WriteEight(end - 8, static_cast<std::uint32_t>(d % 100000000));
  if (count > 8) {
    const std::uint64_t rest = d / 100000000;
    WriteEight(end - 16, static_cast<std::uint32_t>(rest % 100000000));
    if (count > 16) end[-17] = static_cast<char>('0' + rest / 100000000);
  }
  return end - count;
}

}  // namespace

char* WriteJsonNumber(char* p, double value) {
  if (!std::isfinite(value)) {
    std::memcpy(p, "null", 4);
    return p + 4;
  }
  if (value == 0) {
    *p = '0';  // no "-0"
    return p + 1;
  }
  // Whole numbers, the most common values, are exact as integers below 2^53.
  if (std::fabs(value) < 9007199254740992.0 &&
      value == static_cast<double>(static_cast<long long>(value))) {
    return exact::WriteSmallInteger<16>(p, static_cast<std::int64_t>(value));  // < 2^53
  }
  DecimalDigits d;
  if (!ShortestDigits(value, &d)) {
    std::string slow;
    AppendJsonNumberByLibc(slow, value);
    std::memcpy(p, slow.data(), slow.size());
    return p + slow.size();
  }
  // The digits go to a scratch area first: the copies below move a fixed 17 bytes, more than
  // the digits, which is a few moves instead of a call.
  char scratch[48] = {};
  char* const end = scratch + 24;
  const char* const g = WriteSignificand(end, d.digits, d.count);
  const int count = d.count, e = d.exponent;
  if (value < 0) *p++ = '-';
  if (e < -6 || e > 20) {
    std::string layout;
    AppendLayout(layout, false, std::string_view(g, static_cast<std::size_t>(count)), e);
    std::memcpy(p, layout.data(), layout.size());
    return p + layout.size();
  }
  if (e < 0) {
    std::memcpy(p, "0.000000", 8);
    p += 1 - e;  // "0." and -e - 1 zeros
    std::memcpy(p, g, 17);
    return p + count;
  }
  if (e + 1 >= count) {  // a whole number from 2^53 on
    std::memcpy(p, g, 17);
    p += count;
    std::memset(p, '0', static_cast<std::size_t>(e + 1 - count));
    return p + (e + 1 - count);
  }
  std::memcpy(p, g, 17);
  p[e + 1] = '.';
  std::memcpy(p + e + 2, g + e + 1, 16);
  return p + count + 1;
}

void AppendJsonNumber(std::string& out, double value) {
  char buffer[kJsonNumberRoom];
  out.append(buffer, WriteJsonNumber(buffer, value));
}

void AppendJsonNumberByLibc(std::string& out, double value) {
  // The fewest significant digits that read back as the same double. Irrational values need
  // 15 to 17 digits; any decimal of at most 15 digits names a double of its own, so once 15
  // digits read back, the shortest form is those 15 digits without their trailing zeros.
  // The shorter roundings are taken from one printf at 17 digits (see RoundedTo).
  const auto reads_back = [value](const Scientific& s) {
    char buffer[48];
    std::size_t n = 0;
    if (s.negative) buffer[n++] = '-';
    buffer[n++] = s.digits[0];
    buffer[n++] = '.';
    for (std::size_t i = 1; i < s.digits.size(); ++i) buffer[n++] = s.digits[i];
    buffer[n++] = 'e';
    int e = s.exponent;
    if (e < 0) {
      buffer[n++] = '-';
      e = -e;
    }
    char reversed[8];
    int k = 0;
    do {
      reversed[k++] = static_cast<char>('0' + e % 10);
      e /= 10;
    } while (e > 0);
    while (k > 0) buffer[n++] = reversed[--k];
    buffer[n] = '\0';
    return std::strtod(buffer, nullptr) == value;
  };
  if (std::fabs(value) < DBL_MIN) {
    // Subnormals have fewer significant bits than 15 digits resolve: every count is tried
    // through printf, 16 and 15 first, then by halving the range below.
    const auto rounds_back = [&](int digits) { return reads_back(ToScientific(value, digits)); };
    int low = 1, high = 17;
    if (!rounds_back(16)) {
      low = 17;
    } else if (!rounds_back(15)) {
      low = high = 16;
    } else {
      high = 15;
    }
    while (low < high) {
      const int mid = (low + high) / 2;
      if (rounds_back(mid))
        high = mid;
      else
        low = mid + 1;
    }
    out += Layout(ToScientific(value, low));
    return;
  }
  const Scientific s17 = ToScientific(value, 17);
  const Scientific s16 = RoundedTo(value, s17, 16);
  if (!reads_back(s16)) {
    out += Layout(s17);
    return;
  }
  const Scientific s15 = RoundedTo(value, s17, 15);
  out += Layout(reads_back(s15) ? s15 : s16);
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
