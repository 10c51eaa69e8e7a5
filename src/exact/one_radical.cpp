/*
 * Runs the shared radical algorithm on Integer, whose steps never give up, so false can only mean
 * a content that is not positive, which throws.
 */
#include "exact/one_radical.h"

#include <stdexcept>

namespace conic::exact {

OneRadical OneRadicalOf(const Surd& q, const Surd& u) {
  detail::IntegerSteps steps;
  OneRadical r;
  if (!detail::OneRadicalSteps(steps, q.num_a(), q.num_b(), q.den(), u.num_a(), u.num_b(), u.den(),
                               u.d(), q.Sign(), &r)) {
    throw std::logic_error("one radical of a zero q²u");
  }
  return r;
}

}  // namespace conic::exact
