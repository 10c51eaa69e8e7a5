#include "surface/roots.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace conic::surface {
namespace {

Integer FloorDivide(const Integer& a, const Integer& b) {  // b > 0
  Integer q = a / b;
  if (a.Sign() < 0 && q * b != a) q = q - 1;
  return q;
}

// g(μ) = μ³ − j1μ² + j2μ − j3, the cubic of L·λ.
struct Cubic {
  Integer j1, j2, j3;
  Integer operator()(const Integer& m) const { return ((m - j1) * m + j2) * m - j3; }
};

// The integer zero of g in [lo, hi], where g is monotone (`rising` or falling), if any.
std::optional<Integer> ZeroIn(const Cubic& g, Integer lo, Integer hi, bool rising) {
  while (lo <= hi) {
    const Integer mid = FloorDivide(lo + hi, 2);
    const Integer v = g(mid);
    if (v.IsZero()) return mid;
    if ((v.Sign() < 0) == rising)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  return std::nullopt;
}

// An integer zero of g, whose three real zeros are distinct. g rises up to its first critical
// point c1, falls to the second c2, and rises after: each run is searched by halving, and the
// integers next to c1 and c2, where the integer square root leaves the ends unsure, directly.
std::optional<Integer> IntegerZero(const Cubic& g) {
  if (g.j3.IsZero()) return Integer(0);
  const Integer bound = 1 + std::max({abs(g.j1), abs(g.j2), abs(g.j3)});
  // g'(μ) = 3μ² − 2j1μ + j2: c = (j1 ± √(j1² − 3j2))/3.
  const Integer root = exact::sqrt(g.j1 * g.j1 - 3 * g.j2);
  const Integer c1 = FloorDivide(g.j1 - root - 1, 3), c2 = FloorDivide(g.j1 + root, 3);
  for (const Integer& c : {c1, c2})
    for (int k = -1; k <= 2; ++k)
      if (g(c + k).IsZero()) return c + k;
  if (auto m = ZeroIn(g, -bound, c1 - 1, true)) return m;
  if (auto m = ZeroIn(g, c1 + 3, c2 - 1, false)) return m;
  return ZeroIn(g, c2 + 3, bound, true);
}

// A dyadic rational n/2^k, k ≥ 0: a double exactly, or the midpoint of two.
struct Dyadic {
  Integer n;
  unsigned k = 0;
};

Dyadic Exactly(double x) {
  int e = 0;
  const double m = std::frexp(x, &e);  // x = m·2^e, 0.5 ≤ |m| < 1
  const Integer mantissa(static_cast<std::int64_t>(std::ldexp(m, 53)));
  e -= 53;
  if (e >= 0) return {mantissa << static_cast<unsigned>(e), 0};
  return {mantissa, static_cast<unsigned>(-e)};
}

Dyadic Midpoint(const Dyadic& a, const Dyadic& b) {
  const unsigned k = std::max(a.k, b.k);
  return {(a.n << (k - a.k)) + (b.n << (k - b.k)), k + 1};
}

// The sign of g(L·x) for x = n/2^k: of ((A − j1·S)·A + j2·S²)·A − j3·S³ with A = L·n, S = 2^k,
// which is g(A/S)·S³ in integers alone.
int SignAt(const Cubic& g, const Integer& L, const Dyadic& x) {
  const Integer a = L * x.n, s = Integer(1) << x.k;
  return (((a - g.j1 * s) * a + g.j2 * s * s) * a - g.j3 * s * s * s).Sign();
}

double NearestRoot(const Cubic& g, const Integer& L, double guess) {
  const auto sign_at = [&](double x) { return SignAt(g, L, Exactly(x)); };
  const int at_guess = sign_at(guess);
  if (at_guess == 0) return guess;
  // Out from the guess by 1, 2, 4, ... of its ulps each way until the sign changes.
  const double ulp = std::nextafter(guess, INFINITY) - guess;
  double lo = guess, hi = guess;
  int lo_sign = at_guess;
  for (double step = ulp;; step *= 2) {
    if (!std::isfinite(step) || step > 1e300) return guess;
    const double below = guess - step, above = guess + step;
    const int s_below = sign_at(below), s_above = sign_at(above);
    if (s_below != at_guess) {
      lo = below, hi = guess, lo_sign = s_below;
      break;
    }
    if (s_above != at_guess) {
      lo = guess, hi = above, lo_sign = at_guess;
      break;
    }
  }
  if (lo_sign == 0) return lo;
  // Halved to two neighbouring doubles, then the nearer of them.
  for (;;) {
    const double mid = lo + (hi - lo) / 2;
    if (!(mid > lo && mid < hi)) break;
    const int s = sign_at(mid);
    if (s == 0) return mid;
    (s == lo_sign ? lo : hi) = mid;
  }
  if (sign_at(hi) == 0) return hi;
  const int s = SignAt(g, L, Midpoint(Exactly(lo), Exactly(hi)));
  return s == lo_sign ? hi : lo;  // the same sign as at lo: the root lies in the upper half
}

void SortDescending(std::array<Surd, 3>& l) {
  std::sort(l.begin(), l.end(), [](const Surd& a, const Surd& b) { return a > b; });
}

}  // namespace

CubicRoots CharacteristicRoots(const Rational& I1, const Rational& I2, const Rational& I3,
                               const Integer& scale) {
  CubicRoots r;
  // The discriminant of λ³ + bλ² + cλ + d; zero when a root repeats, and a repeated root of a
  // rational cubic is rational.
  const Rational b = -I1, c = I2, d = -I3;
  const Rational disc =
      18 * b * c * d - 4 * b * b * b * d + b * b * c * c - 4 * c * c * c - 27 * d * d;
  if (disc.IsZero()) {
    r.exact = true;
    if (b * b == 3 * c) {
      r.rational_root = -b / 3;
      r.lambda = {r.rational_root, r.rational_root, r.rational_root};
    } else {
      const Rational twice = (9 * d - b * c) / (2 * (b * b - 3 * c));
      r.rational_root = -b - 2 * twice;
      r.lambda = {twice, twice, r.rational_root};
      SortDescending(r.lambda);
    }
    return r;
  }
  const Rational L(scale);
  const Cubic g{exact::Numerator(L * I1), exact::Numerator(L * L * I2),
                exact::Numerator(L * L * L * I3)};
  if (const std::optional<Integer> m = IntegerZero(g)) {
    r.exact = true;
    const Rational root = Rational(*m) / L;
    r.rational_root = root;
    // (λ − root)(λ² + sλ + t)
    const Rational s = root - I1, t = I2 + root * s;
    const Surd half_root = Surd::Sqrt(s * s - 4 * t) / Surd(2);
    r.lambda = {Surd(root), Surd(-s / 2) + half_root, Surd(-s / 2) - half_root};
    SortDescending(r.lambda);
    return r;
  }
  // λ = I1/3 + t, t³ + pt + q = 0 with p = −3m.
  TrigonometricRoots trig;
  trig.shift = I1 / 3;
  trig.m = (I1 * I1 - 3 * I2) / 9;
  const Rational q = -2 * I1 * I1 * I1 / 27 + I1 * I2 / 3 - I3;
  trig.cos_theta = Root::Make(0, Surd(-q / (2 * trig.m * trig.m)), Surd(trig.m));
  const double theta = std::acos(std::clamp(trig.cos_theta.ToDouble(), -1.0, 1.0));
  const double radius = 2 * std::sqrt(trig.m.ToDouble());
  for (int k = 0; k < 3; ++k)
    trig.value[static_cast<std::size_t>(k)] =
        trig.shift.ToDouble() + radius * std::cos(theta / 3 - 2 * std::numbers::pi * k / 3);
  std::sort(trig.value.begin(), trig.value.end(), std::greater<>());
  // libm's acos and cos round differently from one C library to another (the web build's among
  // them), so each value is taken to the double nearest the root.
  for (double& value : trig.value) value = NearestRoot(g, scale, value);
  r.trigonometric = trig;
  return r;
}

}  // namespace conic::surface
