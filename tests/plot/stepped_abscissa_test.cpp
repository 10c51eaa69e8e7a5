#include "plot/stepped_abscissa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

#include "core/real.h"
#include "support/reference_real.h"

namespace conic {
namespace {

// Every value of the loop `for (Real x = start; x <= end; x = x + step)` as the first store made
// it, bit for bit, with its Round, and the same number of passes. The loops are fixed sequences,
// so this covers each of them completely.
void ExpectSameWalk(long double start, long double step, long double end) {
  SteppedAbscissa stepped(start, step, end);
  int passes = 0;
  for (long double x = reference::StoreReal(start); x <= end; x = reference::StoreReal(x + step)) {
    ASSERT_TRUE(stepped.InRange()) << "ended early, after " << passes << " passes";
    const long double value = stepped.Value();
    ASSERT_EQ(std::memcmp(&value, &x, 10), 0)
        << "pass " << passes << ": " << static_cast<double>(value) << " for "
        << static_cast<double>(x);
    ASSERT_EQ(stepped.Rounded(), reference::Round(x)) << "pass " << passes;
    stepped.Advance();
    ++passes;
  }
  EXPECT_FALSE(stepped.InRange()) << "went on after " << passes << " passes";
}

// The slopes of the intersecting lines over their whole walk, each product as the unit rounds it.
TEST(SteppedAbscissaTest, ProductsOverTheWalkOfTheLines) {
  const SteppedAbscissa::Factor none = SteppedAbscissa::Unpacked(0.0L);
  for (long double k : {0.5L, 1.0L, 2.0L, 0.1L, 1.0L / 3, 1e-10L, 7e5L, 0.7071067811865475244L,
                        -1.5L, 3.0000000000000000001L, 0x1p62L / 320, 0x1p62L / 300, 1e30L}) {
    const SteppedAbscissa::Factor factor = SteppedAbscissa::Unpacked(k);
    for (SteppedAbscissa x(-320.0L, 0.01L, 320.0L); x.InRange(); x.Advance()) {
      ASSERT_EQ(x.RoundedProduct(factor), reference::Round(k * x.Value()))
          << "k " << static_cast<double>(k) << " x " << static_cast<double>(x.Value());
      ASSERT_EQ(x.RoundedProduct(none), 0);
    }
  }
}

TEST(SteppedAbscissaTest, TheLoopsOfTheStoredReals) {
  ExpectSameWalk(-320.0L, 0.01L, 320.0L);  // intersecting lines: 64001 passes through zero
  ExpectSameWalk(-15.0L, 0.1L, 15.0L);
  ExpectSameWalk(0.0L, 0.1L, 5.0L);
  ExpectSameWalk(-0.03L * 0x1p-20L, 0.01L, 3.0L);  // starts tiny, below the step's last bit
  ExpectSameWalk(-3e15L, 3000.0L, -3e15L + 5e6L);  // near 2^51: each step rounds up to 2^12
}

// The first passes of a walk that need not end, and Round(k * x) at each.
void ExpectSamePasses(long double start, long double step, int passes, long double k = 0.5L) {
  SteppedAbscissa stepped(start, step, 0x1p55L);
  const SteppedAbscissa::Factor factor = SteppedAbscissa::Unpacked(k);
  long double x = reference::StoreReal(start);
  for (int pass = 0; pass < passes; ++pass) {
    const long double value = stepped.Value();
    ASSERT_EQ(std::memcmp(&value, &x, 10), 0)
        << "pass " << pass << ": start " << static_cast<double>(start) << " step "
        << static_cast<double>(step);
    ASSERT_EQ(stepped.Rounded(), reference::Round(x)) << static_cast<double>(x);
    ASSERT_EQ(stepped.RoundedProduct(factor), reference::Round(k * x))
        << "k " << static_cast<double>(k) << " x " << static_cast<double>(x);
    stepped.Advance();
    x = reference::StoreReal(x + step);
  }
}

TEST(SteppedAbscissaTest, TiesOfEachRounding) {
  // x + step rounded to 64 bits lands on a tie of the 40-bit rounding (rounded once, it would lie
  // below it): the odd start goes up, then stays, even, at each further pass.
  const long double ulp = 0x1p-30L;
  const long double odd = (0x1p39L + 1) * ulp;
  const long double step = ulp * (0.5L - 0x1p-24L + 0x1p-25L + 0x1p-26L);
  ExpectSamePasses(odd, step, 4);
  ExpectSamePasses(-odd, step, 4);
  ExpectSamePasses(odd + ulp, step, 4);
  // Halves of Round: 2.5, 3.5, -2.5, -3.5 and on, to even each time.
  ExpectSamePasses(-4.5L, 1.0L, 10);
  // A carry into the next binade at each rounding.
  ExpectSamePasses(0x1p40L - 1, 0.75L, 3);
  ExpectSamePasses(-(0x1p40L - 1), 0.5L, 3);
  // Products at the saturation of Round, 2^63 - 1, from both sides, for x = -1 and x = 1.
  for (long double k : {0x1p63L - 1, 0x1p63L - 0.5L, 0x1p63L - 1.5L, 0x1p63L - 2, 0x1p63L}) {
    ExpectSamePasses(-1.0L, 2.0L, 2, k);
  }
}

// Random walks of a few passes, from 40-bit starts with steps of 1 to 64 bits placed from 30 bits
// below the start's last kept bit to 30 above it.
TEST(SteppedAbscissaTest, RandomStartsAndSteps) {
  std::mt19937_64 random(0xAB5C155A);
  for (int walk = 0; walk < 20000; ++walk) {
    const int start_exponent = static_cast<int>(random() % 70) - 25;  // 2^-25 to 2^44
    long double start = std::ldexp(static_cast<long double>(random() >> 24), start_exponent - 40);
    if ((random() & 1) != 0) start = -start;
    const int step_bits = 1 + static_cast<int>(random() % 64);
    const uint64_t step_significand = (random() >> (64 - step_bits)) | 1;
    const int step_exponent =
        std::max(-70, start_exponent - 40 + static_cast<int>(random() % 60) - 30);
    const long double step = std::ldexp(static_cast<long double>(step_significand), step_exponent);
    if (step >= 0x1p50L) continue;
    // k from 2^-100 to 2^100, with 1 to 64 bits: products that saturate, vanish, or tie.
    const int k_bits = 1 + static_cast<int>(random() % 64);
    long double k = std::ldexp(static_cast<long double>((random() >> (64 - k_bits)) | 1),
                               static_cast<int>(random() % 200) - 100 - k_bits);
    if ((random() & 3) == 0) k = -k;
    ExpectSamePasses(start, step, 24, k);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace conic
