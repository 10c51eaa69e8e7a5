// Typed: what a user types to answer the dialogue with these numbers, each on its own line, and
// then, when given, the key that starts the graph ("\n", "k"). The one conversion of coefficients
// into typed text, shared by the tests, the benchmarks, the fuzzers and the sweep tool.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace conic::testing {

template <typename Numbers>
std::string Typed(const Numbers& numbers, std::string_view then = {}) {
  std::string input;
  for (const auto n : numbers) input += std::to_string(n) + "\n";
  return input += then;
}

inline std::string Typed(std::initializer_list<int> numbers, std::string_view then = {}) {
  return Typed<std::initializer_list<int>>(numbers, then);
}

}  // namespace conic::testing
