// The integers and rationals of the exact path (machine words, Boost.Multiprecision past them),
// the three print syntaxes every exact value supports, and the square-factor split behind every
// root.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "exact/integer.h"
#include "exact/rational.h"

namespace conic::exact {

// Text: Unicode minus and roots, a/b. Latex: \frac, \sqrt. Json: integers, + - * / ( ) and
// sqrt(...) only, e.g. "(5 + sqrt(13))/2".
enum class Syntax { Text, Latex, Json };

// The greatest common divisor, >= 0.
inline Integer Gcd(const Integer& x, const Integer& y) { return gcd(x, y); }

// x / y rounded toward zero.
inline Integer Quotient(const Integer& x, const Integer& y) { return x / y; }

// The value as an int64_t when it fits, for printers and loops that work on machine words.
inline std::optional<int64_t> AsInt64(const Integer& n) {
  if (!n.IsSmall()) return std::nullopt;
  return n.Small();
}

// The value as a uint64_t when it is >= 0 and fits.
std::optional<uint64_t> AsUint64(const Integer& n);

inline int Sign(const Rational& r) { return r.sign(); }
inline const Integer& Numerator(const Rational& r) { return r.num(); }
inline const Integer& Denominator(const Rational& r) { return r.den(); }
inline bool IsInteger(const Rational& r) { return r.IsInteger(); }

// How hard SplitSquare looks for square factors. Full: the kernel is squarefree whenever
// n < 2^64 (trial division up to the cube root, below 2.65·10^6, then a perfect-square test of
// what is left: it has at most two prime factors); beyond that it is as far as trial division
// to 2.65·10^6 and the perfect-square test find. Light: trial division to 1000 and the
// perfect-square test, for the integer content of nested radicands, where a textbook takes
// out no more than small squares and speed matters. Either way the result is deterministic.
enum class Effort { Full, Light };

// n = root^2 * kernel for n > 0. Full results for 64-bit n are memoised.
struct SquareSplit {
  Integer root;
  Integer kernel;
};
SquareSplit SplitSquare(const Integer& n, Effort effort = Effort::Full);

// sqrt(r) = factor * sqrt(kernel) with r >= 0, factor rational, kernel an integer without the
// square factors that `effort` finds (1 when r is a square).
struct RationalRoot {
  Rational factor;
  Integer kernel;
};
RationalRoot SqrtOfRational(const Rational& r, Effort effort = Effort::Full);

// The exact square root of r when r is the square of a rational.
bool IsRationalSquare(const Rational& r, Rational* root);

std::string Print(const Rational& r, Syntax syntax);
// The nearest double, computed in software arithmetic only, so every platform gives the same.
double ToDouble(const Rational& r);

}  // namespace conic::exact
