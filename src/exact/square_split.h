// Square factors out of integers and rationals: the split behind every root of the exact path.
// Every number below 2^64 splits completely (trial division by small primes, then Miller-Rabin
// and Pollard's rho on what is left). Larger numbers, such as the integer content of a nested
// radicand, split completely against the primes of the numbers they are made of (the seeds of a
// SquareSeeds scope); a factor shared with a seed that is itself beyond 64 bits is not factored
// but refined into coprime pieces, whose powers show its squares. Beyond that the split goes as
// far as trial division to 10^6 and a perfect-square test: a kernel beyond 64 bits may keep a
// square factor, which the callers must not assume away. Deterministic, and n = root^2 * kernel
// exactly, either way.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "exact/number.h"

namespace conic::exact {

// n = root^2 * kernel for n > 0.
struct SquareSplit {
  Integer root;
  Integer kernel;
};
SquareSplit SplitSquare(const Integer& n);

// sqrt(r) = factor * sqrt(kernel) with r >= 0, factor rational, kernel an integer without the
// square factors SplitSquare finds (1 when r is a square).
struct RationalRoot {
  Rational factor;
  Integer kernel;
};
RationalRoot SqrtOfRational(const Rational& r);
// The same for r = numerator/denominator, both > 0, without forming the rational.
RationalRoot SqrtOfQuotient(const Integer& numerator, const Integer& denominator);

// The exact square root of r when r is the square of a rational.
bool IsRationalSquare(const Rational& r, Rational* root);

// The prime factors of n < 2^64 in increasing order, each once per power.
std::vector<uint64_t> PrimeFactors(uint64_t n);

// While it lives, the splits of numbers beyond 64 bits look first for the primes of its seeds:
// the numbers a computation builds its radicands from (coefficients, invariants, the
// discriminant), whose products and quotients can exceed 64 bits while the seeds themselves do
// not. Most computations never need them, so they can be given as a function that lists them,
// called the first time a split does. Scopes nest; the inner one replaces the outer.
class SquareSeeds {
 public:
  explicit SquareSeeds(std::vector<Integer> seeds);
  explicit SquareSeeds(std::function<void(std::vector<Integer>&)> list);
  ~SquareSeeds();
  SquareSeeds(const SquareSeeds&) = delete;
  SquareSeeds& operator=(const SquareSeeds&) = delete;

  // The seeds as magnitudes above 1.
  const std::vector<Integer>& Seeds();

 private:
  std::function<void(std::vector<Integer>&)> list_;
  std::vector<Integer> seeds_;
  bool listed_ = false;
  SquareSeeds* outer_;
};

}  // namespace conic::exact
