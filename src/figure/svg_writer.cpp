#include "figure/svg_writer.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "solve/xml_text.h"

namespace conic::figure {

namespace {

// The exact decimal digits of a double that is a whole number (every double of 2^53 or more is):
// its 53-bit significand doubled as often as its exponent says, in base-10^9 limbs.
std::string WholeDigits(double v) {
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(v), &exponent);
  std::uint64_t significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  int shift = exponent - 53;
  while (shift < 0 && significand % 2 == 0) {  // below 2^53 the value is whole all the same
    significand /= 2;
    ++shift;
  }
  std::vector<std::uint32_t> limbs;  // least significant first
  while (significand > 0) {
    limbs.push_back(static_cast<std::uint32_t>(significand % 1000000000));
    significand /= 1000000000;
  }
  for (; shift > 0; shift -= 16) {
    const int step = shift < 16 ? shift : 16;
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
      const std::uint64_t x = (static_cast<std::uint64_t>(limb) << step) + carry;
      limb = static_cast<std::uint32_t>(x % 1000000000);
      carry = x / 1000000000;
    }
    while (carry > 0) {
      limbs.push_back(static_cast<std::uint32_t>(carry % 1000000000));
      carry /= 1000000000;
    }
  }
  if (limbs.empty()) return "0";
  std::string out = std::to_string(limbs.back());
  for (std::size_t i = limbs.size() - 1; i-- > 0;) {
    const std::string part = std::to_string(limbs[i]);
    out.append(9 - part.size(), '0');
    out += part;
  }
  return (v < 0 ? "-" : "") + out;
}

}  // namespace

std::string FormatFixed(double v, int decimals) {
  // Powers of ten up to 1e22 are exact doubles.
  static constexpr double kScale[] = {1,    10,   100,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                      1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
  constexpr int kMaxDecimals = static_cast<int>(std::size(kScale)) - 1;
  if (decimals < 0) decimals = 0;
  if (decimals > kMaxDecimals) decimals = kMaxDecimals;
  if (!std::isfinite(v)) v = 0;
  // The digits go through an integer below 2^53, which v * 10^decimals meets to within a half.
  // Where the value is too large for that at `decimals` places, the places dropped lie below the
  // double's own precision (a double of 2^53 / 10^d has an ulp of 1 / 10^d), and a value of 2^53
  // or more is a whole number, written digit for digit.
  constexpr double kLimit = 0x1p53;
  while (decimals > 0 && std::fabs(v) * kScale[decimals] >= kLimit) --decimals;
  if (std::fabs(v) >= kLimit) return WholeDigits(v);
  // std::round is exact (no rounding error of its own), so it agrees everywhere.
  const double scaled = std::round(v * kScale[decimals]);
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

std::string FormatSignificant(double v, int digits) {
  if (!std::isfinite(v) || v == 0) return "0";
  const double magnitude = std::fabs(v);
  // 10^k <= |v| < 10^(k+1) by comparisons with exact powers where they are exact.
  int k = 0;
  double power = 1;
  while (power > magnitude && k > -340) {
    power /= 10;
    --k;
  }
  while (power * 10 <= magnitude && k < 340) {
    power *= 10;
    ++k;
  }
  const int decimals = digits - 1 - k;
  if (decimals >= 0 && decimals <= 18) return FormatFixed(v, decimals);
  if (decimals < 0) return FormatFixed(v, 0);
  // Below 10^-18 - digits: the significand as an integer and a power of ten.
  double m = magnitude;
  int exponent = 0;
  double limit = 1;
  for (int i = 1; i < digits; ++i) limit *= 10;
  for (; m < limit; m *= 10) --exponent;
  std::string out = std::to_string(static_cast<std::int64_t>(std::round(m)));
  while (out.size() > 1 && out.back() == '0') {
    out.pop_back();
    ++exponent;
  }
  return (v < 0 ? "-" : "") + out + "e" + std::to_string(exponent);
}

std::string Attr(std::string_view name, std::string_view value) {
  std::string out = " ";
  out += name;
  out += "=\"";
  solve::AppendXmlText(out, value, solve::Quotes::kEscaped);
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
  solve::AppendXmlText(out_, content, solve::Quotes::kEscaped);
  out_ += "</";
  out_ += tag;
  out_ += ">\n";
}

}  // namespace conic::figure
