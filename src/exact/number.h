// The integers and rationals of the exact path (Boost.Multiprecision, header-only) and the three
// print syntaxes every exact value supports. The square-factor split is in square_split.h.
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

std::string Print(const Rational& r, Syntax syntax);
// The nearest double, computed in software arithmetic only, so every platform gives the same.
double ToDouble(const Rational& r);

}  // namespace conic::exact
