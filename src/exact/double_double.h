// Double-double arithmetic with a bound on its error, for the nearest double of an exact value.
// A value is hi + lo (|lo| at most half an ulp of hi, about 106 significant bits) with `err`, a
// bound on its distance from the exact value it stands for, carried through every operation.
// Only IEEE-754 additions, multiplications, divisions and square roots of doubles are used, each
// correctly rounded on every platform; the target compiles with -ffp-contract=off, so no step
// becomes a fused multiply-add on one machine and not on another, and the native and the web
// build compute the same bits. Internal to src/exact.
#pragma once

#include <cmath>
#include <cstdint>

namespace conic::exact::dd {

// Every operation below is within 2^-100 of its exact result, relative to that result; the
// algorithms' own bounds are 2^-101 or better (the division's residual step being the widest).
inline constexpr double kOpError = 0x1p-100;

struct Pair {
  double hi = 0, lo = 0;
};

// a + b exactly, as a rounded sum and its rounding error.
inline Pair TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// The same for |a| >= |b|.
inline Pair QuickTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a·b exactly, splitting each factor into two 26-bit halves (no fused multiply-add).
inline Pair TwoProduct(double a, double b) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const auto split = [](double x) {
    const double t = kSplitter * x;
    const double high = t - (t - x);
    return Pair{high, x - high};
  };
  const Pair x = split(a), y = split(b);
  const double p = a * b;
  return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

inline Pair Add(Pair x, Pair y) {
  const Pair s = TwoSum(x.hi, y.hi);
  const Pair t = TwoSum(x.lo, y.lo);
  const Pair v = QuickTwoSum(s.hi, s.lo + t.hi);
  return QuickTwoSum(v.hi, v.lo + t.lo);
}

inline Pair Multiply(Pair x, Pair y) {
  const Pair p = TwoProduct(x.hi, y.hi);
  return QuickTwoSum(p.hi, p.lo + (x.hi * y.lo + x.lo * y.hi));
}

inline Pair Negate(Pair x) { return {-x.hi, -x.lo}; }

// A first quotient of the high parts and one correction from the residual x - q·y.
inline Pair Divide(Pair x, Pair y) {
  const double q = x.hi / y.hi;
  const Pair r = Add(x, Negate(Multiply({q, 0}, y)));
  return QuickTwoSum(q, r.hi / y.hi);
}

// b·y for a double b: Multiply without the product of b's zero low part.
inline Pair Scale(double b, Pair y) {
  const Pair p = TwoProduct(b, y.hi);
  return QuickTwoSum(p.hi, p.lo + b * y.lo);
}

// x/c for a double c, the divisor exact: q·c is exact as a pair, so x.hi - (q·c).hi is exact
// (the two lie within a factor of two) and the residual is formed with two roundings, each
// below 2^-103 of x; the result is within 2^-101 of x/c.
inline Pair DivideByDouble(Pair x, double c) {
  const double q = x.hi / c;
  const Pair p = TwoProduct(q, c);
  const double r = ((x.hi - p.hi) - p.lo) + x.lo;
  return QuickTwoSum(q, r / c);
}

// The correctly rounded root of hi and one Newton step on the residual x - s^2.
inline Pair SquareRoot(Pair x) {
  const double s = std::sqrt(x.hi);
  const Pair r = Add(x, Negate(TwoProduct(s, s)));
  return QuickTwoSum(s, r.hi / (2 * s));
}

// A double-double value and the bound on its error.
struct Bounded {
  Pair v;
  double err = 0;
  double Magnitude() const { return std::fabs(v.hi) * (1 + 0x1p-50); }
};

// Exact below 2^106 in magnitude; above, lo is the rounded remainder and err bounds its rounding.
// |n| must stay below 2^126 so that hi converts back to 128 bits.
inline Bounded FromInteger(__int128 n) {
  const double hi = static_cast<double>(n);
  const __int128 rest = n - static_cast<__int128>(hi);
  const double lo = static_cast<double>(rest);
  return {{hi, lo}, rest == static_cast<__int128>(lo) ? 0 : std::fabs(lo) * 0x1p-52};
}

inline Bounded FromInteger(std::int64_t n) {
  constexpr std::int64_t k53 = std::int64_t{1} << 53;
  if (n <= k53 && n >= -k53) return {{static_cast<double>(n), 0}, 0};  // one double holds it
  return FromInteger(static_cast<__int128>(n));
}

inline Bounded operator+(const Bounded& x, const Bounded& y) {
  const Pair v = Add(x.v, y.v);
  return {v, x.err + y.err + kOpError * std::fabs(v.hi)};
}

inline Bounded operator-(const Bounded& x) { return {Negate(x.v), x.err}; }

inline Bounded operator*(const Bounded& x, const Bounded& y) {
  const Pair v = Multiply(x.v, y.v);
  return {v, x.Magnitude() * y.err + y.Magnitude() * x.err + x.err * y.err +
                 kOpError * std::fabs(v.hi)};
}

// |X/Y - x/y| <= (|X - x| + |x/y|·|Y - y|) / (|y| - |Y - y|). A divisor within its own error of
// zero gives an infinite bound, which no caller accepts.
inline Bounded operator/(const Bounded& x, const Bounded& y) {
  const Pair v = Divide(x.v, y.v);
  const double room = std::fabs(y.v.hi) * (1 - 0x1p-50) - y.err;
  const double err = room > 0 ? (x.err + std::fabs(v.hi) * (1 + 0x1p-50) * y.err) / room : INFINITY;
  return {v, err + kOpError * std::fabs(v.hi)};
}

// The product with an integer that one double holds exactly: only y's error is scaled.
inline Bounded ScaleByExact(double b, const Bounded& y) {
  const Pair v = Scale(b, y.v);
  return {v, std::fabs(b) * y.err + kOpError * std::fabs(v.hi)};
}

// Division by an integer that one double holds exactly: its error is zero, the bound only x's.
inline Bounded DivideByExact(const Bounded& x, double c) {
  const Pair v = DivideByDouble(x.v, c);
  return {v, x.err / std::fabs(c) + kOpError * std::fabs(v.hi)};
}

// |√X - √x| = |X - x| / (√X + √x) <= |X - x| / √x, for x > 0.
inline Bounded Sqrt(const Bounded& x) {
  const Pair v = SquareRoot(x.v);
  return {v, x.err / (std::fabs(v.hi) * (1 - 0x1p-50)) + kOpError * std::fabs(v.hi)};
}

}  // namespace conic::exact::dd
