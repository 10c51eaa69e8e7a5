#include "generate/equation_text.h"

#include <cassert>
#include <limits>

namespace conic::generate {

namespace {

std::int64_t Whole(const exact::Rational& v) {
  assert(v.IsInteger() && exact::Numerator(v).IsSmall() &&
         exact::Numerator(v).Small() != std::numeric_limits<std::int64_t>::min() &&
         "a task's coefficient that is not a whole number within a machine word");
  return exact::Numerator(v).Small();
}

}  // namespace

std::array<std::int64_t, 6> WholeTerms(const solve::Coefficients& e) {
  return {Whole(e.A), Whole(2 * e.B), Whole(e.C), Whole(2 * e.D), Whole(2 * e.E), Whole(e.F)};
}

std::string EquationText(const solve::Coefficients& equation, Notation notation) {
  return conic::EquationText(WholeTerms(equation), notation);
}

}  // namespace conic::generate
