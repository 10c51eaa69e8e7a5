#include "solve/shortest_digits.h"

#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace conic::solve {

namespace {

using U128 = unsigned __int128;

constexpr std::uint64_t kPow10[] = {1,
                                    10,
                                    100,
                                    1000,
                                    10000,
                                    100000,
                                    1000000,
                                    10000000,
                                    100000000,
                                    1000000000,
                                    10000000000,
                                    100000000000,
                                    1000000000000,
                                    10000000000000,
                                    100000000000000,
                                    1000000000000000,
                                    10000000000000000,
                                    100000000000000000};

constexpr std::uint64_t Pow5Of(int k) { return k == 0 ? 1 : 5 * Pow5Of(k - 1); }

template <int... k>
constexpr std::array<std::uint64_t, sizeof...(k)> Pow5Table(std::integer_sequence<int, k...>) {
  return {Pow5Of(k)...};
}

constexpr std::array<std::uint64_t, 26> kPow5 = Pow5Table(std::make_integer_sequence<int, 26>());

// q + rem/den rounded to an integer, an exact half to even, as printf rounds.
std::uint64_t Rounded(std::uint64_t q, U128 rem, U128 den) {
  const U128 twice = 2 * rem;
  return twice > den || (twice == den && (q & 1) != 0) ? q + 1 : q;
}

}  // namespace

bool ShortestDigits(double value, DecimalDigits* out) {
  const double magnitude = std::fabs(value);
  if (!(magnitude >= 1e-7 && magnitude < 1e17)) return false;
  std::uint64_t bits;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int e = static_cast<int>(bits >> 52) - 1075;  // magnitude = m·2^e, a normal number
  // The decimal exponent from the binary one, floor((e + 52)·log10 2), is right or one too
  // small; the scaled value below tells which.
  int exponent = ((e + 52) * 78913) >> 18;
  // Scaled by 10^k with k = 16 - exponent, the value is S = A/B with 17 digits before the point.
  // A and B count in units of a quarter of the double's spacing times 10^k, 5^k·2^t, so that the
  // interval of decimals that read back as this double has integer bounds as well. Over the
  // range taken here k is at most 24 and B at most 2^58: every product stays below 2^118.
  U128 A = 0, unit = 0;
  int shift = 0;  // B = 2^shift
  U128 q = 0;
  for (int attempt = 0;; ++attempt) {
    const int k = 16 - exponent;
    if (attempt == 3 || k < 0 || k > 25) return false;
    const int t = e + k - 2;
    const std::uint64_t pow5 = kPow5[static_cast<std::size_t>(k)];
    if (t < 0) {  // the usual case: one 64-bit product
      unit = pow5;
      shift = -t;
      A = U128(4 * m) * pow5;
      q = A >> shift;
    } else {
      unit = U128(pow5) << t;
      shift = 0;
      A = 4 * U128(m) * unit;
      q = A;
    }
    if (q >= kPow10[17]) {
      ++exponent;
    } else if (q < kPow10[16]) {
      --exponent;
    } else {
      break;
    }
  }
  const std::uint64_t q17 = static_cast<std::uint64_t>(q);
  // strtod rounds to nearest, a tie to the even significand: the bounds belong to the interval
  // when m is even. Below a power of two the spacing is half as wide.
  const bool even = (m & 1) == 0;
  const std::uint64_t below = m == (std::uint64_t{1} << 52) ? 1 : 2;
  std::uint64_t d;
  int count;
  if (shift >= 1 && shift <= 49) {
    // The common magnitudes, about 1e-4 to 2^50: B and the unit (5^k) fit 64 bits, and a
    // candidate's distance from A, (candidate - q17)·B - r for a candidate within 100 of q17,
    // fits 57. The roundings and the interval test then need no 128-bit arithmetic.
    const std::int64_t B = std::int64_t{1} << shift;
    const std::int64_t r = static_cast<std::int64_t>(static_cast<std::uint64_t>(A) & (B - 1));
    const std::int64_t high = 2 * static_cast<std::int64_t>(unit);
    const std::int64_t low = -static_cast<std::int64_t>(below * static_cast<std::uint64_t>(unit));
    const auto reads_back = [&](std::int64_t offset) {  // candidate·10^j - q17
      const std::int64_t x = offset * B - r;
      return even ? low <= x && x <= high : low < x && x < high;
    };
    // q17 to the nearest multiple of 10^j, its last digits and r deciding, a tie to even.
    const auto round = [&](std::uint64_t step, std::uint64_t half) {
      const std::uint64_t whole = q17 / step, rest = q17 - whole * step;
      return whole + (rest > half || (rest == half && (r != 0 || (whole & 1) != 0)));
    };
    d = round(10, 5);
    count = 16;
    if (!reads_back(static_cast<std::int64_t>(d * 10 - q17))) {
      d = q17 + (2 * r > B || (2 * r == B && (q17 & 1) != 0));
      count = 17;
    } else if (const std::uint64_t d15 = round(100, 50);
               reads_back(static_cast<std::int64_t>(d15 * 100 - q17))) {
      d = d15;
      count = 15;
    }
  } else {
    const U128 B = U128(1) << shift;
    const U128 r = A & (B - 1);
    const U128 low = A - below * unit;
    const U128 high = A + 2 * unit;
    const auto reads_back = [&](U128 scaled) {  // the decimal times 10^k
      const U128 x = scaled << shift;
      return even ? low <= x && x <= high : low < x && x < high;
    };
    d = Rounded(q17 / 10, (q17 % 10) * B + r, 10 * B);
    count = 16;
    if (!reads_back(U128(d) * 10)) {
      d = Rounded(q17, r, B);
      count = 17;
    } else if (const std::uint64_t d15 = Rounded(q17 / 100, (q17 % 100) * B + r, 100 * B);
               reads_back(U128(d15) * 100)) {
      d = d15;
      count = 15;
    }
  }
  if (d == kPow10[count]) {  // 9.99... rounded up to 10.0...
    d = 1;
    count = 1;
    ++exponent;
  }
  if (d % 10 == 0) {  // short decimals (0.5, 1.2): up to 16 zeros, in halving steps
    while (d % 100000000 == 0) {
      d /= 100000000;
      count -= 8;
    }
    for (const auto& [step, digits] : {std::pair<std::uint64_t, int>{10000, 4}, {100, 2}, {10, 1}}) {
      if (d % step == 0) {
        d /= step;
        count -= digits;
      }
    }
  }
  *out = {d, count, exponent};
  return true;
}

}  // namespace conic::solve
