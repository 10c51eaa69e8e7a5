#include "exact/number.h"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <unordered_map>
#include <vector>

#include "exact/approx.h"
#include "exact/big_integer.h"
#include "exact/print_terms.h"

namespace conic::exact {

namespace {

// Past the cube root of 2^64 (2642245.9...): every 64-bit number splits completely.
constexpr uint32_t kTrialLimit = 2650000;
constexpr uint32_t kLightLimit = 1000;

std::vector<uint32_t> PrimesUpTo(uint32_t limit) {
  // Odd numbers only, a byte each: the table to 2.65·10^6 is built in a few milliseconds.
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

// The primes to 2^16 serve every cube root below 2.8e14; the full table is built the first
// time a larger number needs it, so a single equation does not pay for it.
const std::vector<uint32_t>& SmallPrimes() {
  static const std::vector<uint32_t> primes = PrimesUpTo(1u << 16);
  return primes;
}

const std::vector<uint32_t>& AllPrimes() {
  static const std::vector<uint32_t> primes = PrimesUpTo(kTrialLimit);
  return primes;
}

// The primes needed to trial-divide `n` by primes up to `limit` and the cube root of `n`.
const std::vector<uint32_t>& Primes(const Integer& n, uint32_t limit) {
  if (limit <= (1u << 16) || n < Integer(1u << 16) * (1u << 16) * (1u << 16)) return SmallPrimes();
  return AllPrimes();
}

uint64_t Isqrt64(uint64_t n) {
  // Integer Newton steps from above; no floating point.
  if (n < 2) return n;
  uint64_t x = n, y = (x + 1) / 2;
  while (y < x) {
    x = y;
    y = (x + n / x) / 2;
  }
  return x;
}

struct Split64 {
  uint64_t root;
  uint64_t kernel;
};

// Trial division by the primes up to `limit` and, for numbers below 2^64, up to the cube root:
// what is left then has at most two prime factors above the last divisor, so a perfect square
// is the only square factor still visible.
Split64 SplitSquare64(uint64_t n, uint32_t limit) {
  uint64_t root = 1, kernel = 1, rest = n;
  for (uint32_t p : Primes(Integer(n), limit)) {
    if (p > limit) break;
    const uint64_t p64 = p;
    if (p64 * p64 * p64 > rest) break;
    // 32-bit division where it suffices: it is several times faster.
    if (rest <= UINT32_MAX ? static_cast<uint32_t>(rest) % p != 0 : rest % p64 != 0) continue;
    int count = 0;
    do {
      rest /= p64;
      ++count;
    } while (rest % p64 == 0);
    for (int i = 0; i + 1 < count; i += 2) root *= p64;
    if (count % 2 == 1) kernel *= p64;
  }
  const uint64_t s = Isqrt64(rest);
  if (s * s == rest) {
    root *= s;
  } else {
    kernel *= rest;
  }
  return {root, kernel};
}

SquareSplit SplitSquareBig(Integer rest, uint32_t limit) {
  Integer root = 1, kernel = 1;
  Integer s = sqrt(rest);
  if (s * s == rest) return {s, 1};
  for (uint32_t p : Primes(rest, limit)) {
    if (p > limit) break;
    if (const std::optional<uint64_t> word = AsUint64(rest)) {
      const Split64 tail = SplitSquare64(*word, limit);
      return {root * tail.root, kernel * tail.kernel};
    }
    if (integer_modulus(rest, p) != 0) continue;
    int count = 0;
    do {
      rest /= p;
      ++count;
    } while (integer_modulus(rest, p) == 0);
    for (int i = 0; i + 1 < count; i += 2) root *= p;
    if (count % 2 == 1) kernel *= p;
  }
  s = sqrt(rest);
  if (s * s == rest) {
    root *= s;
  } else {
    kernel *= rest;
  }
  return {root, kernel};
}

uint32_t LimitOf(Effort effort) { return effort == Effort::Full ? kTrialLimit : kLightLimit; }

}  // namespace

std::optional<uint64_t> AsUint64(const Integer& n) {
  if (n.sign() < 0) return std::nullopt;
  if (n.IsSmall()) return static_cast<uint64_t>(n.Small());
  const BoostInt& big = n.Big()->value;
  if (big > UINT64_MAX) return std::nullopt;
  return big.convert_to<uint64_t>();
}

SquareSplit SplitSquare(const Integer& n, Effort effort) {
  if (n.sign() <= 0) throw std::logic_error("SplitSquare needs a positive number");
  const uint32_t limit = LimitOf(effort);
  const std::optional<uint64_t> word = AsUint64(n);
  if (!word) return SplitSquareBig(n, limit);
  const uint64_t key = *word;
  if (key == 1) return {1, 1};
  // The same few discriminants and radicands recur across a batch of equations.
  thread_local std::unordered_map<uint64_t, Split64> memo[2];
  auto& known = memo[effort == Effort::Full ? 0 : 1];
  auto found = known.find(key);
  if (found == known.end()) {
    if (known.size() > (1u << 16)) known.clear();
    found = known.emplace(key, SplitSquare64(key, limit)).first;
  }
  return {Integer(found->second.root), Integer(found->second.kernel)};
}

RationalRoot SqrtOfRational(const Rational& r, Effort effort) {
  if (r.sign() < 0) throw std::logic_error("square root of a negative rational");
  if (r.is_zero()) return {Rational(0), Integer(1)};
  // sqrt(n/m) = sn*sqrt(kn) / (sm*sqrt(km)) = sn*g/(sm*km) * sqrt(kn*km/g^2), g = gcd(kn, km).
  const SquareSplit n = SplitSquare(Numerator(r), effort);
  const SquareSplit m = SplitSquare(Denominator(r), effort);
  const Integer g = Gcd(n.kernel, m.kernel);
  const Integer kernel = Quotient(n.kernel, g) * Quotient(m.kernel, g);
  return {Rational(n.root * g) / Rational(m.root * m.kernel), kernel};
}

bool IsRationalSquare(const Rational& r, Rational* root) {
  if (r.sign() < 0) return false;
  const Integer n = Numerator(r), m = Denominator(r);
  const Integer sn = sqrt(n);
  if (sn * sn != n) return false;
  const Integer sm = sqrt(m);
  if (sm * sm != m) return false;
  if (root) *root = Rational(sn) / Rational(sm);
  return true;
}

std::string Print(const Rational& r, Syntax syntax) {
  std::vector<Term> terms;
  if (!r.is_zero()) terms.push_back({Numerator(r), ""});
  return PrintTerms(terms, Denominator(r), syntax);
}

Approx ApproxOf(const Integer& n) {
  // A machine word converts exactly: 64 bits fit in the 96 of the significand.
  if (n.IsSmall()) return Approx(n.Small());
  // Limb by limb: the exact scaling by 2^bits and the conversion of one limb are all it takes.
  constexpr int kBits = sizeof(boost::multiprecision::limb_type) * 8;
  const auto& backend = n.Big()->value.backend();
  Approx x = 0;
  for (unsigned i = backend.size(); i-- > 0;) {
    x = boost::multiprecision::ldexp(x, kBits) + Approx(backend.limbs()[i]);
  }
  return n.sign() < 0 ? Approx(-x) : x;
}

Approx ApproxOf(const Rational& r) {
  const Integer d = Denominator(r);
  return d == 1 ? ApproxOf(Numerator(r)) : Approx(ApproxOf(Numerator(r)) / ApproxOf(d));
}

double NearestDouble(const Approx& x) { return x.convert_to<double>(); }

Approx SquareRoot(const Approx& x) {
  // A double's root refined by one Newton step has about 106 correct bits, more than the 96
  // kept; Boost's own square root digit by digit costs several times as much. The double root
  // is the IEEE-754 operation, correctly rounded on every platform, so the result is the same.
  const double estimate = NearestDouble(x);
  if (!(estimate > 0) || !std::isfinite(estimate) || !std::isnormal(estimate)) {
    return boost::multiprecision::sqrt(x);
  }
  const Approx y0(std::sqrt(estimate));
  return (y0 + x / y0) / 2;
}

}  // namespace conic::exact
