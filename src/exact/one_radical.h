// q√u with q irrational as one radical: c√w over a denominator, w = q²u/c² with integer parts
// and no square content, so that sin φ reads -√(2 - √2)/2 rather than (√(2 + √2) - √(4 + 2√2))/2.
// One algorithm over Integer and over machine words. Internal to src/exact.
#pragma once

#include <cstdint>
#include <utility>

#include "exact/square_split.h"
#include "exact/surd.h"
#include "exact/words.h"

namespace conic::exact {

template <class N>
struct OneRadicalIn {
  N coef;  // signed
  N denominator;
  N wa, wb;  // w = wa + wb√d
};
using OneRadical = OneRadicalIn<Integer>;
using SmallOneRadical = OneRadicalIn<std::int64_t>;

namespace detail {

// Exact arithmetic on Integer under the names of Words: one algorithm serves both.
struct IntegerSteps {
  static Integer Mul(const Integer& x, const Integer& y) { return x * y; }
  static Integer Add(const Integer& x, const Integer& y) { return x + y; }
  static Integer Div(const Integer& x, const Integer& y) { return x / y; }
  static Integer Gcd(const Integer& x, const Integer& y) { return exact::gcd(x, y); }
  // rest = root²·kernel with kernel squarefree.
  static bool Split(const Integer& rest, Integer* root, Integer* kernel) {
    SquareSplit split = SplitSquare(rest);
    *root = std::move(split.root);
    *kernel = std::move(split.kernel);
    return true;
  }
  static constexpr bool ok = true;
};

// The same in machine words, false when a part leaves them.
struct WordSteps : Words {
  bool Split(std::int64_t rest, std::int64_t* root, std::int64_t* kernel) {
    const SquareSplit split = SplitSquare(Integer(rest));
    if (!split.root.IsSmall() || !split.kernel.IsSmall()) return false;
    *root = split.root.Small();
    *kernel = split.kernel.Small();
    return true;
  }
};

// q = (qa + qb√d)/q_den, u = (ua + ub√d)/u_den, with q of sign q_sign: false when the arithmetic
// `w` gives up.
template <class Steps, class N>
bool OneRadicalSteps(Steps& w, const N& q_a, const N& q_b, const N& q_den, const N& u_a,
                     const N& u_b, const N& u_den, const N& d, int q_sign, OneRadicalIn<N>* r) {
  // q = cq·q'/δ and u = k·u'/l with q', u' primitive integral and k the content of u, already
  // without square factors: q²u = (cq/δ)²·(k/l)·q'²u'. The content c' of q'²u' has only the
  // primes that divide both norms (or d, or 2), so it is small and splits completely.
  const N cq = w.Gcd(q_a, q_b);  // gcds are >= 0 whatever the signs
  const N qa = w.Div(q_a, cq), qb = w.Div(q_b, cq);
  const N k = w.Gcd(u_a, u_b);
  const N ua = w.Div(u_a, k), ub = w.Div(u_b, k);
  const N m = w.Add(w.Mul(qa, qa), w.Mul(w.Mul(qb, qb), d));  // q'² = m + n√d
  const N n = w.Mul(w.Mul(N(2), qa), qb);
  N wa = w.Add(w.Mul(m, ua), w.Mul(w.Mul(n, ub), d));
  N wb = w.Add(w.Mul(m, ub), w.Mul(n, ua));
  const N c = w.Gcd(wa, wb);
  N root = 1, kernel = k;
  const N rest = w.Mul(c, u_den);
  if (!w.ok || rest <= 0) return false;
  if (rest != 1) {
    // k·c'·l = root²·kernel, with k squarefree.
    N split_root, split_kernel;
    if (!w.Split(rest, &split_root, &split_kernel)) return false;
    const N g = k == 1 ? N(1) : w.Gcd(k, split_kernel);
    root = w.Mul(split_root, g);
    kernel = w.Mul(w.Div(k, g), w.Div(split_kernel, g));
  }
  if (c != 1 || kernel != 1) {
    wa = w.Mul(w.Div(wa, c), kernel);
    wb = w.Mul(w.Div(wb, c), kernel);
  }
  r->coef = w.Mul(w.Mul(N(q_sign), cq), root);
  r->denominator = w.Mul(q_den, u_den);
  r->wa = std::move(wa);
  r->wb = std::move(wb);
  return w.ok;
}

}  // namespace detail

// q ≠ 0 and u irrational, as Root keeps them.
OneRadical OneRadicalOf(const Surd& q, const Surd& u);
// The same in machine words, for q of sign q_sign: false when a part leaves them. Inline, for the
// printer of machine words that asks for it once a value.
inline bool SmallOneRadicalOf(const SmallSurd& q, int q_sign, const SmallSurd& u,
                              SmallOneRadical* r) {
  detail::WordSteps steps;
  return detail::OneRadicalSteps(steps, q.a, q.b, q.c, u.a, u.b, u.c, u.d, q_sign, r);
}

}  // namespace conic::exact
