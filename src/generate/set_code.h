// The six-letter code that names a set on its sheets: a hash of the seed and of every option of
// the request, so a task sheet names its set without the seed that would make the key again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "generate/kind.h"

namespace conic::generate {

// What the curve and the surface sets hash differently. Codes already printed on sheets must keep
// naming their sets, so each family keeps its own start and its own step of the mix.
struct CodeHash {
  std::uint64_t salt = 0;  // xored into the seed, so the same options name different sets
  std::uint64_t step = 0;  // added before each mix
};

// splitmix64's finaliser: every bit of the input moves about half of the output's.
inline std::uint64_t MixBits(std::uint64_t x, std::uint64_t step) {
  x += step;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// Any request with seed, level, count, variants and kinds (an empty kind hashes apart from all).
template <class Request>
std::string HashedSetCode(const Request& request, CodeHash hash) {
  const auto mix = [&](std::uint64_t x) { return MixBits(x, hash.step); };
  std::uint64_t h = mix(request.seed ^ hash.salt);
  h = mix(h ^ static_cast<std::uint64_t>(request.level));
  h = mix(h ^ static_cast<std::uint64_t>(request.count));
  h = mix(h ^ static_cast<std::uint64_t>(request.variants));
  for (const auto& kind : request.kinds)
    h = mix(h ^ (kind ? static_cast<std::uint64_t>(*kind) + 1 : 0));
  static constexpr char kAlphabet[] = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
  std::string code;
  for (int i = 0; i < 6; ++i, h >>= 5) code += kAlphabet[h & 31];
  return code;
}

}  // namespace conic::generate
