// The integers and rationals of the exact path (Boost.Multiprecision, header-only), the three
// print syntaxes every exact value supports, and the square-factor split behind every root.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>
#include <optional>
#include <string>

namespace conic::exact {

// Expression templates off: values are stored and passed around, never composed lazily, and
// `auto` then always means a number.
using Integer = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                              boost::multiprecision::et_off>;
using Rational = boost::multiprecision::number<
    boost::multiprecision::rational_adaptor<boost::multiprecision::cpp_int_backend<>>,
    boost::multiprecision::et_off>;

// Text: Unicode minus and roots, a/b. Latex: \frac, \sqrt. Json: integers, + - * / ( ) and
// sqrt(...) only, e.g. "(5 + sqrt(13))/2".
enum class Syntax { Text, Latex, Json };

// The greatest common divisor, >= 0; one-limb values skip Boost's general loop.
Integer Gcd(const Integer& x, const Integer& y);

// x / y rounded toward zero, as Boost divides; one-limb values skip its general long division.
Integer Quotient(const Integer& x, const Integer& y);

// The value as an int64_t when it fits, for printers and loops that work on machine words.
std::optional<int64_t> AsInt64(const Integer& n);

int Sign(const Rational& r);
Integer Numerator(const Rational& r);
Integer Denominator(const Rational& r);
bool IsInteger(const Rational& r);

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
