// The one printer behind every exact type: a sum of integer multiples of radicals over one
// positive denominator, written in the chosen syntax. Internal to src/exact.
#pragma once

#include <boost/container/small_vector.hpp>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "exact/number.h"
#include "exact/print_words.h"

namespace conic::exact {

// A term is coef, coef·√radicand or coef·radical. The radical's text is not owned: it lives in
// the caller's printed radicands and must outlive the printing, so that no term copies it.
struct Term {
  Integer coef;                // nonzero
  std::string_view radical{};  // a radical already printed in the syntax, e.g. "sqrt(2 + sqrt(2))"
  Integer radicand = 0;        // k > 1 for √k, printed in place; 0 otherwise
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

class Surd;
class Root;
// Print (PrintGrouped when `grouped`) of Root and Surd without their machine-word paths: the
// bytes those must match.
void AppendGeneral(std::string& out, const Surd& s, Syntax syntax, bool grouped = false);
void AppendGeneral(std::string& out, const Root& x, Syntax syntax, bool grouped = false);

}  // namespace conic::exact
