#include "exact/square_split.h"

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace conic::exact {

namespace {

// Trial division by the primes below kSmallLimit comes first everywhere: most numbers here are
// made of small primes. What is left of a 64-bit number then goes to Pollard's rho; a larger one
// is tried against its seeds, then divided by the primes up to kTrialLimit.
constexpr uint32_t kSmallLimit = 1000;
constexpr uint32_t kTrialLimit = 1000000;

std::vector<uint32_t> PrimesUpTo(uint32_t limit) {
  // Odd numbers only, a byte each: the table to 10^6 is built in a few milliseconds.
  std::vector<uint8_t> composite(limit / 2 + 1, 0);  // index i stands for 2i + 1
  std::vector<uint32_t> list = {2};
  for (uint32_t i = 1; 2 * i + 1 <= limit; ++i) {
    if (composite[i]) continue;
    const uint64_t p = 2 * i + 1;
    list.push_back(static_cast<uint32_t>(p));
    for (uint64_t j = p * p; j <= limit; j += 2 * p) composite[j / 2] = 1;
  }
  return list;
}

const std::vector<uint32_t>& SmallPrimes() {
  static const std::vector<uint32_t> primes = PrimesUpTo(kSmallLimit);
  return primes;
}

// Built the first time a number beyond 64 bits outlasts its seeds, so most runs never pay for it.
const std::vector<uint32_t>& TrialPrimes() {
  static const std::vector<uint32_t> primes = PrimesUpTo(kTrialLimit);
  return primes;
}

uint64_t Isqrt64(uint64_t n) {
  // Integer Newton steps from above, starting at a power of two >= √n (a few steps where starting
  // at n takes one per bit); no floating point.
  if (n < 2) return n;
  const int bits = 64 - __builtin_clzll(n);
  uint64_t x = uint64_t{1} << ((bits + 1) / 2), y = (x + n / x) / 2;
  while (y < x) {
    x = y;
    y = (x + n / x) / 2;
  }
  return x;
}

uint64_t MulMod(uint64_t a, uint64_t b, uint64_t m) {
  return static_cast<uint64_t>(static_cast<unsigned __int128>(a) * b % m);
}

uint64_t PowMod(uint64_t base, uint64_t exponent, uint64_t m) {
  uint64_t result = 1;
  base %= m;
  for (; exponent > 0; exponent >>= 1) {
    if (exponent & 1) result = MulMod(result, base, m);
    base = MulMod(base, base, m);
  }
  return result;
}

// Miller-Rabin with the first twelve primes as bases: no composite below 3.3·10^24 passes them
// all, so the answer is exact for every 64-bit n. Below the smallest strong pseudoprime to the
// first k primes fewer bases decide: 2..13 below 3474749660383, 2..17 below 341550071728321,
// 2..23 below 3825123056546413051.
bool IsPrime64(uint64_t n) {
  if (n < 2) return false;
  static constexpr uint64_t kBases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
  for (uint64_t p : kBases) {
    if (n % p == 0) return n == p;
  }
  const int bases = n < 3474749660383u         ? 6
                    : n < 341550071728321u     ? 7
                    : n < 3825123056546413051u ? 9
                                               : 12;
  uint64_t odd = n - 1;
  int twos = 0;
  while (odd % 2 == 0) {
    odd /= 2;
    ++twos;
  }
  for (int i = 0; i < bases; ++i) {
    uint64_t x = PowMod(kBases[i], odd, n);
    if (x == 1 || x == n - 1) continue;
    bool composite = true;
    for (int i = 1; i < twos && composite; ++i) {
      x = MulMod(x, x, n);
      composite = x != n - 1;
    }
    if (composite) return false;
  }
  return true;
}

uint64_t Distance(uint64_t a, uint64_t b) { return a > b ? a - b : b - a; }

// A divisor of the odd composite n by Brent's variant of Pollard's rho with x -> x^2 + c; n itself
// when this c fails (the caller tries the next). Deterministic: fixed start and constants.
uint64_t RhoDivisor(uint64_t n, uint64_t c) {
  const auto step = [&](uint64_t v) {
    return static_cast<uint64_t>((static_cast<unsigned __int128>(v) * v + c) % n);
  };
  constexpr uint64_t kBatch = 64;  // differences multiplied together between two gcds
  uint64_t y = 2, x = 2, saved = 2, product = 1, g = 1;
  for (uint64_t span = 1; g == 1; span *= 2) {
    x = y;
    for (uint64_t i = 0; i < span; ++i) y = step(y);
    for (uint64_t done = 0; done < span && g == 1; done += kBatch) {
      saved = y;
      for (uint64_t i = 0; i < std::min(kBatch, span - done); ++i) {
        y = step(y);
        product = MulMod(product, Distance(x, y), n);
      }
      g = std::gcd(product, n);
    }
  }
  if (g == n) {
    // The batch overshot: walk it again one step at a time.
    do {
      saved = step(saved);
      g = std::gcd(Distance(x, saved), n);
    } while (g == 1);
  }
  return g;
}

// The prime factors of n (no factor below kSmallLimit left in it), appended with multiplicity.
void FactorRest(uint64_t n, std::vector<uint64_t>& primes) {
  if (n == 1) return;
  if (IsPrime64(n)) {
    primes.push_back(n);
    return;
  }
  const uint64_t s = Isqrt64(n);
  if (s * s == n) {
    FactorRest(s, primes);
    FactorRest(s, primes);
    return;
  }
  uint64_t divisor = n;
  for (uint64_t c = 1; divisor == n; ++c) divisor = RhoDivisor(n, c);
  FactorRest(divisor, primes);
  FactorRest(n / divisor, primes);
}

struct Split64 {
  uint64_t root;
  uint64_t kernel;
};

// Complete for every 64-bit n: trial division by the small primes, stopped once p^3 exceeds what
// is left (which then has at most two prime factors, so a perfect square is the only square
// factor still possible), and Pollard's rho beyond.
Split64 SplitSquare64(uint64_t n) {
  uint64_t root = 1, kernel = 1, rest = n;
  const auto take = [&](uint64_t p, int count) {
    for (int i = 0; i + 1 < count; i += 2) root *= p;
    if (count % 2 == 1) kernel *= p;
  };
  const auto divide_out = [&](uint64_t p) {
    int count = 0;
    do {
      rest /= p;
      ++count;
    } while (rest % p == 0);
    take(p, count);
  };
  // The stop is tested once per block of primes: every prime before the block has been divided
  // out when it fires, which is all the test needs, and dividing by a few more changes nothing.
  constexpr std::size_t kBlock = 8;
  const std::vector<uint32_t>& small = SmallPrimes();
  for (std::size_t i = 0; i < small.size();) {
    const uint64_t first = small[i];
    if (first * first * first > rest) {
      const uint64_t s = Isqrt64(rest);
      if (s * s == rest) {
        root *= s;
      } else {
        kernel *= rest;
      }
      return {root, kernel};
    }
    const std::size_t end = std::min(i + kBlock, small.size());
    // 32-bit division where it suffices: it is several times faster.
    if (rest <= UINT32_MAX) {
      for (; i < end; ++i) {
        if (static_cast<uint32_t>(rest) % small[i] == 0) divide_out(small[i]);
      }
    } else {
      for (; i < end; ++i) {
        if (rest % small[i] == 0) divide_out(small[i]);
      }
    }
  }
  std::vector<uint64_t> primes;
  FactorRest(rest, primes);
  std::sort(primes.begin(), primes.end());
  for (size_t i = 0; i < primes.size();) {
    size_t j = i;
    while (j < primes.size() && primes[j] == primes[i]) ++j;
    take(primes[i], static_cast<int>(j - i));
    i = j;
  }
  return {root, kernel};
}

Split64 SplitSquare64Memo(uint64_t n) {
  // The same few discriminants and radicands recur across a batch of equations. A table indexed
  // by a hash of n, one entry per slot, finds them in a few instructions where a hash map's
  // lookup takes a division and a walk; a number whose slot another took is split again. Not a
  // Kept (kept.h): the batch's numbers recur far apart. Without it the solve benchmark's mix
  // takes 2.5% more instructions.
  struct Entry {
    uint64_t n = 0;  // 0: empty (only n > 0 is ever split)
    Split64 split{};
  };
  constexpr int kSlotBits = 13;
  // On the heap at the first split: as a thread_local array its 192 KiB were part of the static
  // thread storage that the loader clears at every start, some fifty pages of memory touched by
  // runs that never split a number (the dialogue, --png).
  using Table = std::array<Entry, std::size_t{1} << kSlotBits>;
  thread_local std::unique_ptr<Table> memo;
  if (!memo) memo = std::make_unique<Table>();
  Entry& entry = (*memo)[(n * 0x9E3779B97F4A7C15u) >> (64 - kSlotBits)];
  if (entry.n != n) {
    entry.split = SplitSquare64(n);
    entry.n = n;
  }
  return entry.split;
}

thread_local SquareSeeds* current_seeds = nullptr;

bool Fits64(const Integer& n) { return AsUint64(n).has_value(); }

// Divides every factor p out of `rest`, each pair of them into `root` and an odd one left into
// `kernel`.
void StripPrime(uint64_t p, Integer& rest, Integer& root, Integer& kernel) {
  int count = 0;
  while (integer_modulus(rest, p) == 0) {
    rest /= p;
    ++count;
  }
  for (int i = 0; i + 1 < count; i += 2) root *= p;
  if (count % 2 == 1) kernel *= p;
}

// A number beyond 64 bits with no seeds left to try: trial division to kTrialLimit, a 64-bit rest
// split completely, a larger one kept whole unless it is a perfect square. root and kernel hold
// what was taken out before.
SquareSplit SplitByTrial(Integer rest, Integer root, Integer kernel) {
  const auto strip = [&](uint64_t p) { StripPrime(p, rest, root, kernel); };
  const auto finish64 = [&]() {
    const Split64 tail = SplitSquare64Memo(*AsUint64(rest));
    return SquareSplit{root * tail.root, kernel * tail.kernel};
  };
  for (uint32_t p : SmallPrimes()) {
    if (Fits64(rest)) return finish64();
    if (integer_modulus(rest, p) == 0) strip(p);
  }
  for (uint32_t p : TrialPrimes()) {
    if (Fits64(rest)) return finish64();
    if (p > kSmallLimit && integer_modulus(rest, p) == 0) strip(p);
  }
  const Integer s = sqrt(rest);
  if (s * s == rest) {
    root *= s;
  } else {
    kernel *= rest;
  }
  return {root, kernel};
}

// n = base^exponent over pairwise coprime bases: a factorisation as far as gcds take it.
struct Piece {
  Integer base;
  int exponent;
};

// Replaces two bases with a common factor c by x/c, y/c and c (to the sum of their powers) until
// all are coprime. The product of the bases falls at each step, so this ends.
void MakeCoprime(std::vector<Piece>& pieces) {
  for (bool again = true; again;) {
    again = false;
    for (std::size_t i = 0; i < pieces.size() && !again; ++i) {
      for (std::size_t j = i + 1; j < pieces.size() && !again; ++j) {
        const Integer c = gcd(pieces[i].base, pieces[j].base);
        if (c == 1) continue;
        pieces[i].base /= c;
        pieces[j].base /= c;
        pieces.push_back({c, pieces[i].exponent + pieces[j].exponent});
        std::erase_if(pieces, [](const Piece& piece) { return piece.base == 1; });
        again = true;
      }
    }
  }
}

// The split of rest given factors of it beyond 64 bits that it shares with seeds. Such a factor
// cannot be factored, but a square of it, or of a part of it, shows in the gcds: rest is refined
// into coprime pieces against every shared factor, and each piece, to its power, is split alone.
SquareSplit SplitAlongShared(const Integer& rest, const std::vector<Integer>& shared, Integer root,
                             Integer kernel) {
  std::vector<Piece> pieces = {{rest, 1}};
  for (const Integer& factor : shared) {
    for (std::size_t i = 0, n = pieces.size(); i < n; ++i) {
      const Integer g = gcd(pieces[i].base, factor);
      if (g == 1 || g == pieces[i].base) continue;
      pieces[i].base /= g;
      pieces.push_back({g, pieces[i].exponent});
    }
    MakeCoprime(pieces);
  }
  for (const Piece& piece : pieces) {
    // base^e = (r^2 k)^e = (r^e k^(e/2))^2 k^(e mod 2), and the kernels of coprime bases share
    // no factor.
    const SquareSplit split =
        Fits64(piece.base) ? SplitSquare(piece.base) : SplitByTrial(piece.base, 1, 1);
    for (int i = 0; i < piece.exponent; ++i) root *= split.root;
    for (int i = 0; i + 1 < piece.exponent; i += 2) root *= split.kernel;
    if (piece.exponent % 2 == 1) kernel *= split.kernel;
  }
  return {root, kernel};
}

SquareSplit SplitSquareBig(Integer rest) {
  const Integer s = sqrt(rest);
  if (s * s == rest) return {s, 1};
  Integer root = 1, kernel = 1;
  const auto strip = [&](uint64_t p) { StripPrime(p, rest, root, kernel); };
  if (current_seeds) {
    // Factors shared with a seed beyond 64 bits: the common factor of a line multiplied through
    // by a large number, for one.
    std::vector<Integer> shared;
    for (const Integer& seed : current_seeds->Seeds()) {
      const Integer g = gcd(rest, seed);
      if (g == 1) continue;
      if (!Fits64(g)) {
        shared.push_back(g);
        continue;
      }
      const std::vector<uint64_t> primes = PrimeFactors(*AsUint64(g));
      for (size_t i = 0; i < primes.size(); ++i) {
        if (i == 0 || primes[i] != primes[i - 1]) strip(primes[i]);
      }
      if (Fits64(rest)) break;
    }
    if (!Fits64(rest)) {
      // What the primes stripped since left of each shared factor.
      std::vector<Integer> left;
      for (const Integer& g : shared) {
        Integer h = gcd(g, rest);
        if (h != 1) left.push_back(std::move(h));
      }
      if (!left.empty()) return SplitAlongShared(rest, left, root, kernel);
    }
  }
  return SplitByTrial(std::move(rest), std::move(root), std::move(kernel));
}

}  // namespace

std::vector<uint64_t> PrimeFactors(uint64_t n) {
  std::vector<uint64_t> primes;
  if (n == 0) throw std::logic_error("PrimeFactors needs a positive number");
  for (uint32_t p : SmallPrimes()) {
    if (uint64_t(p) * p > n) break;
    while (n % p == 0) {
      primes.push_back(p);
      n /= p;
    }
  }
  FactorRest(n, primes);
  std::sort(primes.begin(), primes.end());
  return primes;
}

SquareSeeds::SquareSeeds(std::vector<Integer> seeds)
    : list_([given = std::move(seeds)](std::vector<Integer>& out) { out = given; }),
      outer_(current_seeds) {
  current_seeds = this;
}

SquareSeeds::SquareSeeds(std::function<void(std::vector<Integer>&)> list)
    : list_(std::move(list)), outer_(current_seeds) {
  current_seeds = this;
}

const std::vector<Integer>& SquareSeeds::Seeds() {
  if (!listed_) {
    listed_ = true;
    std::vector<Integer> listed;
    list_(listed);
    for (Integer& seed : listed) {
      if (seed < 0) seed = -seed;
      if (seed > 1) seeds_.push_back(std::move(seed));
    }
  }
  return seeds_;
}

SquareSeeds::~SquareSeeds() { current_seeds = outer_; }

SquareSplit SplitSquare(const Integer& n) {
  if (n.IsSmall() && n.Small() == 1) return {1, 1};  // the content or denominator of most surds
  if (n.Sign() <= 0) throw std::logic_error("SplitSquare needs a positive number");
  std::optional<uint64_t> word;
  if (n.IsSmall()) {
    word = static_cast<uint64_t>(n.Small());
  } else {
    word = AsUint64(n);
    if (!word) return SplitSquareBig(n);
  }
  const Split64 split = SplitSquare64Memo(*word);
  return {Integer(split.root), Integer(split.kernel)};
}

RationalRoot SqrtOfQuotient(const Integer& numerator, const Integer& denominator) {
  // sqrt(n/m) = sn*sqrt(kn) / (sm*sqrt(km)) = sn*g/(sm*km) * sqrt(kn*km/g^2), g = gcd(kn, km).
  const SquareSplit n = SplitSquare(numerator);
  if (denominator == 1) return {Rational(n.root), n.kernel};
  const SquareSplit m = SplitSquare(denominator);
  const Integer g = gcd(n.kernel, m.kernel);
  const Integer kernel = n.kernel / g * (m.kernel / g);
  return {Rational(n.root * g, m.root * m.kernel), kernel};
}

RationalRoot SqrtOfRational(const Rational& r) {
  if (r.Sign() < 0) throw std::logic_error("square root of a negative rational");
  if (r.IsZero()) return {Rational(0), Integer(1)};
  return SqrtOfQuotient(Numerator(r), Denominator(r));
}

bool IsRationalSquare(const Rational& r, Rational* root) {
  if (r.Sign() < 0) return false;
  const Integer n = Numerator(r), m = Denominator(r);
  const Integer sn = sqrt(n);
  if (sn * sn != n) return false;
  const Integer sm = sqrt(m);
  if (sm * sm != m) return false;
  if (root) *root = Rational(sn) / Rational(sm);
  return true;
}

}  // namespace conic::exact
