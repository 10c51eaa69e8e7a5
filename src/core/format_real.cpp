#include "core/format_real.h"

#include <cmath>
#include <string>

namespace conic {
namespace {

using u128 = unsigned __int128;

std::string Digits(u128 n) {
  if (n == 0) return "0";
  std::string s;
  while (n != 0) {
    s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
    n /= 10;
  }
  return s;
}

// Rounds the decimal digit string to 18 significant digits (half up on the first dropped digit,
// which is what nearest means when the dropped tail is not exactly a half) and zeroes the rest.
// The digits string holds the magnitude in hundredths.
std::string KeepSignificant(std::string digits, bool tail_beyond_digits) {
  constexpr size_t kSignificant = 18;
  if (digits.size() <= kSignificant) return digits;
  bool up;
  const char first_dropped = digits[kSignificant];
  bool rest_nonzero = tail_beyond_digits;
  for (size_t i = kSignificant + 1; i < digits.size(); ++i) rest_nonzero |= digits[i] != '0';
  if (first_dropped != '5') {
    up = first_dropped > '5';
  } else if (rest_nonzero) {
    up = true;
  } else {
    up = (digits[kSignificant - 1] - '0') % 2 == 1;  // an exact tie goes to even
  }
  for (size_t i = kSignificant; i < digits.size(); ++i) digits[i] = '0';
  if (up) {
    size_t i = kSignificant;
    while (i > 0) {
      --i;
      if (digits[i] == '9') {
        digits[i] = '0';
      } else {
        ++digits[i];
        return digits;
      }
    }
    digits.insert(digits.begin(), '1');
  }
  return digits;
}

}  // namespace

std::string FormatReal(Real value) {
  const long double v = value;
  const bool negative = v < 0.0L;
  // The stored value is significand * 2^exponent with a significand of at most 40 bits.
  int exponent = 0;
  const long double fraction = std::frexp(std::fabs(v), &exponent);
  const auto significand =
      static_cast<uint64_t>(std::ldexp(fraction, Real::kSignificandBits));  // exact
  exponent -= Real::kSignificandBits;

  std::string hundredths;  // the magnitude rounded to hundredths, as decimal digits
  if (significand == 0) {
    hundredths = "0";
  } else if (exponent >= 0) {
    // A whole number. Beyond 10^36 (never shown by this system) the text is capped at 2^127-ish
    // digits, which still keeps the 18-digit rule meaningful.
    if (exponent > 87) exponent = 87;  // 2^40 * 2^87 = 2^127 fits in 128 bits
    const u128 whole = static_cast<u128>(significand) << exponent;
    hundredths = KeepSignificant(Digits(whole) + "00", false);
  } else {
    const int shift = -exponent;
    if (shift >= 100) {
      hundredths = "0";  // below 2^-60: far less than half a hundredth
    } else {
      const u128 scaled = static_cast<u128>(significand) * 100u;  // < 2^47
      u128 quotient = scaled >> shift;
      const u128 remainder = scaled - (quotient << shift);
      const bool round_up = (remainder << 1) >= (static_cast<u128>(1) << shift);  // halves up
      if (round_up) ++quotient;
      hundredths = Digits(quotient);
    }
  }
  if (hundredths.size() < 3) hundredths.insert(0, 3 - hundredths.size(), '0');
  std::string text = negative ? "-" : "";
  text += hundredths.substr(0, hundredths.size() - 2);
  text += '.';
  text += hundredths.substr(hundredths.size() - 2);
  return text;
}

}  // namespace conic
