// The one printer behind every exact type: a sum of integer multiples of radicals over one
// positive denominator, written in the chosen syntax. Internal to src/exact.
#pragma once

#include <boost/container/small_vector.hpp>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "exact/number.h"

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

// The same printer over machine words, for values whose parts all fit in int64_t: it writes the
// bytes AppendTerms would write for the same terms, without building Integers on the way.
// A surd (a + b√d)/c with c > 0, as Surd keeps it.
struct SmallSurd {
  std::int64_t a, b, c, d;
};
// No default member values, so that an array of them costs nothing until it is filled.
struct SmallTerm {
  std::int64_t coef;        // nonzero
  std::int64_t radicand;    // k for coef·√k, printed in place; 0 otherwise
  const SmallSurd* nested;  // s for coef·√s when radicand is 0, or null
};
// At most four terms over a positive denominator; `grouped` puts parentheses around what does
// not read as one factor, as Grouped(..., IsOneFactor(...)) does.
void AppendSmallTerms(std::string& out, const SmallTerm* terms, std::size_t count,
                      std::int64_t denominator, Syntax syntax, bool grouped = false);
void AppendSmallSurd(std::string& out, const SmallSurd& s, Syntax syntax, bool grouped = false);

class Surd;
class Root;
// Print (PrintGrouped when `grouped`) of Root and Surd without their machine-word paths: the
// bytes those must match.
void AppendGeneral(std::string& out, const Surd& s, Syntax syntax, bool grouped = false);
void AppendGeneral(std::string& out, const Root& x, Syntax syntax, bool grouped = false);

}  // namespace conic::exact
