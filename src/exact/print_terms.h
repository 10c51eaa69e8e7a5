// The one printer behind every exact type: a sum of integer multiples of radicals over one
// positive denominator, written in the chosen syntax. Internal to src/exact.
#pragma once

#include <boost/container/small_vector.hpp>
#include <string>

#include "exact/number.h"

namespace conic::exact {

struct Term {
  Integer coef;         // nonzero
  std::string radical;  // empty for a rational term, else e.g. "√5", "\sqrt{5}", "sqrt(5)"
};

// At most four terms occur (p + q√u with p, q in Q(√d)): they stay inline, no allocation.
using Terms = boost::container::small_vector<Term, 4>;

std::string RadicalOf(const Integer& k, Syntax syntax);
// sqrt of an expression already printed in `syntax`; `compound` when it is not a lone integer.
std::string RadicalOf(const std::string& inner, bool compound, Syntax syntax);
// The two ends of the radical of a compound expression: √( and ), \sqrt{ and }, sqrt( and ).
const char* RadicalOpen(Syntax syntax);
const char* RadicalClose(Syntax syntax);

std::string PrintTerms(const Terms& terms, const Integer& denominator, Syntax syntax);
// The same, appended to `out`.
void AppendTerms(std::string& out, const Terms& terms, const Integer& denominator, Syntax syntax);
// Whether the printed form is one factor: a single term, positive, over denominator 1.
bool IsOneFactor(const Terms& terms, const Integer& denominator);
std::string Grouped(const std::string& printed, bool one_factor);

}  // namespace conic::exact
