// The parameter values t of the ellipse's outline, one step of 2pi/1000 after another as stored
// reals, and their cosines and sines in the working precision.
#pragma once

#include <cmath>
#include <cstddef>

#include "core/real.h"

namespace conic {

// The thousandth t lies just below the end and is still drawn.
inline constexpr size_t kTurns = 1000;

// Calls visit(i, t) for each t of the outline in order: `for (Real t = step; t <= end; t = t +
// step)` with end = 6.283186 (2pi to seven digits) and step = end / 1000, both stored reals.
template <typename Visit>
void ForEachTurn(Visit&& visit) {
  const Real end = 6.283186L;
  const Real step = end / 1000.0L;
  size_t i = 0;
  for (Real t = step; t <= end; t = t + step) visit(i++, static_cast<long double>(t));
}

struct Turn {
  long double cos;
  long double sin;
};

// The cosine and sine of the libm the program runs on, at t.
inline Turn TurnOf(long double t) { return {std::cos(t), std::sin(t)}; }

// The cosine and sine at the i-th t, which is t. A native build takes them from a table it makes
// with TurnOf itself (libm reduces each of these arguments in multiple precision, a sixth of a
// whole headless run); ellipse_test compares every entry with TurnOf.
Turn TurnAt(size_t i, long double t);

}  // namespace conic
