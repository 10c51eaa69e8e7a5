// The bit operations of StoreReal and Round against the first implementation of both (libm's
// frexpl, ldexpl and rintl, kept in tests/support as the reference), bit for bit over millions of
// encodings chosen around every boundary of the rounding: ties, carries into the next binade, both
// ends of the stored range, the int64 limits of Round, subnormals, zeros, infinities and NaNs.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "core/failure.h"
#include "core/real.h"
#include "support/reference_real.h"

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384

namespace conic {
namespace {

constexpr int kBias = 16383;

long double Make(bool negative, int biased_exponent, uint64_t significand) {
  long double v = 0.0L;
  const uint16_t sign_exponent = static_cast<uint16_t>((negative ? 0x8000 : 0) | biased_exponent);
  std::memcpy(&v, &significand, 8);
  std::memcpy(reinterpret_cast<char*>(&v) + 8, &sign_exponent, 2);
  return v;
}

// The 80 bits of a value, or the exit status its store throws.
struct Outcome {
  uint64_t significand = 0;
  uint16_t sign_exponent = 0;
  int code = 0;
  bool operator==(const Outcome&) const = default;
};

std::string Describe(const Outcome& o) {
  if (o.code != 0) return "status " + std::to_string(o.code);
  char text[40];
  std::snprintf(text, sizeof text, "%04x:%016llx", o.sign_exponent,
                static_cast<unsigned long long>(o.significand));
  return text;
}

template <typename Store>
Outcome Stored(Store store, long double v) {
  Outcome out;
  try {
    const long double r = store(v);
    std::memcpy(&out.significand, &r, 8);
    std::memcpy(&out.sign_exponent, reinterpret_cast<const char*>(&r) + 8, 2);
  } catch (const RuntimeError& e) {
    out.code = e.code();
  }
  return out;
}

// The one place where the two differ on purpose: a value that rounds up past the largest long
// double. The reference's ldexpl overflows to infinity there, and frexpl of an infinity gives
// exponent 0, so it returned infinity from a store; the bit version reports the overflow. No
// computation of the program comes near (its operands are stored reals, below 1.7e38).
bool RoundsPastTheFormat(long double v) {
  uint64_t significand = 0;
  uint16_t sign_exponent = 0;
  std::memcpy(&significand, &v, 8);
  std::memcpy(&sign_exponent, reinterpret_cast<const char*>(&v) + 8, 2);
  // The kept 40 bits all ones (odd) and the dropped 24 at least a half: rounds up.
  return (sign_exponent & 0x7fff) == 0x7ffe && significand >= 0xFFFFFFFFFF800000u;
}

std::string Hex(long double v) {
  Outcome bits;
  std::memcpy(&bits.significand, &v, 8);
  std::memcpy(&bits.sign_exponent, reinterpret_cast<const char*>(&v) + 8, 2);
  return Describe(bits);
}

// An encoding near one of the boundaries, drawn by kind.
class Encodings {
 public:
  explicit Encodings(uint64_t seed) : random_(seed) {}

  long double Next() {
    const bool negative = (random_() & 1) != 0;
    return Make(negative, Exponent(), Significand());
  }

 private:
  // Most draws stay where a store keeps the value (exceptions are slow to throw in bulk).
  int Exponent() {
    const uint64_t r = random_();
    const int pick = static_cast<int>((r >> 8) % 64);
    if (pick == 0) return static_cast<int>((r >> 16) & 0x7fff);  // anywhere
    if (pick == 1) {
      constexpr int kEnds[] = {0, 1, 2, 0x7ffd, 0x7ffe, 0x7fff};
      return kEnds[(r >> 16) % 6];
    }
    if (pick < 8) return kBias - 131 + static_cast<int>((r >> 16) % 6);   // around 2^-128
    if (pick < 14) return kBias + 124 + static_cast<int>((r >> 16) % 4);  // up to 2^127
    return kBias - 3 + static_cast<int>((r >> 16) % 70);  // Round's range, 1/8 to 2^66
  }

  uint64_t Significand() {
    const uint64_t r = random_();
    const uint64_t top = random_() | (uint64_t{1} << 63);   // a normal integer bit
    const int low_bits = static_cast<int>(random_() % 65);  // where a rounding cuts, 0 to 64
    const uint64_t low_mask = low_bits == 64 ? ~uint64_t{0} : (uint64_t{1} << low_bits) - 1;
    const uint64_t half = low_bits == 0 ? 0 : uint64_t{1} << (low_bits - 1);
    switch (r % 12) {
      case 0:
        return (random_() & 15) == 0 ? random_() >> 1 : random_();  // unnormals among them
      case 1:
        return (top & ~low_mask) | half;  // an exact tie at that cut
      case 2:
        return (top & ~low_mask) | (half - (half != 0));  // just below it
      case 3:
        return (top & ~low_mask) | (half + 1);  // just above it
      case 4:
        return top | low_mask;  // all ones below the cut: carries
      case 5:
        return top & ~low_mask;  // exact at the cut
      case 6:
        return ~uint64_t{0} ^ (random_() & 0xffffff);  // all ones in the kept 40 bits
      case 7:
        return ~uint64_t{0} << (random_() % 64);  // runs of ones from the top
      case 8:
        return uint64_t{1} << 63 | (random_() & 1);  // powers of two and their successor
      case 9:
        return (~uint64_t{0} << 24 | (uint64_t{1} << 23)) ^ (random_() & 1 << 24);  // 40-bit tie
      default:
        return top;
    }
  }

  std::mt19937_64 random_;
};

class RealSweep : public ::testing::TestWithParam<int> {};

TEST_P(RealSweep, StoreMatchesTheReferenceBitForBit) {
  Encodings encodings(20261220 + GetParam());
  int mismatches = 0;
  int past_the_format = 0;
  for (int i = 0; i < 4'000'000; ++i) {
    const long double v = encodings.Next();
    const Outcome ours = Stored(StoreReal, v);
    const Outcome theirs = Stored(reference::StoreReal, v);
    if (RoundsPastTheFormat(v)) {
      ++past_the_format;
      EXPECT_EQ(ours.code, kRealOverflow);
      EXPECT_TRUE(theirs.code == 0 && (theirs.sign_exponent & 0x7fff) == 0x7fff);
      continue;
    }
    if (ours == theirs) continue;
    if (++mismatches <= 10) {
      ADD_FAILURE() << Hex(v) << ": ours " << Describe(ours) << ", reference " << Describe(theirs);
    }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(past_the_format, 0);  // the generator reaches the top of the format
}

TEST_P(RealSweep, RoundMatchesTheReference) {
  Encodings encodings(1220 + GetParam());
  int mismatches = 0;
  for (int i = 0; i < 4'000'000; ++i) {
    const long double v = encodings.Next();
    const int64_t ours = Round(v);
    const int64_t theirs = reference::Round(v);
    if (ours != theirs && ++mismatches <= 10) {
      ADD_FAILURE() << Hex(v) << ": ours " << ours << ", reference " << theirs;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// Four shards of four million encodings each, for each of the two.
INSTANTIATE_TEST_SUITE_P(Shards, RealSweep, ::testing::Range(0, 4));

}  // namespace
}  // namespace conic

#endif
