// The integers and rationals of the exact path (Boost.Multiprecision, header-only), the three
// print syntaxes every exact value supports, and the square-factor split behind every root.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>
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

int Sign(const Rational& r);
Integer Numerator(const Rational& r);
Integer Denominator(const Rational& r);
bool IsInteger(const Rational& r);

// n = root^2 * kernel for n > 0. The kernel is squarefree whenever n < 2^64 (trial division up
// to the cube root, then a perfect-square test of what is left); beyond that it is as far as
// trial division to 10^6 and the perfect-square test find. Results for 64-bit n are memoised.
struct SquareSplit {
  Integer root;
  Integer kernel;
};
SquareSplit SplitSquare(const Integer& n);

// sqrt(r) = factor * sqrt(kernel) with r >= 0, factor rational, kernel a squarefree integer (1
// when r is a square).
struct RationalRoot {
  Rational factor;
  Integer kernel;
};
RationalRoot SqrtOfRational(const Rational& r);

// The exact square root of r when r is the square of a rational.
bool IsRationalSquare(const Rational& r, Rational* root);

std::string Print(const Rational& r, Syntax syntax);
// The nearest double, computed in software arithmetic only, so every platform gives the same.
double ToDouble(const Rational& r);

}  // namespace conic::exact
