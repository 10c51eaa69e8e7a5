// Decimal digits of an integer, appended to a string two at a time: the printers' most
// common step, without a temporary string.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "exact/integer.h"

namespace conic::exact {

// "00" to "99" in a row: the two digits of k at kDigitPairs + 2k.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the digits of n so that they end just before `end`; returns where they begin.
inline char* WriteDigits(char* end, std::uint64_t n) {
  constexpr const char* kPairs = kDigitPairs;
  // Four digits a step: one division of the wide number, then two in 32 bits.
  while (n >= 10000) {
    const auto four = static_cast<std::uint32_t>(n % 10000);
    n /= 10000;
    end -= 4;
    std::memcpy(end, kPairs + 2 * (four / 100), 2);
    std::memcpy(end + 2, kPairs + 2 * (four % 100), 2);
  }
  if (n >= 100) {
    end -= 2;
    std::memcpy(end, kPairs + 2 * (n % 100), 2);
    n /= 100;
  }
  if (n >= 10) {
    end -= 2;
    std::memcpy(end, kPairs + 2 * n, 2);
  } else {
    *--end = static_cast<char>('0' + n);
  }
  return end;
}

// The number of decimal digits of n (1 for 0).
inline int DigitCount(std::uint64_t n) {
  static constexpr std::uint64_t kPowers[] = {1u,
                                              10u,
                                              100u,
                                              1000u,
                                              10000u,
                                              100000u,
                                              1000000u,
                                              10000000u,
                                              100000000u,
                                              1000000000u,
                                              10000000000u,
                                              100000000000u,
                                              1000000000000u,
                                              10000000000000u,
                                              100000000000000u,
                                              1000000000000000u,
                                              10000000000000000u,
                                              100000000000000000u,
                                              1000000000000000000u,
                                              10000000000000000000u};
  // The bit length times log10(2) ~ 1233/4096 is the count or one less, and one power of ten
  // decides; n | 1 counts 0 as one digit and leaves every other count as it is.
  const int guess = ((64 - __builtin_clzll(n | 1)) * 1233) >> 12;
  return guess + ((n | 1) >= kPowers[guess]);
}

inline void AppendDigits(std::string& out, std::int64_t n) {
  char buffer[24];
  char* end = buffer + sizeof buffer;
  char* begin =
      WriteDigits(end, n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n));
  if (n < 0) *--begin = '-';
  out.append(begin, end);
}

// The same for any integer: machine words skip the general conversion.
inline void AppendDecimal(std::string& out, const Integer& n) {
  if (n.IsSmall()) return AppendDigits(out, n.Small());
  out += n.str();
}

}  // namespace conic::exact
