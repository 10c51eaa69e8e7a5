// Extended precision on the web: emscripten's long double is IEEE quad (113-bit significand),
// the native program's is x87 extended (64-bit significand, the same exponent range). The web
// build wraps the libcalls of long double arithmetic (__addtf3, __subtf3, __multf3, __divtf3) and
// the math functions the program uses (sqrtl, sinl, cosl, atanl, expl, nearbyintl, rintl) so that
// each result is rounded to a 64-bit significand, as the x87 unit rounds it. The reals stored by
// the program then come out as on the native build, bit for bit.
#pragma once

namespace conic {

// The value rounded to a 64-bit significand, to nearest with ties to even. Infinities, NaNs,
// zeros and quad subnormals pass unchanged.
long double RoundToExtended(long double value);

// Correctly rounded square root to a 64-bit significand, as x87 fsqrt gives it.
long double ExtendedSqrt(long double value);

// sin, cos, atan and exp computed to about 105 bits in quad arithmetic and then rounded to a
// 64-bit significand: correctly rounded. The native C library's x87 versions are within one unit
// of that and off by it for about one argument in a hundred (exp: one in fifteen); a stored real
// keeps 40 of the 64 bits, so that unit reaches it only at a rounding tie.
long double ExtendedSin(long double x);
long double ExtendedCos(long double x);
long double ExtendedAtan(long double x);
long double ExtendedExp(long double x);

// The nearest integer, halves to even, exactly (nearbyintl and rintl).
long double ExtendedNearbyint(long double x);

}  // namespace conic
