// The significant digits JSON numbers are printed with, computed by integer arithmetic: the
// correctly rounded 15-, 16- or 17-digit decimal of a double, the first that reads back as the
// same double. The same digits printf and strtod give, at a small fraction of their cost.
#pragma once

#include <cstdint>

namespace conic::solve {

struct DecimalDigits {
  std::uint64_t digits;  // without trailing zeros, > 0
  int count;             // how many digits `digits` has
  int exponent;          // |value| = d.ddd × 10^exponent
};

// The digits of |value|, or false when |value| lies outside [1e-7, 1e17), where 128-bit integers
// no longer hold the scaled value exactly; the caller then prints through the C library.
bool ShortestDigits(double value, DecimalDigits* out);

}  // namespace conic::solve
