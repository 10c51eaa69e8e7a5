// conic_fingerprint: runs the whole program in-process (scripted console, in-memory screen) over a
// set of equations and prints one line per equation: the six coefficients, the exit status and
// hashes of the report text and of the final screen. Built natively and for WebAssembly from this
// one file, so the two builds can be compared line by line.
//
//   conic_fingerprint grid R         every sextuple in -R..R (A = B = C = 0 left out)
//   conic_fingerprint random N SEED  N sextuples drawn uniformly from -32767..32767
//   conic_fingerprint split N SEED   N products of two linear factors and N parabolic (AC = B^2)
//   conic_fingerprint show A B C D E F   the report and the hash line of one equation
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/driver.h"
#include "platform/failure.h"
#include "platform/memory_graphics.h"
#include "platform/scripted_console.h"

namespace {

using Sextuple = std::array<int32_t, 6>;

uint64_t Fnv1a(const uint8_t* data, size_t size) {
  uint64_t hash = 14695981039346656037ULL;
  for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 1099511628211ULL;
  return hash;
}

// A generator whose sequence is the same on every platform.
class SplitMix64 {
 public:
  explicit SplitMix64(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  int32_t Uniform(int32_t low, int32_t high) {
    return low + static_cast<int32_t>(Next() % static_cast<uint64_t>(high - low + 1));
  }

 private:
  uint64_t state_;
};

struct Run {
  int status = 0;
  std::string report;
  uint64_t screen_hash = 0;
};

Run RunOne(const Sextuple& s) {
  std::string input;
  for (int32_t v : s) input += std::to_string(v) + "\n";
  input += "k";  // the key of the prompt; the graph's key wait needs none in memory
  conic::ScriptedConsole console(input);
  conic::MemoryGraphics graphics;
  Run run;
  try {
    conic::RunProgram(console, graphics);
  } catch (const conic::Failure& failure) {
    run.status = failure.status();
    console.Write(failure.what());
  }
  run.report = console.output();
  const std::vector<uint8_t>& pixels = graphics.screen().pixels();
  run.screen_hash = Fnv1a(pixels.data(), pixels.size());
  return run;
}

void PrintLine(const Sextuple& s, const Run& run) {
  const uint64_t report_hash =
      Fnv1a(reinterpret_cast<const uint8_t*>(run.report.data()), run.report.size());
  std::printf("%d %d %d %d %d %d %d %016llx %016llx\n", s[0], s[1], s[2], s[3], s[4], s[5],
              run.status, static_cast<unsigned long long>(report_hash),
              static_cast<unsigned long long>(run.screen_hash));
}

bool SecondOrder(const Sextuple& s) { return s[0] != 0 || s[1] != 0 || s[2] != 0; }

bool InRange(const Sextuple& s) {
  for (int32_t v : s)
    if (v < -32767 || v > 32767) return false;
  return true;
}

void Grid(int r) {
  Sextuple s;
  for (s[0] = -r; s[0] <= r; ++s[0])
    for (s[1] = -r; s[1] <= r; ++s[1])
      for (s[2] = -r; s[2] <= r; ++s[2])
        for (s[3] = -r; s[3] <= r; ++s[3])
          for (s[4] = -r; s[4] <= r; ++s[4])
            for (s[5] = -r; s[5] <= r; ++s[5])
              if (SecondOrder(s)) PrintLine(s, RunOne(s));
}

void Random(int count, uint64_t seed) {
  SplitMix64 random(seed);
  for (int i = 0; i < count; ++i) {
    Sextuple s;
    for (int32_t& v : s) v = random.Uniform(-32767, 32767);
    if (SecondOrder(s)) PrintLine(s, RunOne(s));
  }
}

// Equations whose kind rests on an exact zero: (a1 x + b1 y + c1)(a2 x + b2 y + c2) = 0 gives
// intersecting, parallel or coincident lines, and A = p^2, B = pq, C = q^2 a parabola or lines.
void Split(int count, uint64_t seed) {
  SplitMix64 random(seed);
  for (int made = 0; made < count;) {
    const int64_t a1 = random.Uniform(-60, 60), b1 = random.Uniform(-60, 60);
    const int64_t c1 = random.Uniform(-180, 180), a2 = random.Uniform(-60, 60);
    const int64_t b2 = random.Uniform(-60, 60), c2 = random.Uniform(-180, 180);
    const int64_t two_b = a1 * b2 + a2 * b1, two_d = a1 * c2 + a2 * c1, two_e = b1 * c2 + b2 * c1;
    if (two_b % 2 != 0 || two_d % 2 != 0 || two_e % 2 != 0) continue;
    Sextuple s = {static_cast<int32_t>(a1 * a2),   static_cast<int32_t>(two_b / 2),
                  static_cast<int32_t>(b1 * b2),   static_cast<int32_t>(two_d / 2),
                  static_cast<int32_t>(two_e / 2), static_cast<int32_t>(c1 * c2)};
    if (!SecondOrder(s) || !InRange(s)) continue;
    PrintLine(s, RunOne(s));
    ++made;
  }
  for (int made = 0; made < count;) {
    const int32_t p = random.Uniform(-181, 181), q = random.Uniform(-181, 181);
    Sextuple s = {p * p,
                  p * q,
                  q * q,
                  random.Uniform(-32767, 32767),
                  random.Uniform(-32767, 32767),
                  random.Uniform(-32767, 32767)};
    if (!SecondOrder(s)) continue;
    PrintLine(s, RunOne(s));
    ++made;
  }
}

int Usage() {
  std::fputs("usage: conic_fingerprint grid R | random N SEED | split N SEED | show A B C D E F\n",
             stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "grid") {
    Grid(std::atoi(args[1].c_str()));
  } else if (args.size() == 3 && (args[0] == "random" || args[0] == "split")) {
    const int count = std::atoi(args[1].c_str());
    const uint64_t seed = std::strtoull(args[2].c_str(), nullptr, 10);
    args[0] == "random" ? Random(count, seed) : Split(count, seed);
  } else if (args.size() == 7 && args[0] == "show") {
    Sextuple s;
    for (int i = 0; i < 6; ++i) s[i] = std::atoi(args[i + 1].c_str());
    const Run run = RunOne(s);
    std::fputs(run.report.c_str(), stdout);
    std::fputs("\n", stdout);
    PrintLine(s, run);
  } else {
    return Usage();
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
