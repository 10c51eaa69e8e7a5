// The exact number types on their own: rationals of a few digits (the inline path every solution
// lives on), and integers past 64 bits (the heap path a product or a sum takes when it overflows).
#include <benchmark/benchmark.h>

#include <vector>

#include "exact/number.h"
#include "exact/surd.h"

namespace conic::exact {
namespace {

std::vector<Rational> SmallRationals() {
  std::vector<Rational> all;
  for (int n = -20; n <= 20; n += 3)
    for (int d = 1; d <= 12; d += 5) all.push_back(Rational(n, d));
  return all;
}

void RationalSmall(benchmark::State& state) {
  const std::vector<Rational> all = SmallRationals();
  for (auto _ : state) {
    Rational sum = 0;
    for (size_t i = 0; i + 1 < all.size(); ++i) sum += all[i] * all[i + 1] - all[i] / 7;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * (all.size() - 1) * 3);
}
BENCHMARK(RationalSmall);

void SurdSmall(benchmark::State& state) {
  const std::vector<Surd> all = {Surd(1, 2, 5), Surd(Rational(3, 2), -1, 5), Surd(Rational(-7, 3)),
                                 Surd(0, Rational(1, 4), 5), Surd(2)};
  for (auto _ : state) {
    Surd sum = 0;
    for (const Surd& x : all)
      for (const Surd& y : all) sum += x * y;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * all.size() * all.size() * 2);
}
BENCHMARK(SurdSmall);

// Products that leave a machine word and quotients that come back into one.
void IntegerAcrossTheWord(benchmark::State& state) {
  const Integer a = Integer(3037000499) * 5, b = Integer(4294967311);
  for (auto _ : state) {
    const Integer big = a * b * b;
    benchmark::DoNotOptimize(big / b / b + gcd(big, a));
  }
  state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(IntegerAcrossTheWord);

}  // namespace
}  // namespace conic::exact
