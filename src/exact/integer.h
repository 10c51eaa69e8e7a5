// Integer: an exact integer of any size. A value that fits in int64_t is kept inline and takes
// the machine's arithmetic with overflow checks; any other value lives in a Boost cpp_int on the
// heap, and a result that overflows is worked out there. A value is inline exactly when it fits,
// so the inline path is the only one the small numbers of a solution ever take.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace conic::exact {

struct BigInteger;  // the cpp_int of a value beyond int64_t: exact/big_integer.h

class Integer {
 public:
  constexpr Integer() = default;
  template <std::signed_integral T>
  constexpr Integer(T n) : small_(n) {}  // NOLINT: machine integers are integers
  template <std::unsigned_integral T>
  Integer(T n) {  // NOLINT
    if (n <= static_cast<uint64_t>(kMax)) {
      small_ = static_cast<int64_t>(n);
    } else {
      *this = FromUnsigned(n);
    }
  }
  // Decimal digits with an optional sign (or Boost's 0x prefix); throws std::runtime_error for
  // anything else.
  explicit Integer(std::string_view digits);
  explicit Integer(const char* digits) : Integer(std::string_view(digits)) {}
  explicit Integer(const std::string& digits) : Integer(std::string_view(digits)) {}

  Integer(const Integer& other) : small_(other.small_) {
    if (other.big_) [[unlikely]] big_ = Clone(*other.big_);
  }
  Integer(Integer&& other) noexcept : small_(other.small_), big_(other.big_) {
    other.big_ = nullptr;
  }
  Integer& operator=(const Integer& other) {
    if (!big_ && !other.big_) {
      small_ = other.small_;
    } else if (this != &other) {
      *this = Integer(other);
    }
    return *this;
  }
  // The swap hands a heap value this one held to `other`, whose destructor frees it; with neither
  // on the heap it moves two null pointers, cheaper than the test that would skip it.
  Integer& operator=(Integer&& other) noexcept {
    small_ = other.small_;
    std::swap(big_, other.big_);
    return *this;
  }
  ~Integer() {
    if (big_) [[unlikely]] Free(big_);
  }

  // The inline value, valid when IsSmall().
  bool IsSmall() const { return big_ == nullptr; }
  int64_t Small() const { return small_; }
  // The heap value, set exactly when !IsSmall().
  const BigInteger* Big() const { return big_; }

  int Sign() const { return big_ ? BigSign() : (small_ > 0) - (small_ < 0); }
  bool IsZero() const { return !big_ && small_ == 0; }
  std::string str() const;
  // The value for a type it fits in; out of range it saturates, as Boost's conversion does.
  template <std::integral T>
  T convert_to() const {
    if (big_ && !std::numeric_limits<T>::is_signed && sizeof(T) == 8 && BigSign() > 0) {
      return static_cast<T>(BigToUnsigned());
    }
    if (big_ || small_ > static_cast<int64_t>(std::numeric_limits<T>::max()) ||
        (std::numeric_limits<T>::is_signed &&
         small_ < static_cast<int64_t>(std::numeric_limits<T>::min())) ||
        (!std::numeric_limits<T>::is_signed && small_ < 0)) {
      return Sign() > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return static_cast<T>(small_);
  }
  template <std::integral T>
  requires(!std::same_as<T, bool>) explicit operator T() const { return convert_to<T>(); }
  explicit operator bool() const { return !IsZero(); }

  friend Integer operator+(const Integer& x, const Integer& y) {
    int64_t r;
    if (!x.big_ && !y.big_ && !__builtin_add_overflow(x.small_, y.small_, &r)) return Integer(r);
    return Add(x, y);
  }
  friend Integer operator-(const Integer& x, const Integer& y) {
    int64_t r;
    if (!x.big_ && !y.big_ && !__builtin_sub_overflow(x.small_, y.small_, &r)) return Integer(r);
    return Subtract(x, y);
  }
  friend Integer operator*(const Integer& x, const Integer& y) {
    int64_t r;
    if (!x.big_ && !y.big_ && !__builtin_mul_overflow(x.small_, y.small_, &r)) return Integer(r);
    return Multiply(x, y);
  }
  // Rounded toward zero, the remainder with the sign of x, as in C++; y = 0 throws
  // std::overflow_error.
  friend Integer operator/(const Integer& x, const Integer& y) {
    if (!x.big_ && !y.big_ && y.small_ != 0 && !(y.small_ == -1 && x.small_ == kMin)) {
      return Integer(x.small_ / y.small_);
    }
    return Divide(x, y);
  }
  friend Integer operator%(const Integer& x, const Integer& y) {
    if (!x.big_ && !y.big_ && y.small_ != 0) {
      return Integer(y.small_ == -1 ? 0 : x.small_ % y.small_);
    }
    return Remainder(x, y);
  }
  Integer operator-() const {
    if (!big_ && small_ != kMin) return Integer(-small_);
    return Negate(*this);
  }
  friend Integer operator<<(const Integer& x, unsigned bits);

  Integer& operator+=(const Integer& y) { return *this = *this + y; }
  Integer& operator-=(const Integer& y) { return *this = *this - y; }
  Integer& operator*=(const Integer& y) { return *this = *this * y; }
  Integer& operator/=(const Integer& y) { return *this = *this / y; }
  Integer& operator%=(const Integer& y) { return *this = *this % y; }

  friend bool operator==(const Integer& x, const Integer& y) {
    if (!x.big_ && !y.big_) return x.small_ == y.small_;
    return Compare(x, y) == 0;
  }
  friend std::strong_ordering operator<=>(const Integer& x, const Integer& y) {
    if (!x.big_ && !y.big_) return x.small_ <=> y.small_;
    return Compare(x, y) <=> 0;
  }

 private:
  static constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  static constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

  friend struct BigAccess;

  static Integer FromUnsigned(uint64_t n);
  static BigInteger* Clone(const BigInteger& big);
  static void Free(BigInteger* big);
  int BigSign() const;
  // A positive heap value as a uint64_t, saturated.
  uint64_t BigToUnsigned() const;
  // The general arithmetic, through cpp_int.
  static Integer Add(const Integer& x, const Integer& y);
  static Integer Subtract(const Integer& x, const Integer& y);
  static Integer Multiply(const Integer& x, const Integer& y);
  static Integer Divide(const Integer& x, const Integer& y);
  static Integer Remainder(const Integer& x, const Integer& y);
  static Integer Negate(const Integer& x);
  static int Compare(const Integer& x, const Integer& y);

  int64_t small_ = 0;
  BigInteger* big_ = nullptr;
};

std::ostream& operator<<(std::ostream& out, const Integer& n);

// The magnitude of an inline value; INT64_MIN's is 2^63.
inline uint64_t Magnitude(int64_t n) {
  return n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
}

// gcd of two machine words by Euclid's algorithm: on the small numbers here it takes fewer
// steps and less time than the binary algorithm (whose branches are hard to predict), and
// gcd(n, 1), the most common case, ends after one division.
inline uint64_t Gcd64(uint64_t a, uint64_t b) {
  while (b != 0) {
    const uint64_t r = a % b;
    a = b;
    b = r;
  }
  return a;
}

namespace detail {
Integer GcdBig(const Integer& x, const Integer& y);
}  // namespace detail

// The greatest common divisor, >= 0 (gcd(0, 0) = 0).
inline Integer gcd(const Integer& x, const Integer& y) {
  if (x.IsSmall() && y.IsSmall()) return Integer(Gcd64(Magnitude(x.Small()), Magnitude(y.Small())));
  return detail::GcdBig(x, y);
}
// The least common multiple, >= 0.
Integer lcm(const Integer& x, const Integer& y);
inline Integer abs(const Integer& x) { return x.Sign() < 0 ? -x : x; }
// The integer square root, floor(√n), for n >= 0; throws std::domain_error for n < 0.
Integer sqrt(const Integer& n);
// The index of the highest set bit of n > 0; throws std::domain_error otherwise.
unsigned msb(const Integer& n);
// |n| mod m for m > 0.
uint32_t integer_modulus(const Integer& n, uint32_t m);

}  // namespace conic::exact
