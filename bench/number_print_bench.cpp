// The two steps behind every JSON value's "value": the nearest double of an exact root and the
// shortest decimal of a double, each beside the general path it replaces for the usual values
// (96-bit software floating point; printf and strtod).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "exact/approx.h"
#include "exact/root.h"
#include "solve/json_writer.h"

namespace conic {
namespace {

const std::vector<double>& Doubles() {
  static const std::vector<double> values = [] {
    std::mt19937_64 random(3);
    std::vector<double> out;
    for (int i = 0; i < 256; ++i) {
      const double x = static_cast<double>(random() % 2000001) / (1 + random() % 4096);
      out.push_back(std::sqrt(x) * (i % 2 ? 1 : -1));
    }
    return out;
  }();
  return values;
}

// Roots of the kind a solution prints: a rational plus a multiple of the root of a surd.
const std::vector<exact::Root>& Roots() {
  static const std::vector<exact::Root> roots = [] {
    std::vector<exact::Root> out;
    for (int i = 1; i <= 64; ++i) {
      const exact::Surd p(exact::Rational(-397 + i) / 345, 0, 685);
      const exact::Surd q(exact::Rational(1) / (345 + i), 0, 685);
      const exact::Surd u(exact::Rational(-34026 + 7 * i), exact::Rational(11342), 685);
      out.push_back(exact::Root::Make(p, q, u));
    }
    return out;
  }();
  return roots;
}

void JsonNumber(benchmark::State& state) {
  std::string out;
  for (auto _ : state) {
    out.clear();
    for (double x : Doubles()) solve::AppendJsonNumber(out, x);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * Doubles().size());
}
BENCHMARK(JsonNumber);

void JsonNumberByLibc(benchmark::State& state) {
  std::string out;
  for (auto _ : state) {
    out.clear();
    for (double x : Doubles()) solve::AppendJsonNumberByLibc(out, x);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * Doubles().size());
}
BENCHMARK(JsonNumberByLibc);

void RootToDouble(benchmark::State& state) {
  for (auto _ : state)
    for (const exact::Root& r : Roots()) benchmark::DoNotOptimize(r.ToDouble());
  state.SetItemsProcessed(state.iterations() * Roots().size());
}
BENCHMARK(RootToDouble);

void RootToDoubleBy96Bits(benchmark::State& state) {
  for (auto _ : state)
    for (const exact::Root& r : Roots())
      benchmark::DoNotOptimize(exact::NearestDouble(exact::ApproxOf(r)));
  state.SetItemsProcessed(state.iterations() * Roots().size());
}
BENCHMARK(RootToDoubleBy96Bits);

}  // namespace
}  // namespace conic
