#include "solve/expansion.h"

#include <cstdint>
#include <utility>

#include "solve/polynomials.h"

namespace conic::solve::expansion {
namespace {

// Values are capped well above anything 18-digit input needs, so that a line such as
// "((10^18)^64)^64" is refused instead of growing without bound.
constexpr unsigned kMaxBits = 256;
// The work of one line is bounded so that a line of big powers ends in a message, not in a hang
// ((x + y)^64 takes 4,160 products and sums of terms, (x + y + 1)^64 over 130,000), and so is
// the memory its terms of degree above two hold at once, so that neither grows out of proportion
// to the line.
constexpr std::size_t kMaxWork = std::size_t{1} << 16;
constexpr std::size_t kMaxBytes = std::size_t{1} << 19;
thread_local std::size_t held_bytes = 0;

constexpr int kAllMonomials = MonomialIndex(0, kMaxDegree) + 1;
struct Powers {
  uint8_t x, y;
};
constexpr std::array<Powers, kAllMonomials> kPowers = [] {
  std::array<Powers, kAllMonomials> powers{};
  for (int d = 0; d <= kMaxDegree; ++d)
    for (int py = 0; py <= d; ++py)
      powers[MonomialIndex(d - py, py)] = {static_cast<uint8_t>(d - py), static_cast<uint8_t>(py)};
  return powers;
}();

void CheckSize(const Rational& r) {
  if (r.IsZero()) return;
  const exact::Integer& n = exact::Numerator(r);
  const exact::Integer& d = exact::Denominator(r);
  if (msb(abs(n)) >= kMaxBits || msb(d) >= kMaxBits) Fail("solve.error.too_large");
}

}  // namespace

void Fail(std::string id, std::vector<std::string> args) {
  throw ParseError{lang::Message{std::move(id), std::move(args)}};
}

void CheckNumberSize(const Rational& r) { CheckSize(r); }

void* TakeMemory(std::size_t bytes) {
  if (bytes > kMaxBytes - held_bytes) Fail("solve.error.too_complex");
  void* p = std::allocator<unsigned char>().allocate(bytes);
  held_bytes += bytes;
  return p;
}

void GiveBackMemory(void* p, std::size_t bytes) {
  held_bytes -= bytes;
  std::allocator<unsigned char>().deallocate(static_cast<unsigned char*>(p), bytes);
}

int PlaneMonomials::Degree(int m) { return kPowers[m].x + kPowers[m].y; }

int PlaneMonomials::Product(int i, int j) {
  return MonomialIndex(kPowers[i].x + kPowers[j].x, kPowers[i].y + kPowers[j].y);
}

void Work::Spend(std::size_t terms) {
  done_ += terms;
  if (done_ > kMaxWork) Fail("solve.error.too_complex");
}

void AddHighTerms(Vector<HighTerm>& r, const Vector<HighTerm>& b, int sign, Work& work) {
  work.Spend(r.size() + b.size());
  Vector<HighTerm> sum;
  sum.reserve(r.size() + b.size());
  auto i = r.begin();
  auto j = b.begin();
  while (i != r.end() || j != b.end()) {
    if (j == b.end() || (i != r.end() && i->index < j->index)) {
      sum.push_back(std::move(*i++));
    } else if (i == r.end() || j->index < i->index) {
      sum.push_back({j->index, sign > 0 ? j->c : -j->c});
      ++j;
    } else {
      Rational t = sign > 0 ? i->c + j->c : i->c - j->c;
      CheckSize(t);
      if (!t.IsZero()) sum.push_back({i->index, std::move(t)});
      ++i;
      ++j;
    }
  }
  r = std::move(sum);
}

void ScaleHighTerms(Vector<HighTerm>& terms, const Rational& k, Work& work) {
  work.Spend(terms.size());
  for (HighTerm& t : terms) {
    t.c *= k;
    CheckSize(t.c);
  }
}

template struct Polynomials<PlaneMonomials>;

}  // namespace conic::solve::expansion
