// Software floating point for the nearest double of an exact value. 96-bit significands and
// cancellation-free forms (a - b = (a^2 - b^2)/(a + b)) keep the relative error far below half
// an ulp of a double; the arithmetic is Boost's cpp_bin_float, so no libm is involved and native
// and wasm builds give the same digits. Internal to src/exact.
#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>

#include "exact/number.h"

namespace conic::exact {

using Approx = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<96, boost::multiprecision::digit_base_2>,
    boost::multiprecision::et_off>;

class Surd;
class Root;

// From the integers without Boost's generic conversion (GCC warns falsely inside it).
Approx ApproxOf(const Integer& n);
Approx ApproxOf(const Rational& r);
Approx ApproxOf(const Surd& s);
Approx ApproxOf(const Root& r);
double NearestDouble(const Approx& x);
Approx SquareRoot(const Approx& x);

}  // namespace conic::exact
