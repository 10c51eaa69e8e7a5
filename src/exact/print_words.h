// Every printer over machine words, for values whose parts fit in int64_t: each writes the bytes
// the general printer writes (print_terms.h's terms, an Integer's digits) without building an
// Integer on the way. Each pays on the solve benchmark's mix (scripts/bench_solve.sh, callgrind):
// without Root's the mix takes 33% more instructions, without Surd's 4%, without the JSON
// printer's integers 5%. tests/exact/root_test.cpp holds the terms to the general printer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "exact/digits.h"
#include "exact/number.h"
#include "exact/words.h"

namespace conic::exact {

class Root;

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
// Root::Print (PrintGrouped when `grouped`) for a root whose parts and terms all fit in machine
// words; false, with nothing written, for any other. The root comes first, where Root::Print has
// `this`: the call moves no argument.
bool AppendSmallRoot(const Root& x, std::string& out, Syntax syntax, bool grouped);

// The decimal digits of n, '-' first when negative, at p, for |n| of at most kRoom digits (the
// default holds any int64_t); returns their end. It writes kRoom + 1 bytes whatever the digits:
// a copy of fixed length is a few moves where one of the digits' own length would be a call.
template <std::size_t kRoom = 20>
inline char* WriteSmallInteger(char* p, std::int64_t n) {
  char digits[2 * kRoom] = {};
  char* const end = digits + kRoom;
  const char* begin = WriteDigits(end, Magnitude(n));
  if (n < 0) *p++ = '-';
  std::memcpy(p, begin, kRoom);
  return p + (end - begin);
}
// The bytes WriteSmallInteger writes for any int64_t.
inline constexpr std::size_t kSmallIntegerRoom = 21;

}  // namespace conic::exact
