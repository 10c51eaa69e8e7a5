// The Boost side of Integer: the cpp_int a large value lives in, and the conversions both ways.
// Internal to src/exact (and its tests, which check Integer against Boost).
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include "exact/integer.h"

namespace conic::exact {

// Expression templates off: values are stored and passed around, never composed lazily.
using BoostInt = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                               boost::multiprecision::et_off>;

struct BigInteger {
  BoostInt value;
};

BoostInt ToBoost(const Integer& n);
// Inline when the value fits in int64_t.
Integer FromBoost(BoostInt n);

}  // namespace conic::exact
