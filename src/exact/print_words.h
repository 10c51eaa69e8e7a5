// The printer of print_terms.h over machine words, for values whose parts all fit in int64_t: it
// writes the bytes AppendTerms would write for the same terms, without building Integers on the
// way. It pays: 34% of the instructions of the solve benchmark's mix (scripts/bench_solve.sh).
// Internal to src/exact; tests/exact/root_test.cpp holds it to the general printer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "exact/number.h"

namespace conic::exact {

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

}  // namespace conic::exact
