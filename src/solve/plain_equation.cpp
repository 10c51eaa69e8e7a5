#include "solve/plain_equation.h"

#include <array>
#include <cstdint>

namespace conic::solve {
namespace {

// A plain line's coefficients as machine integers, A..F in the dialogue's order. For equation
// text B, D and E are still the whole coefficients of xy, x and y, to be halved.
struct PlainCoefficients {
  std::array<int64_t, 6> k;
  bool whole = false;
};

// Most bytes are above ' ', so one comparison settles them.
constexpr uint64_t kBlanks = 1ull << ' ' | 1ull << '\t' | 1ull << '\r' | 1ull << '\n';
bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= ' ' && (kBlanks >> static_cast<unsigned char>(c) & 1);
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The bytes of U+2212 MINUS SIGN and of U+00B2 SUPERSCRIPT TWO, as text copied from a PDF or a
// web page has them.
constexpr std::string_view kMinus = "\u2212";
constexpr std::string_view kSquared = "\u00B2";

class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}

  bool AtEnd() const { return i_ == s_.size(); }
  char Peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }
  bool Take(std::string_view bytes) {
    if (Peek() != bytes[0] || s_.substr(i_, bytes.size()) != bytes) return false;
    i_ += bytes.size();
    return true;
  }
  void Skip() { ++i_; }
  void SkipBlanks() {
    while (i_ < s_.size() && IsBlank(s_[i_])) ++i_;
  }
  template <class Predicate>
  void SkipWhile(Predicate p) {
    while (i_ < s_.size() && p(s_[i_])) ++i_;
  }

  // One to kMaxDigits decimal digits. Longer numbers, leading zeros counted, go to the general
  // parser, which knows which digits count; up to 18 digits the value fits an int64_t.
  bool Digits(int64_t& value) {
    const std::size_t begin = i_;
    int64_t v = 0;
    while (i_ < s_.size() && IsDigit(s_[i_])) {
      if (i_ - begin == static_cast<std::size_t>(kMaxDigits)) return false;
      v = v * 10 + (s_[i_] - '0');
      ++i_;
    }
    value = v;
    return i_ > begin;
  }

 private:
  std::string_view s_;
  std::size_t i_ = 0;
};

bool SixIntegers(std::string_view line, PlainCoefficients& out) {
  const auto separator = [](char c) { return IsBlank(c) || c == ','; };
  Reader r(line);
  int count = 0;
  for (r.SkipWhile(separator); !r.AtEnd(); r.SkipWhile(separator)) {
    if (count == 6) return false;
    const bool negative = r.Peek() == '-';
    if (negative || r.Peek() == '+') r.Skip();
    int64_t n;
    if (!r.Digits(n) || !(r.AtEnd() || separator(r.Peek()))) return false;
    out.k[count++] = negative ? -n : n;
  }
  out.whole = false;
  return count == 6;
}

// A polynomial of degree at most two: the coefficients of 1, x, y, x^2, xy, y^2.
enum Monomial { kOne, kX, kY, kXX, kXY, kYY, kMonomials };
using Poly = std::array<int64_t, kMonomials>;
constexpr int kPowerX[kMonomials] = {0, 1, 0, 2, 1, 0};
constexpr int kPowerY[kMonomials] = {0, 0, 1, 0, 1, 2};
constexpr int kMonomialOf[3][3] = {{kOne, kY, kYY}, {kX, kXY, -1}, {kXX, -1, -1}};

// r += sign * a; false on overflow.
bool Add(Poly& r, const Poly& a, int64_t sign) {
  for (int m = 0; m < kMonomials; ++m) {
    int64_t t;
    if (a[m] != 0 &&
        (__builtin_mul_overflow(a[m], sign, &t) || __builtin_add_overflow(r[m], t, &r[m])))
      return false;
  }
  return true;
}

// r = a * b; false on overflow and for a product of degree three or four, whose top terms never
// cancel (the general parser refuses those too).
bool Multiply(const Poly& a, const Poly& b, Poly& r) {
  Poly p{};
  for (int i = 0; i < kMonomials; ++i) {
    if (a[i] == 0) continue;
    for (int j = 0; j < kMonomials; ++j) {
      if (b[j] == 0) continue;
      const int px = kPowerX[i] + kPowerX[j], py = kPowerY[i] + kPowerY[j];
      if (px + py > 2) return false;
      int64_t t;
      if (__builtin_mul_overflow(a[i], b[j], &t) ||
          __builtin_add_overflow(p[kMonomialOf[px][py]], t, &p[kMonomialOf[px][py]]))
        return false;
    }
  }
  r = p;
  return true;
}

// The power after a factor: 1 when there is none, 2 for "^2" or "²", 0 for any other.
int Exponent(Reader& r) {
  int exponent = 1;
  if (r.Peek() == '^') {
    // Only a lone digit 2: "x^2.0", "x^02" and "x^21" are the general parser's to judge.
    r.Skip();
    r.SkipBlanks();
    if (!r.Take("2") || IsDigit(r.Peek()) || r.Peek() == '.') return 0;
    exponent = 2;
  } else if (r.Take(kSquared)) {
    exponent = 2;
  }
  r.SkipBlanks();
  return exponent;
}

// Signs before a term: none or any run of '+', '-' and the Unicode minus. Returns the count.
int Signs(Reader& r, int64_t& sign) {
  int count = 0;
  for (;; r.SkipBlanks(), ++count) {
    if (r.Peek() == '+') {
      r.Skip();
    } else if (r.Peek() == '-') {
      r.Skip();
      sign = -sign;
    } else if (r.Take(kMinus)) {
      sign = -sign;
    } else {
      return count;
    }
  }
}

bool Sum(Reader& r, int64_t sign, Poly& sum, bool nested);

// One term times `sign`, added to `sum`: an optional number times factors x, y and (outside
// parentheses) a parenthesised sum, each to the power 1 or 2. Blanks may stand between any two of
// its parts, as between tokens.
bool Term(Reader& r, bool nested, int64_t sign, Poly& sum) {
  int64_t coefficient = 1;
  const bool number = IsDigit(r.Peek());
  if (number && !r.Digits(coefficient)) return false;
  r.SkipBlanks();
  int px = 0, py = 0;
  bool grouped = false;
  Poly group;  // the product of the parenthesised factors
  for (;;) {
    if (r.Peek() == 'x' || r.Peek() == 'y') {
      int& power = r.Peek() == 'x' ? px : py;
      r.Skip();
      r.SkipBlanks();
      const int exponent = Exponent(r);
      power += exponent;
      if (exponent == 0 || px + py > 2) return false;
    } else if (r.Peek() == '(' && !nested) {
      r.Skip();
      Poly inner{};
      if (!Sum(r, 1, inner, true) || r.Peek() != ')') return false;
      r.Skip();
      r.SkipBlanks();
      const int exponent = Exponent(r);
      if (exponent == 0 || (exponent == 2 && !Multiply(inner, inner, inner))) return false;
      if (grouped && !Multiply(group, inner, inner)) return false;
      group = inner;
      grouped = true;
    } else {
      break;
    }
  }
  if (!number && px + py == 0 && !grouped) return false;
  const int monomial = kMonomialOf[px][py];
  if (!grouped) {
    // Both factors fit 18 digits, so only the sum can overflow.
    return !__builtin_add_overflow(sum[monomial], sign * coefficient, &sum[monomial]);
  }
  Poly term{};
  term[monomial] = coefficient;
  return Multiply(group, term, term) && Add(sum, term, sign);
}

// signs* term (signs+ term)*, each term times `sign` added to `sum`. Stops before the first byte
// that continues no term and starts no further one, for the caller to judge.
bool Sum(Reader& r, int64_t sign, Poly& sum, bool nested) {
  r.SkipBlanks();
  for (bool first = true;; first = false) {
    int64_t term_sign = sign;
    if (Signs(r, term_sign) == 0 && !first) return true;
    if (!Term(r, nested, term_sign, sum)) return false;
  }
}

bool PlainEquation(std::string_view line, PlainCoefficients& out) {
  Reader r(line);
  Poly p{};  // left side - right side
  if (!Sum(r, 1, p, false) || r.Peek() != '=') return false;
  r.Skip();
  if (!Sum(r, -1, p, false) || !r.AtEnd()) return false;
  out.k = {p[kXX], p[kXY], p[kYY], p[kX], p[kY], p[kOne]};
  out.whole = true;
  return true;
}

}  // namespace

bool ReadPlainLine(std::string_view line, Coefficients& out) {
  PlainCoefficients plain;
  // Equation text leaves the six-number reader at its first letter, a few bytes in.
  if (!SixIntegers(line, plain) && !PlainEquation(line, plain)) return false;
  const std::array<int64_t, 6>& k = plain.k;
  out = plain.whole ? OfTerms(k[0], k[1], k[2], k[3], k[4], k[5])
                    : Coefficients{k[0], k[1], k[2], k[3], k[4], k[5]};
  return true;
}

}  // namespace conic::solve
