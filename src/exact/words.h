// Machine words for the paths that work on int64_t while a value fits: a surd's parts, and
// arithmetic that notes an overflow instead of wrapping. A path gives up once `ok` is false, and
// the general one, which gives the same result, takes the value. Internal to src/exact.
#pragma once

#include <cstdint>
#include <limits>

#include "exact/integer.h"

namespace conic::exact {

// A surd (a + b√d)/c with c > 0, as Surd keeps it.
struct SmallSurd {
  std::int64_t a, b, c, d;
};

// int64_t arithmetic that notes an overflow in `ok` instead of wrapping.
struct Words {
  bool ok = true;
  std::int64_t Mul(std::int64_t x, std::int64_t y) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(x, y, &r)) ok = false;
    return r;
  }
  std::int64_t Add(std::int64_t x, std::int64_t y) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(x, y, &r)) ok = false;
    return r;
  }
  std::int64_t Div(std::int64_t x, std::int64_t y) {
    if (y == 0 || (y == -1 && x == std::numeric_limits<std::int64_t>::min())) {
      ok = false;
      return 0;
    }
    return x / y;
  }
  // >= 0, as Gcd; gcd(0, 0) = 0.
  std::int64_t Gcd(std::int64_t x, std::int64_t y) {
    const std::uint64_t g = Gcd64(Magnitude(x), Magnitude(y));
    if (g > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      ok = false;
      return 1;
    }
    return static_cast<std::int64_t>(g);
  }
};

}  // namespace conic::exact
