// The nearest double of a rational, a surd and a root. Machine-word parts take the fast paths:
// exact integer division for a rational; double-double arithmetic with a bound on its error for
// the others, which settles the rounding unless the value lies within that bound of a rounding
// midpoint, and then the exact sign of value - midpoint does. Larger parts go through the 96-bit
// software floating point of approx.h.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "exact/approx.h"
#include "exact/double_double.h"
#include "exact/kept.h"
#include "exact/root.h"

namespace conic::exact {

namespace {

using U128 = unsigned __int128;

int BitLength(std::uint64_t x) { return x == 0 ? 0 : 64 - __builtin_clzll(x); }

// n/d rounded to nearest, a tie to even, for 0 < n, d < 2^64: a 55- or 56-bit quotient, its
// remainder as the sticky bit, then the rounding to 53 bits. The result lies within 2^±64, far
// from the subnormals, so scaling by a power of two is exact.
double Ratio(std::uint64_t n, std::uint64_t d) {
  const int s = 55 + BitLength(d) - BitLength(n);
  const U128 num = s >= 0 ? U128(n) << s : U128(n);
  const U128 den = s >= 0 ? U128(d) : U128(d) << -s;
  const U128 q = num / den;
  const bool sticky = num % den != 0;
  const int extra = BitLength(static_cast<std::uint64_t>(q)) - 53;  // q < 2^56
  std::uint64_t mantissa = static_cast<std::uint64_t>(q >> extra);
  const U128 rest = q & ((U128(1) << extra) - 1), half = U128(1) << (extra - 1);
  if (rest > half || (rest == half && (sticky || (mantissa & 1) != 0))) ++mantissa;
  return std::ldexp(static_cast<double>(mantissa), extra - s);
}

std::optional<std::uint64_t> Magnitude(const Integer& n) {
  const std::optional<std::int64_t> v = AsInt64(n);
  if (!v) return std::nullopt;
  return *v < 0 ? 0 - static_cast<std::uint64_t>(*v) : static_cast<std::uint64_t>(*v);
}

std::optional<double> FastRatio(const Integer& n, const Integer& d) {
  const std::optional<std::uint64_t> a = Magnitude(n), b = Magnitude(d);
  if (!a || !b) return std::nullopt;
  if (*a == 0) return 0.0;
  const double x = Ratio(*a, *b);
  return n.Sign() < 0 ? -x : x;
}

// The square root of a field's d, worked out once for the three parts of a root.
using FieldRoot = Kept<std::int64_t, dd::Bounded>;

const dd::Bounded& RootOf(std::int64_t d, FieldRoot* field) {
  return field->Get(d, [d] { return dd::Sqrt(dd::FromInteger(d)); });
}

// The value of a surd in double-double, when its four integers are machine words; false when
// they are not.
bool Estimate(const Surd& s, FieldRoot* field, dd::Bounded* out) {
  if (!(s.num_a().IsSmall() && s.num_b().IsSmall() && s.den().IsSmall() && s.d().IsSmall()))
    return false;
  const std::int64_t a = s.num_a().Small(), b = s.num_b().Small(), c = s.den().Small(),
                     d = s.d().Small();
  constexpr std::int64_t k53 = std::int64_t{1} << 53;
  const auto over_c = [&](const dd::Bounded& x) {
    if (c == 1) return x;  // dividing by 1 changes nothing
    if (c <= k53 && c >= -k53) return dd::DivideByExact(x, static_cast<double>(c));
    return x / dd::FromInteger(c);
  };
  const dd::Bounded A = dd::FromInteger(a);
  if (b == 0) {
    *out = over_c(A);
    return true;
  }
  const dd::Bounded& root = RootOf(d, field);
  const dd::Bounded T = b <= k53 && b >= -k53 ? dd::ScaleByExact(static_cast<double>(b), root)
                                              : dd::FromInteger(b) * root;
  const dd::Bounded sum = A + T;
  // Unless a + b√d cancels to far below its terms, the sum is precise enough as it is.
  if ((a >= 0) == (b >= 0) || sum.err < std::fabs(sum.v.hi) * 0x1p-80) {
    *out = over_c(sum);
    return true;
  }
  // a + b√d cancels; (a^2 - b^2 d)/(a - b√d) does not, when the norm fits 126 bits.
  constexpr std::int64_t k31 = std::int64_t{1} << 31;
  __int128 norm;
  if (a < k31 && a > -k31 && b < k31 && b > -k31 && d < (std::int64_t{1} << 62)) {
    norm = __int128{a} * a - __int128{b} * b * d;  // below 2^124
  } else {
    __int128 aa, bb, bbd;
    if (__builtin_mul_overflow(__int128{a}, __int128{a}, &aa) ||
        __builtin_mul_overflow(__int128{b}, __int128{b}, &bb) ||
        __builtin_mul_overflow(bb, __int128{d}, &bbd) || __builtin_sub_overflow(aa, bbd, &norm) ||
        norm >= (__int128{1} << 126) || norm <= -(__int128{1} << 126)) {
      *out = over_c(sum);
      return true;
    }
  }
  *out = over_c(dd::FromInteger(norm) / (A + -T));
  return true;
}

// The values of a solution lie in one field and share a few radicands: the field's root and
// the roots of the last radicands are kept from one value to the next. A point's x and y
// usually have radicands of their own, and the next point the same two again. On the solve
// benchmark's mix the field's root saves 2.0% of the instructions, the radicands' 2.6%.
thread_local FieldRoot kept_field;

struct KeptRadicand {
  bool known = false;  // √u is known: u's parts are machine words
  dd::Bounded root;
};
thread_local Kept<Surd, KeptRadicand, 2> kept_radicands;

const KeptRadicand& RootOf(const Surd& u, FieldRoot* field) {
  return kept_radicands.Get(u, [&u, field] {
    KeptRadicand k;
    dd::Bounded estimate;
    k.known = Estimate(u, field, &estimate);
    if (k.known) k.root = dd::Sqrt(estimate);
    return k;
  });
}

// p + q√u for rational p = a1/c1 and q = a2/c2, the most common root, over one denominator:
// (a1·c2 + a2·c1·√u)/(c1·c2) takes one product by an integer and one division where the parts
// apart take two divisions and a full product. False when the integers leave 53 bits or the sum
// cancels; the general path then takes over.
bool RationalParts(const Surd& p, const Surd& q, const dd::Bounded& root_u, dd::Bounded* out) {
  if (!(p.num_a().IsSmall() && p.den().IsSmall() && q.num_a().IsSmall() && q.den().IsSmall()))
    return false;
  std::int64_t n1 = p.num_a().Small(), n2 = q.num_a().Small(), c = p.den().Small();
  if (const std::int64_t c2 = q.den().Small(); c2 != c) {
    if (__builtin_mul_overflow(n1, c2, &n1) || __builtin_mul_overflow(n2, c, &n2) ||
        __builtin_mul_overflow(c, c2, &c))
      return false;
  }
  constexpr std::int64_t k53 = std::int64_t{1} << 53;
  if (n1 > k53 || n1 < -k53 || n2 > k53 || n2 < -k53 || c > k53) return false;
  const dd::Bounded t = dd::ScaleByExact(static_cast<double>(n2), root_u);
  const dd::Bounded sum = dd::Bounded{{static_cast<double>(n1), 0}, 0} + t;
  if ((n1 >= 0) != (n2 >= 0) && !(sum.err < std::fabs(sum.v.hi) * 0x1p-80)) return false;
  *out = c == 1 ? sum : dd::DivideByExact(sum, static_cast<double>(c));
  return true;
}

bool Estimate(const Root& x, dd::Bounded* out) {
  FieldRoot& field = kept_field;
  if (x.IsSurd()) return Estimate(x.p(), &field, out);
  const KeptRadicand& kept = RootOf(x.u(), &field);
  if (kept.known && x.p().IsRational() && x.q().IsRational() &&
      RationalParts(x.p(), x.q(), kept.root, out))
    return true;
  dd::Bounded p, q;
  if (!kept.known || !Estimate(x.p(), &field, &p) || !Estimate(x.q(), &field, &q)) return false;
  const dd::Bounded t = q * kept.root;
  const dd::Bounded sum = p + t;
  if ((p.v.hi >= 0) == (t.v.hi >= 0) || sum.err < std::fabs(sum.v.hi) * 0x1p-80) {
    *out = sum;
    return true;
  }
  // p + q√u cancels badly: (p^2 - q^2 u)/(p - q√u), the norm exact.
  dd::Bounded norm;
  if (!Estimate(x.p() * x.p() - x.q() * x.q() * x.u(), &field, &norm)) {
    *out = sum;
    return true;
  }
  *out = norm / (p + -t);
  return true;
}

Rational Dyadic(double x) {
  int exponent;
  const double fraction = std::frexp(x, &exponent);  // x = fraction·2^exponent, |fraction| < 1
  const Rational m(static_cast<std::int64_t>(std::ldexp(fraction, 60)));
  Integer power = 1;
  for (int i = 0, n = std::abs(exponent - 60); i < n; ++i) power *= 2;
  return exponent >= 60 ? m * Rational(power) : m / Rational(power);
}

// The double nearest to the exact value that `estimate` approximates; `sign_above(m)` is the
// exact sign of value - m for a dyadic m. Nothing when the bound is too wide to pick between
// two neighbouring doubles.
template <class SignAbove>
std::optional<double> Nearest(const dd::Bounded& estimate, SignAbove sign_above) {
  const dd::Pair v = dd::QuickTwoSum(estimate.v.hi, estimate.v.lo);
  // Twice the bound covers the rounding of the bound's own arithmetic and of lo ± err.
  const double margin = 2 * estimate.err + std::fabs(v.hi) * 0x1p-100;
  // The usual case first, on magnitudes: half the spacing away from zero is a power of two
  // from hi's exponent, and toward zero the same unless hi is a power of two.
  std::uint64_t magnitude_bits;
  const double magnitude = std::fabs(v.hi);
  std::memcpy(&magnitude_bits, &magnitude, sizeof magnitude_bits);
  if (const std::uint64_t e = magnitude_bits >> 52; e >= 54 && e < 0x7FF) {
    const std::uint64_t half_bits = (e - 53) << 52;
    double half_away;
    std::memcpy(&half_away, &half_bits, sizeof half_away);
    const bool power_of_two = (magnitude_bits & ((std::uint64_t{1} << 52) - 1)) == 0;
    const double half_toward = power_of_two ? half_away / 2 : half_away;
    const double lo = v.hi > 0 ? v.lo : -v.lo;  // toward larger magnitudes when positive
    if (margin < half_toward / 2 &&
        (lo >= 0 ? lo + margin < half_away : -lo + margin < half_toward))
      return v.hi;
  }
  if (!std::isfinite(v.hi) || v.hi == 0 || !std::isnormal(v.hi)) return std::nullopt;
  // The doubles either side of hi and the midpoints between; the lower gap is half as wide at a
  // power of two.
  // Neighbours by the bit pattern: one step of the significand either way, for a normal hi.
  std::uint64_t bits;
  std::memcpy(&bits, &v.hi, sizeof bits);
  const std::uint64_t away_bits = bits + 1, toward_bits = bits - 1;
  double away, toward;
  std::memcpy(&away, &away_bits, sizeof away);
  std::memcpy(&toward, &toward_bits, sizeof toward);
  const double up = v.hi > 0 ? away : toward, down = v.hi > 0 ? toward : away;
  const double half_up = (up - v.hi) / 2, half_down = (v.hi - down) / 2;
  if (!(margin < half_up / 2 && margin < half_down / 2)) return std::nullopt;
  if (v.lo >= 0 ? v.lo + margin < half_up : -v.lo + margin < half_down) return v.hi;
  // Within the bound of a midpoint, and of that one only: its exact side decides.
  const bool above = v.lo >= 0;
  const Rational mid = Dyadic(v.hi) + Dyadic(above ? half_up : -half_down);
  const int side = sign_above(mid);
  const double other = above ? up : down;
  if (side == 0) {  // a tie, to the even significand
    std::int64_t bits;
    std::memcpy(&bits, &v.hi, sizeof bits);
    return (bits & 1) == 0 ? v.hi : other;
  }
  return (side > 0) == above ? other : v.hi;
}

// The nearest double from a first guess y a step or two away, such as the 96-bit software value
// rounded to 53 bits: that is no nearest double when the value lies closer to a midpoint than 96
// bits resolve (a rational midpoint less a tiny irrational part), so the exact sides of the
// midpoints around y decide, y stepping toward the value until it lies between them.
template <class SignAbove>
double Settled(double y, SignAbove sign_above) {
  while (std::isfinite(y)) {
    const double down = std::nextafter(y, -INFINITY), up = std::nextafter(y, INFINITY);
    if (!std::isfinite(down) || !std::isfinite(up)) break;
    std::uint64_t bits;
    std::memcpy(&bits, &y, sizeof bits);
    const bool even = (bits & 1) == 0;  // a tie goes to the even significand
    const Rational y_exact = Dyadic(y);
    const int above_upper = sign_above((y_exact + Dyadic(up)) / Rational(2));
    if (above_upper > 0 || (above_upper == 0 && !even)) {
      y = up;
      continue;
    }
    const int above_lower = sign_above((y_exact + Dyadic(down)) / Rational(2));
    if (above_lower < 0 || (above_lower == 0 && !even)) {
      y = down;
      continue;
    }
    break;
  }
  return y;
}

}  // namespace

double Rational::ToDouble() const {
  if (const std::optional<double> x = FastRatio(num_, den_)) return *x;
  return Settled(NearestDouble(ApproxOf(*this)),
                 [this](const Rational& m) { return (*this - m).Sign(); });
}

double Surd::ToDouble() const {
  if (IsRational()) {
    if (const std::optional<double> x = FastRatio(num_a(), den())) return *x;
  }
  const auto sign_above = [this](const Rational& m) { return (*this - Surd(m)).Sign(); };
  if (dd::Bounded e; !IsRational() && Estimate(*this, &kept_field, &e)) {
    if (const std::optional<double> x = Nearest(e, sign_above)) return *x;
  }
  return Settled(NearestDouble(ApproxOf(*this)), sign_above);
}

double Root::ToDouble() const {
  if (IsSurd()) return p().ToDouble();
  const auto sign_above = [this](const Rational& m) { return (*this - Root(m)).Sign(); };
  if (dd::Bounded e; Estimate(*this, &e)) {
    if (const std::optional<double> x = Nearest(e, sign_above)) return *x;
  }
  return Settled(NearestDouble(ApproxOf(*this)), sign_above);
}

}  // namespace conic::exact
