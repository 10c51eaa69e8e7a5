// The integers and rationals of the exact path (machine words, Boost.Multiprecision past them)
// and the three print syntaxes every exact value supports. The square-factor split is in
// square_split.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "exact/integer.h"
#include "exact/rational.h"
#include "exact/syntax.h"

namespace conic::exact {

// The value as an int64_t when it fits, for printers and loops that work on machine words.
inline std::optional<int64_t> AsInt64(const Integer& n) {
  if (!n.IsSmall()) return std::nullopt;
  return n.Small();
}

// The value as a uint64_t when it is >= 0 and fits.
std::optional<uint64_t> AsUint64(const Integer& n);

}  // namespace conic::exact
