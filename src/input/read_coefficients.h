// ReadCoefficients: the opening dialogue. Clears the console, shows the title, asks for A to F
// until they form an equation of second order, then brings them into the normal form B >= 0,
// A >= C that the reduction relies on.
#pragma once

#include <cstdint>

#include "core/curve_state.h"
#include "seams/console.h"

namespace conic {

// The accepted range of a coefficient: symmetric, so every negation stays a 16-bit value.
inline constexpr int32_t kCoefficientLimit = 32767;

// Reads A to F with ReadInteger (input/integer_input.h), setting the console location to
// "ReadCoefficients (A)" and so on before each prompt. A number out of range is asked again;
// A = B = C = 0 asks all six again. Failures of the console propagate.
void ReadCoefficients(CurveState& state, Console& console);

// The two normalisation steps on their own: B < 0 negates all six, then A < C exchanges A with C
// and D with E.
void NormaliseCoefficients(CurveState& state);

}  // namespace conic
