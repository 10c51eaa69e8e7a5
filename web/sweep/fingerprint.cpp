// conic_fingerprint: runs the whole program in-process (scripted console, in-memory screen) over a
// set of equations and prints one line per equation: the six coefficients, the exit status and
// hashes of the report text, of the final screen and of the stored values of CurveState. Built
// natively and for WebAssembly from this one file, so the two builds can be compared line by line.
//
//   conic_fingerprint grid R         every sextuple in -R..R (A = B = C = 0 left out)
//   conic_fingerprint random N SEED  N sextuples drawn uniformly from -32767..32767
//   conic_fingerprint split N SEED   N products of two linear factors and N parabolic (AC = B^2)
//   conic_fingerprint near N SEED    N nearly singular forms with large coefficients
//   conic_fingerprint ops N SEED     the long double operations themselves on N argument pairs:
//                                    one line per result, its 64-bit significand and exponent
//   conic_fingerprint show A B C D E F   the report and the hash line of one equation
//
// A last argument K/N runs only every Nth equation from the Kth on (shards for parallel runs);
// every hash line starts with the equation's number in its set, so shards merge by sorting.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/driver.h"
#include "core/curve_state.h"
#include "core/failure.h"
#include "platform/null/null_display.h"
#include "platform/null/scripted_console.h"
#include "plot/draw_graph.h"
#include "plot/screen_graphics.h"
#include "support/typed_input.h"

namespace {

using Sextuple = std::array<int32_t, 6>;

struct Shard {
  uint64_t index = 0;
  uint64_t count = 1;
};
Shard shard;
uint64_t next_case = 0;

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
  std::string state;
  uint64_t screen_hash = 0;
};

// The stored reals as platform-neutral text (sign, 40-bit significand, exponent), so that a
// difference in the last stored bit shows even where the report and the screen hide it.
std::string StoredReal(long double v) {
  int exponent = 0;
  const long double fraction = std::frexp(v, &exponent);
  // A stored real has 40 significant bits, so the scaled fraction is whole: the cast is exact.
  const long long significand =
      static_cast<long long>(std::ldexp(fraction, conic::Real::kSignificandBits));
  return std::to_string(significand) + "p" + std::to_string(exponent) + " ";
}

std::string StateText(const conic::CurveState& s) {
  std::string text;
  for (int v : {s.A, s.B, s.C, s.D, s.E, s.F}) text += std::to_string(v) + " ";
  for (const conic::Real& r :
       {s.K, s.D1, s.E1, s.Lambda1, s.Lambda2, s.Phi, s.X0, s.Y0, s.P1, s.P2})
    text += StoredReal(r);
  text += std::to_string(static_cast<int>(s.CurveType));
  return text;
}

Run RunOne(const Sextuple& s) {
  // With the key of the prompt; the graph's key wait needs none in memory.
  conic::ScriptedConsole console(conic::testing::Typed(s, "k"));
  conic::NullDisplay display;
  conic::ScreenGraphics graphics(display);
  conic::CurveState state;
  Run run;
  try {
    // RunProgram's two halves, so the state can be seen afterwards.
    conic::RunTextSide(state, console);
    try {
      conic::DrawGraph(state, graphics);
    } catch (const conic::RuntimeError& error) {
      if (!error.location().empty()) throw;
      throw conic::RuntimeError(error.code(), "DrawGraph");
    }
  } catch (const conic::Failure& failure) {
    run.status = failure.status();
    console.Write(failure.what());
  }
  run.report = console.output();
  run.state = StateText(state);
  const std::vector<uint8_t> pixels = graphics.screen().Unpacked();
  run.screen_hash = Fnv1a(pixels.data(), pixels.size());
  return run;
}

void PrintLine(uint64_t number, const Sextuple& s, const Run& run) {
  const uint64_t report_hash =
      Fnv1a(reinterpret_cast<const uint8_t*>(run.report.data()), run.report.size());
  const uint64_t state_hash =
      Fnv1a(reinterpret_cast<const uint8_t*>(run.state.data()), run.state.size());
  std::printf("%llu %d %d %d %d %d %d %d %016llx %016llx %016llx\n",
              static_cast<unsigned long long>(number), s[0], s[1], s[2], s[3], s[4], s[5],
              run.status, static_cast<unsigned long long>(report_hash),
              static_cast<unsigned long long>(run.screen_hash),
              static_cast<unsigned long long>(state_hash));
}

// Runs and prints the equation when it belongs to this shard.
void Case(const Sextuple& s) {
  const uint64_t number = next_case++;
  if (number % shard.count == shard.index) PrintLine(number, s, RunOne(s));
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
              if (SecondOrder(s)) Case(s);
}

void Random(int count, uint64_t seed) {
  SplitMix64 random(seed);
  for (int i = 0; i < count; ++i) {
    Sextuple s;
    for (int32_t& v : s) v = random.Uniform(-32767, 32767);
    if (SecondOrder(s)) Case(s);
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
    Case(s);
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
    Case(s);
    ++made;
  }
}

// Nearly singular quadratic forms with large coefficients, where the smaller eigenvalue comes
// out of a cancellation and the working precision shows in its stored bits: A = n + 1, B = n,
// C = n - 1 (AC - B^2 = -1), and C the nearest whole number to B^2 / A.
void Near(int count, uint64_t seed) {
  SplitMix64 random(seed);
  for (int made = 0; made < count;) {
    Sextuple s;
    if (made % 2 == 0) {
      const int32_t n = random.Uniform(2, 32766);
      s = {n + 1, n, n - 1, 0, 0, 0};
    } else {
      const int64_t b = random.Uniform(1000, 32766),
                    a = random.Uniform(static_cast<int32_t>(b), 32767);
      s = {static_cast<int32_t>(a),
           static_cast<int32_t>(b),
           static_cast<int32_t>((b * b + a / 2) / a),
           0,
           0,
           0};
    }
    for (int i = 3; i < 6; ++i) s[i] = random.Uniform(-32767, 32767);
    if (random.Next() % 2) s[1] = -s[1];
    if (!InRange(s)) continue;
    Case(s);
    ++made;
  }
}

// A long double with a random 64-bit significand and an exponent in [low, high]: exactly the
// same value on every platform, since it needs no more than 64 bits.
long double RandomExtended(SplitMix64& random, int low, int high) {
  const uint64_t significand = random.Next() | (uint64_t{1} << 63);
  const long double magnitude =
      std::ldexp(static_cast<long double>(significand), random.Uniform(low, high) - 64);
  return random.Next() % 2 ? -magnitude : magnitude;
}

void PrintExtended(const char* op, int i, long double v) {
  int exponent = 0;
  const long double fraction = std::frexp(v, &exponent);
  // 64 significant bits at most, so the scaled fraction is whole: the cast is exact.
  const unsigned long long significand =
      static_cast<unsigned long long>(std::ldexp(std::fabs(fraction), 64));
  std::printf("%s %d %c%016llx %d\n", op, i, std::signbit(v) ? '-' : '+', significand, exponent);
}

void Ops(int count, uint64_t seed) {
  SplitMix64 random(seed);
  for (int i = 0; i < count; ++i) {
    const long double a = RandomExtended(random, -20, 20), b = RandomExtended(random, -20, 20);
    const long double angle = RandomExtended(random, -8, 3);  // |angle| < 8, the plot's range
    PrintExtended("a", i, a);
    PrintExtended("b", i, b);
    PrintExtended("angle", i, angle);
    PrintExtended("add", i, a + b);
    PrintExtended("sub", i, a - b);
    PrintExtended("mul", i, a * b);
    PrintExtended("div", i, a / b);
    PrintExtended("sqrt", i, std::sqrt(std::fabs(a)));
    PrintExtended("rint", i, std::rint(a * 1024));
    PrintExtended("sin", i, std::sin(angle));
    PrintExtended("cos", i, std::cos(angle));
    PrintExtended("atan", i, std::atan(a));
    PrintExtended("exp", i, std::exp(angle));
  }
}

int Usage() {
  std::fputs(
      "usage: conic_fingerprint grid R | random N SEED | split N SEED | near N SEED | ops N SEED "
      "[K/N]\n"
      "       conic_fingerprint show A B C D E F\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args.back().find('/') != std::string::npos) {
    unsigned long long index = 0, count = 0;
    if (std::sscanf(args.back().c_str(), "%llu/%llu", &index, &count) != 2 || count == 0 ||
        index >= count)
      return Usage();
    shard = {index, count};
    args.pop_back();
  }
  if (args.size() == 2 && args[0] == "grid") {
    Grid(std::atoi(args[1].c_str()));
  } else if (args.size() == 3 &&
             (args[0] == "random" || args[0] == "split" || args[0] == "near" || args[0] == "ops")) {
    const int count = std::atoi(args[1].c_str());
    const uint64_t seed = std::strtoull(args[2].c_str(), nullptr, 10);
    if (args[0] == "random") Random(count, seed);
    if (args[0] == "split") Split(count, seed);
    if (args[0] == "near") Near(count, seed);
    if (args[0] == "ops") Ops(count, seed);
  } else if (args.size() == 7 && args[0] == "show") {
    Sextuple s;
    for (int i = 0; i < 6; ++i) s[i] = std::atoi(args[i + 1].c_str());
    const Run run = RunOne(s);
    std::fputs(run.report.c_str(), stdout);
    std::printf("\nCurveState: %s\n", run.state.c_str());
    PrintLine(0, s, run);
  } else {
    return Usage();
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
