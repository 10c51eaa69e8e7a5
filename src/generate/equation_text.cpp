#include "generate/equation_text.h"

#include <cassert>
#include <cstdint>
#include <limits>

namespace conic::generate {

std::string EquationText(const Polynomial& poly, Notation notation) {
  std::array<std::int64_t, 6> terms;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    // The levels keep every coefficient within ±1000.
    assert(poly[i].IsSmall() && poly[i].Small() != std::numeric_limits<std::int64_t>::min() &&
           "a task's coefficient beyond a machine word");
    terms[i] = poly[i].Small();
  }
  return conic::EquationText(terms, notation);
}

}  // namespace conic::generate
