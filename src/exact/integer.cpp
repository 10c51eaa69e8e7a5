#include <ostream>
#include <stdexcept>

#include "exact/big_integer.h"

namespace conic::exact {

struct BigAccess {
  static Integer Make(BoostInt&& n) {
    Integer result;
    if (n >= std::numeric_limits<int64_t>::min() && n <= std::numeric_limits<int64_t>::max()) {
      result.small_ = n.convert_to<int64_t>();
    } else {
      result.big_ = new BigInteger{std::move(n)};
    }
    return result;
  }
};

BoostInt ToBoost(const Integer& n) {
  if (n.IsSmall()) return BoostInt(n.Small());
  return n.Big()->value;
}

Integer FromBoost(BoostInt n) { return BigAccess::Make(std::move(n)); }

Integer::Integer(std::string_view digits) { *this = FromBoost(BoostInt(std::string(digits))); }

Integer Integer::FromUnsigned(uint64_t n) { return FromBoost(BoostInt(n)); }

BigInteger* Integer::Clone(const BigInteger& big) { return new BigInteger(big); }

void Integer::Free(BigInteger* big) { delete big; }

int Integer::BigSign() const { return big_->value.sign(); }

uint64_t Integer::BigToUnsigned() const {
  if (big_->value > UINT64_MAX) return UINT64_MAX;
  return big_->value.convert_to<uint64_t>();
}

std::string Integer::str() const {
  if (!big_) return std::to_string(small_);
  return big_->value.str();
}

std::ostream& operator<<(std::ostream& out, const Integer& n) { return out << n.str(); }

Integer Integer::Add(const Integer& x, const Integer& y) {
  return FromBoost(ToBoost(x) + ToBoost(y));
}

Integer Integer::Subtract(const Integer& x, const Integer& y) {
  return FromBoost(ToBoost(x) - ToBoost(y));
}

Integer Integer::Multiply(const Integer& x, const Integer& y) {
  return FromBoost(ToBoost(x) * ToBoost(y));
}

Integer Integer::Divide(const Integer& x, const Integer& y) {
  if (y.IsZero()) throw std::overflow_error("integer division by zero");
  return FromBoost(ToBoost(x) / ToBoost(y));
}

Integer Integer::Remainder(const Integer& x, const Integer& y) {
  if (y.IsZero()) throw std::overflow_error("integer division by zero");
  return FromBoost(ToBoost(x) % ToBoost(y));
}

Integer Integer::Negate(const Integer& x) { return FromBoost(-ToBoost(x)); }

int Integer::Compare(const Integer& x, const Integer& y) {
  // A large value lies beyond every inline one.
  if (x.IsSmall()) return -y.BigSign();
  if (y.IsSmall()) return x.BigSign();
  return x.big_->value.compare(y.big_->value);
}

Integer operator<<(const Integer& x, unsigned bits) {
  if (x.IsSmall() && bits < 63) {
    const int64_t limit = int64_t{1} << (62 - bits);  // |x| < 2^(62 - bits) stays inline
    if (x.small_ < limit && x.small_ > -limit) return Integer(x.small_ * (int64_t{1} << bits));
  }
  return FromBoost(ToBoost(x) << bits);
}

Integer detail::GcdBig(const Integer& x, const Integer& y) {
  return FromBoost(boost::multiprecision::gcd(ToBoost(x), ToBoost(y)));
}

Integer lcm(const Integer& x, const Integer& y) {
  if (x.IsZero() || y.IsZero()) return 0;
  return abs(x / gcd(x, y) * y);
}

Integer sqrt(const Integer& n) {
  if (n.Sign() < 0) throw std::domain_error("square root of a negative integer");
  if (n.IsSmall()) {
    // Newton's steps from a power of two above the root: they decrease to floor(√n).
    const uint64_t v = static_cast<uint64_t>(n.Small());
    if (v < 2) return n;
    const int bits = 64 - __builtin_clzll(v);
    uint64_t x = uint64_t{1} << ((bits + 1) / 2);
    uint64_t y = (x + v / x) / 2;
    while (y < x) {
      x = y;
      y = (x + v / x) / 2;
    }
    return Integer(x);
  }
  return FromBoost(boost::multiprecision::sqrt(n.Big()->value));
}

unsigned msb(const Integer& n) {
  if (n.Sign() <= 0) throw std::domain_error("msb of a number that is not positive");
  if (n.IsSmall()) return 63 - __builtin_clzll(static_cast<uint64_t>(n.Small()));
  return boost::multiprecision::msb(n.Big()->value);
}

uint32_t integer_modulus(const Integer& n, uint32_t m) {
  if (n.IsSmall()) return static_cast<uint32_t>(Magnitude(n.Small()) % m);
  return static_cast<uint32_t>(boost::multiprecision::integer_modulus(n.Big()->value, m));
}

}  // namespace conic::exact
