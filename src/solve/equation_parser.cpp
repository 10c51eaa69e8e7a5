#include "solve/equation_parser.h"

#include <cstdint>
#include <string>
#include <vector>

#include "solve/plain_equation.h"

namespace conic::solve {
namespace {

using cpp_int = exact::Integer;

// Values are capped well above anything 18-digit input needs, so that a line such as
// "((10^18)^64)^64" is refused instead of growing without bound.
constexpr unsigned kMaxBits = 256;
constexpr int kMaxExponent = 64;
constexpr int kMaxNesting = 64;
// The expansion may pass through terms of degree above two that cancel, as in
// (x + 1)^64 - (x + 1)^64 + x^2 = 1, up to this degree; and the products of terms it works out
// for one line are bounded, so that a line of big powers ends in a message, not in a hang
// ((x + y)^64 takes 4,160 of them, (x + y + 1)^64 over 130,000).
constexpr int kMaxDegree = 64;
constexpr long kMaxWork = long{1} << 16;

// The monomials x^i y^j by degree, then by the power of y: 1, x, y, x^2, xy, y^2, x^3, x^2y, ...
enum Monomial { kOne, kX, kY, kXX, kXY, kYY, kMonomials };  // those of degree two at most
constexpr int MonomialIndex(int px, int py) { return (px + py) * (px + py + 1) / 2 + py; }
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
int DegreeOf(int index) { return kPowers[index].x + kPowers[index].y; }

// What a parse step throws; caught once in ParseEquation.
struct ParseError {
  lang::Message message;
};

[[noreturn]] void Fail(std::string id, std::vector<std::string> args = {}) {
  throw ParseError{lang::Message{std::move(id), std::move(args)}};
}

void CheckSize(const Rational& r) {
  if (r.is_zero()) return;
  const cpp_int& n = exact::Numerator(r);
  const cpp_int& d = exact::Denominator(r);
  if (msb(abs(n)) >= kMaxBits || msb(d) >= kMaxBits) Fail("solve.error.too_large");
}

// The products and sums of terms the expansion of one line has worked out.
void Spend(long& work, std::size_t terms) {
  work += static_cast<long>(terms);
  if (work > kMaxWork) Fail("solve.error.too_complex");
}

// The memory that terms of degree above two hold at once in the line being parsed (each line's
// parse frees all it took, so this comes back to 0), bounded as their work is: a line of nested
// big products is refused, not allowed to take memory out of proportion to it.
thread_local std::size_t expansion_bytes = 0;
constexpr std::size_t kMaxExpansionBytes = std::size_t{1} << 19;

template <class T>
struct ExpansionAllocator {
  using value_type = T;
  ExpansionAllocator() = default;
  template <class U>
  ExpansionAllocator(const ExpansionAllocator<U>&) {}  // NOLINT: rebinding
  T* allocate(std::size_t n) {
    if (n * sizeof(T) > kMaxExpansionBytes - expansion_bytes) Fail("solve.error.too_complex");
    T* p = std::allocator<T>().allocate(n);
    expansion_bytes += n * sizeof(T);
    return p;
  }
  void deallocate(T* p, std::size_t n) {
    expansion_bytes -= n * sizeof(T);
    std::allocator<T>().deallocate(p, n);
  }
  bool operator==(const ExpansionAllocator&) const = default;
};
template <class T>
using ExpansionVector = std::vector<T, ExpansionAllocator<T>>;

// A term of degree three or more, which must cancel before the end of the line.
struct HighTerm {
  int index;   // the monomial, >= kMonomials
  Rational c;  // never 0
};

// A polynomial in x and y: the coefficients of 1, x, y, x^2, xy, y^2, and the terms of higher
// degree, which a line has only while a power or a product reaches past two.
struct Poly {
  std::array<Rational, kMonomials> c{};
  ExpansionVector<HighTerm> high;  // by index, so the last has the highest degree

  int Degree() const {
    if (!high.empty()) return DegreeOf(high.back().index);
    int d = -1;
    for (int m = 0; m < kMonomials; ++m)
      if (!c[m].is_zero() && DegreeOf(m) > d) d = DegreeOf(m);
    return d;
  }
};

enum class Tok {
  kNumber,
  kX,
  kY,
  kPlus,
  kMinus,
  kTimes,
  kDivide,
  kCaret,
  kPower,
  kOpen,
  kClose,
  kEquals,
  kEnd
};

struct Token {
  Tok kind = Tok::kEnd;
  std::string_view text;  // as written, in the line: for messages
  Rational value;         // kNumber
  int power = 0;          // kPower: a superscript digit
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A number as written: digits with at most one decimal point, exact, at most kMaxDigits digits
// (leading zeros of the whole part not counted). Nothing when it is not a number at all.
std::optional<Rational> DecimalValue(std::string_view s) {
  const std::size_t dot = s.find('.');
  const std::string_view whole = s.substr(0, dot);
  const std::string_view fraction = dot == std::string_view::npos ? "" : s.substr(dot + 1);
  if (whole.empty() && fraction.empty()) return std::nullopt;
  for (char c : whole)
    if (!IsDigit(c)) return std::nullopt;
  for (char c : fraction)
    if (!IsDigit(c)) return std::nullopt;
  const std::size_t first = whole.find_first_not_of('0');
  const std::size_t digits =
      (first == std::string_view::npos ? 0 : whole.size() - first) + fraction.size();
  if (digits > static_cast<std::size_t>(kMaxDigits))
    Fail("solve.error.too_many_digits", {lang::QuoteInput(s)});
  // At most 18 significant digits: the digits and the power of ten fit 64 bits.
  std::uint64_t n = 0, d = 1;
  for (char c : whole) n = n * 10 + static_cast<std::uint64_t>(c - '0');
  for (char c : fraction) {
    n = n * 10 + static_cast<std::uint64_t>(c - '0');
    d *= 10;
  }
  return d == 1 ? Rational(cpp_int(n)) : Rational(cpp_int(n), cpp_int(d));
}

// The UTF-8 characters the equation text may hold besides ASCII, as problem books, PDFs and web
// pages write them.
struct Alias {
  std::string_view utf8;
  char ascii;  // ' ' blank, '-' minus, '*' times, '2'/'3' a superscript power, 'x'/'y' a variable
};
constexpr Alias kAliases[] = {
    {"\u2212", '-'},
    {"\u2013", '-'},
    {"\u00B7", '*'},
    {"\u22C5", '*'},
    {"\u00D7", '*'},
    {"\u2219", '*'},
    {"\u00B2", '2'},
    {"\u00B3", '3'},
    {"\u00A0", ' '},
    {"\u2009", ' '},
    {"\u202F", ' '},
    {"\u2005", ' '},
    // The Cyrillic х and у, typed on a Russian keyboard layout, look exactly like x and y.
    {"\u0445", 'x'},
    {"\u0443", 'y'},
};

// One UTF-8 character (or a single byte that is none) starting at s[i], for a message.
std::string CharacterAt(std::string_view s, std::size_t i) {
  std::size_t n = 1;
  const unsigned char b = static_cast<unsigned char>(s[i]);
  if (b >= 0xC0) n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
  return lang::QuoteInput(s.substr(i, n), 1);
}

// The tokens of a part of the line, one at a time: the parser holds two of them, never a list,
// so reading a line takes no memory in proportion to it.
class Lexer {
 public:
  Lexer(std::string_view s, std::size_t begin, std::size_t end) : s_(s.substr(0, end)), i_(begin) {}

  Token Next() {
    const std::string_view s = s_;
    while (i_ < s.size()) {
      const char c = s[i_];
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        ++i_;
        continue;
      }
      if (IsDigit(c) || c == '.') {
        std::size_t j = i_;
        while (j < s.size() && (IsDigit(s[j]) || s[j] == '.')) ++j;
        const std::string_view text = s.substr(i_, j - i_);
        std::optional<Rational> value = DecimalValue(text);
        if (!value) Fail("solve.error.bad_number", {lang::QuoteInput(text)});
        i_ = j;
        return {Tok::kNumber, text, std::move(*value)};
      }
      if (IsAsciiLetter(c)) {
        if (c == 'x' || c == 'y') return Single(c == 'x' ? Tok::kX : Tok::kY);
        std::size_t j = i_;
        while (j < s.size() && IsAsciiLetter(s[j]) && s[j] != 'x' && s[j] != 'y') ++j;
        Fail("solve.error.unknown_variable", {lang::QuoteInput(s.substr(i_, j - i_))});
      }
      switch (c) {
        case '+':
          return Single(Tok::kPlus);
        case '-':
          return Single(Tok::kMinus);
        case '*':
          return Single(Tok::kTimes);
        case '/':
          return Single(Tok::kDivide);
        case '^':
          return Single(Tok::kCaret);
        case '(':
          return Single(Tok::kOpen);
        case ')':
          return Single(Tok::kClose);
        case '=':
          return Single(Tok::kEquals);
        default:
          break;
      }
      const Alias* alias = nullptr;
      for (const Alias& a : kAliases)
        if (s.substr(i_, a.utf8.size()) == a.utf8) alias = &a;
      if (alias == nullptr) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b >= 0x80 && (b & 0xE0) != 0x80) {
          // A letter of another alphabet is most likely a variable's name.
          const std::string ch = CharacterAt(s, i_);
          Fail(
              ch.size() > 1 && b < 0xE0 ? "solve.error.unknown_variable" : "solve.error.unexpected",
              {ch});
        }
        Fail("solve.error.unexpected", {CharacterAt(s, i_)});
      }
      const std::string_view text = s.substr(i_, alias->utf8.size());
      i_ += alias->utf8.size();
      switch (alias->ascii) {
        case ' ':
          break;
        case '-':
          return {Tok::kMinus, text, {}};
        case '*':
          return {Tok::kTimes, text, {}};
        case 'x':
          return {Tok::kX, text, {}};
        case 'y':
          return {Tok::kY, text, {}};
        default:
          return {Tok::kPower, text, {}, alias->ascii - '0'};
      }
    }
    return {};
  }

 private:
  Token Single(Tok kind) { return {kind, s_.substr(i_++, 1), {}}; }

  std::string_view s_;
  std::size_t i_;
};

Poly Constant(const Rational& r) {
  Poly p;
  p.c[kOne] = r;
  return p;
}

// r += sign * b, in place: a sum of many terms copies no polynomial.
void AddTo(Poly& r, const Poly& b, int sign, long& work) {
  for (int m = 0; m < kMonomials; ++m) {
    if (b.c[m].is_zero()) continue;
    if (r.c[m].is_zero()) {
      r.c[m] = sign > 0 ? b.c[m] : -b.c[m];
    } else if (sign > 0) {
      r.c[m] += b.c[m];
    } else {
      r.c[m] -= b.c[m];
    }
    CheckSize(r.c[m]);
  }
  if (b.high.empty()) return;
  Spend(work, r.high.size() + b.high.size());
  ExpansionVector<HighTerm> sum;
  sum.reserve(r.high.size() + b.high.size());
  auto i = r.high.begin();
  auto j = b.high.begin();
  while (i != r.high.end() || j != b.high.end()) {
    if (j == b.high.end() || (i != r.high.end() && i->index < j->index)) {
      sum.push_back(std::move(*i++));
    } else if (i == r.high.end() || j->index < i->index) {
      sum.push_back({j->index, sign > 0 ? j->c : -j->c});
      ++j;
    } else {
      Rational t = sign > 0 ? i->c + j->c : i->c - j->c;
      CheckSize(t);
      if (!t.is_zero()) sum.push_back({i->index, std::move(t)});
      ++i;
      ++j;
    }
  }
  r.high = std::move(sum);
}

// p * k for a number k.
Poly Scale(Poly p, const Rational& k, long& work) {
  if (k == 1) return p;
  if (k.is_zero()) return Poly{};
  for (Rational& c : p.c) {
    if (c.is_zero()) continue;
    c *= k;
    CheckSize(c);
  }
  Spend(work, p.high.size());
  for (HighTerm& t : p.high) {
    t.c *= k;
    CheckSize(t.c);
  }
  return p;
}

// The product term by term, for factors with terms of degree three or more or whose product has.
Poly MultiplyTerms(const Poly& a, const Poly& b, int degree, long& work) {
  struct Term {
    int index;
    const Rational* c;
  };
  const auto terms = [](const Poly& p) {
    ExpansionVector<Term> t;
    for (int m = 0; m < kMonomials; ++m)
      if (!p.c[m].is_zero()) t.push_back({m, &p.c[m]});
    for (const HighTerm& h : p.high) t.push_back({h.index, &h.c});
    return t;
  };
  const ExpansionVector<Term> ta = terms(a), tb = terms(b);
  Spend(work, ta.size() * tb.size());
  ExpansionVector<Rational> sum(static_cast<std::size_t>(MonomialIndex(0, degree) + 1));
  for (const Term& i : ta) {
    for (const Term& j : tb) {
      Rational& s = sum[static_cast<std::size_t>(MonomialIndex(
          kPowers[i.index].x + kPowers[j.index].x, kPowers[i.index].y + kPowers[j.index].y))];
      s += *i.c * *j.c;
      CheckSize(s);
    }
  }
  Poly r;
  for (int m = 0; m < kMonomials && m < static_cast<int>(sum.size()); ++m)
    r.c[m] = std::move(sum[static_cast<std::size_t>(m)]);
  for (std::size_t m = kMonomials; m < sum.size(); ++m)
    if (!sum[m].is_zero()) r.high.push_back({static_cast<int>(m), std::move(sum[m])});
  return r;
}

Poly Multiply(Poly a, Poly b, long& work) {
  // Over the rationals the top-degree parts of two nonzero polynomials never cancel.
  const int da = a.Degree(), db = b.Degree();
  if (da > 0 && db > 0 && da + db > kMaxDegree)
    Fail("solve.error.degree", {std::to_string(da + db)});
  // A number times a polynomial, the common case (4xy, 32x), needs no search for monomials.
  if (da <= 0) return Scale(std::move(b), a.c[kOne], work);
  if (db <= 0) return Scale(std::move(a), b.c[kOne], work);
  if (da + db > 2) return MultiplyTerms(a, b, da + db, work);
  Poly r;
  for (int i = 0; i < kMonomials; ++i) {
    if (a.c[i].is_zero()) continue;
    for (int j = 0; j < kMonomials; ++j) {
      if (b.c[j].is_zero()) continue;
      const int m = MonomialIndex(kPowers[i].x + kPowers[j].x, kPowers[i].y + kPowers[j].y);
      r.c[m] += a.c[i] * b.c[j];
      CheckSize(r.c[m]);
    }
  }
  return r;
}

class Parser {
 public:
  // Parses s[begin, end) as one side of the equation; `work` counts for the whole line.
  Parser(std::string_view s, std::size_t begin, std::size_t end, long& work)
      : lexer_(s, begin, end), work_(work) {
    current_ = lexer_.Next();
  }

  Poly Side() {
    Poly p = Sum();
    if (!AtEnd()) {
      if (current_.kind == Tok::kClose) Fail("solve.error.extra_paren");
      Fail("solve.error.unexpected", {lang::QuoteInput(current_.text)});
    }
    return p;
  }

 private:
  bool AtEnd() const { return current_.kind == Tok::kEnd; }
  bool At(Tok kind) const { return current_.kind == kind; }
  void Advance() {
    previous_ = std::move(current_);
    current_ = lexer_.Next();
  }

  [[noreturn]] void FailOperand() const {
    if (!AtEnd()) {
      if (current_.kind == Tok::kClose) Fail("solve.error.extra_paren");
      Fail("solve.error.expected_operand", {lang::QuoteInput(current_.text)});
    }
    Fail("solve.error.ends_early", {lang::QuoteInput(previous_.text)});
  }

  Poly Sum() {
    Poly p = Product();
    while (At(Tok::kPlus) || At(Tok::kMinus)) {
      const int sign = current_.kind == Tok::kPlus ? 1 : -1;
      Advance();
      AddTo(p, Product(), sign, work_);
    }
    return p;
  }

  Poly Product() {
    Poly p = Signed();
    for (;;) {
      if (At(Tok::kTimes)) {
        Advance();
        p = Multiply(std::move(p), Signed(), work_);
      } else if (At(Tok::kDivide)) {
        Advance();
        const Poly d = Signed();
        if (d.Degree() > 0) Fail("solve.error.division_by_variable");
        if (d.c[kOne].is_zero()) Fail("solve.error.division_by_zero");
        p = Scale(std::move(p), Rational(1) / d.c[kOne], work_);
      } else if (At(Tok::kX) || At(Tok::kY) || At(Tok::kOpen)) {
        p = Multiply(std::move(p), Power(), work_);  // implicit: 4xy, 2(x - 1), (x + 1)(y - 2)
      } else if (At(Tok::kNumber)) {
        if (previous_.kind == Tok::kNumber)
          Fail("solve.error.two_numbers",
               {lang::QuoteInput(std::string(previous_.text) + " " + std::string(current_.text))});
        // "x2" or "(x+1)3": a number after a factor is more likely a typing error than a product.
        Fail("solve.error.unexpected", {lang::QuoteInput(current_.text)});
      } else {
        return p;
      }
    }
  }

  Poly Signed() {
    int sign = 1;
    while (At(Tok::kPlus) || At(Tok::kMinus)) {
      if (current_.kind == Tok::kMinus) sign = -sign;
      Advance();
    }
    Poly p = Power();
    if (sign < 0) {
      for (Rational& r : p.c) r = -r;
      for (HighTerm& t : p.high) t.c = -t.c;
    }
    return p;
  }

  Poly Power() {
    Poly base = Primary();
    for (;;) {
      int n;
      if (At(Tok::kPower)) {
        n = current_.power;
        Advance();
      } else if (At(Tok::kCaret)) {
        Advance();
        if (!At(Tok::kNumber)) {
          if (AtEnd()) FailOperand();
          Fail("solve.error.bad_exponent",
               {std::to_string(kMaxExponent), lang::QuoteInput(current_.text)});
        }
        const Rational& e = current_.value;
        if (e > kMaxExponent || exact::Denominator(e) != 1)
          Fail("solve.error.bad_exponent",
               {std::to_string(kMaxExponent), lang::QuoteInput(current_.text)});
        n = static_cast<int>(exact::Numerator(e));
        Advance();
      } else {
        return base;
      }
      const int d = base.Degree();
      if (d > 0 && d * n > kMaxDegree) Fail("solve.error.degree", {std::to_string(d * n)});
      Poly r = Constant(1);
      for (int k = 0; k < n; ++k) r = Multiply(std::move(r), base, work_);
      base = std::move(r);
    }
  }

  Poly Primary() {
    if (AtEnd()) FailOperand();
    switch (current_.kind) {
      case Tok::kNumber: {
        Poly p = Constant(current_.value);
        Advance();
        return p;
      }
      case Tok::kX:
      case Tok::kY: {
        Poly p;
        p.c[current_.kind == Tok::kX ? kX : kY] = 1;
        Advance();
        return p;
      }
      case Tok::kOpen: {
        if (++depth_ > kMaxNesting) Fail("solve.error.too_deep");
        Advance();
        Poly p = Sum();
        if (!At(Tok::kClose)) {
          if (AtEnd()) Fail("solve.error.unclosed_paren");
          Fail("solve.error.unexpected", {lang::QuoteInput(current_.text)});
        }
        Advance();
        --depth_;
        return p;
      }
      default:
        FailOperand();
    }
  }

  Lexer lexer_;
  Token current_;   // kEnd past the end of the side
  Token previous_;  // the one before, for messages
  long& work_;
  int depth_ = 0;
};

EquationCoefficients FromPolynomial(const Poly& p) {
  return {p.c[kXX], p.c[kXY] / 2, p.c[kYY], p.c[kX] / 2, p.c[kY] / 2, p.c[kOne]};
}

// One word of the six-number form: [sign] decimal [/ integer].
std::optional<Rational> NumberWord(std::string_view w) {
  int sign = 1;
  if (w.substr(0, 1) == "+" || w.substr(0, 1) == "-") {
    sign = w[0] == '-' ? -1 : 1;
    w.remove_prefix(1);
  } else if (w.substr(0, 3) == "\u2212" || w.substr(0, 3) == "\u2013") {
    sign = -1;  // the minus sign and the en dash that stands for it, as the equation text reads
    w.remove_prefix(3);
  }
  const std::size_t slash = w.find('/');
  const std::string_view top = w.substr(0, slash);
  // A word made only of digits, dots and a slash is a number, however badly written.
  const bool numeric = !w.empty() && w.find_first_not_of("0123456789./") == std::string_view::npos;
  std::optional<Rational> value = DecimalValue(top);
  if (value && slash != std::string_view::npos) {
    const std::string_view bottom = w.substr(slash + 1);
    std::optional<Rational> q =
        bottom.find('.') == std::string_view::npos ? DecimalValue(bottom) : std::nullopt;
    if (!q)
      value.reset();
    else if (q->is_zero())
      Fail("solve.error.zero_denominator", {lang::QuoteInput(w)});
    else
      *value /= *q;
  }
  if (!value && numeric) Fail("solve.error.bad_number", {lang::QuoteInput(w)});
  if (value && sign < 0) *value = -*value;
  return value;
}

// Whether a line without '=' still reads as an equation rather than as six numbers.
bool LooksLikeEquation(std::string_view s) {
  bool variable = false, operation = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == 'x' || c == 'y') {
      variable = true;
      if (i > 0 && IsDigit(s[i - 1])) operation = true;
    }
    if (c == '+' || c == '*' || c == '^' || c == '(' || c == ')') operation = true;
  }
  return variable && (operation || s.find("\u00B2") != std::string_view::npos ||
                      s.find("\u00B7") != std::string_view::npos);
}

// The length of the separator at s[i] between the six numbers, 0 if there is none: a blank or a
// comma, and the Unicode spaces the equation text reads.
std::size_t SeparatorAt(std::string_view s, std::size_t i) {
  const char c = s[i];
  if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',') return 1;
  if (static_cast<unsigned char>(c) < 0x80) return 0;
  for (const Alias& a : kAliases)
    if (a.ascii == ' ' && s.substr(i, a.utf8.size()) == a.utf8) return a.utf8.size();
  return 0;
}

EquationCoefficients SixNumbers(std::string_view s) {
  EquationCoefficients numbers;
  // The first run of words that are not numbers, as far as a message quotes it: a line of a
  // million words keeps no more of them than that.
  constexpr std::size_t kQuoted = 256;
  std::string bad;
  bool bad_run_open = false;
  std::size_t count = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    if (const std::size_t n = SeparatorAt(s, i)) {
      i += n;
      continue;
    }
    std::size_t j = i + 1;
    while (j < s.size() && SeparatorAt(s, j) == 0) ++j;
    const std::string_view w = s.substr(i, j - i);
    i = j;
    ++count;
    std::optional<Rational> value = NumberWord(w);
    if (value) {
      if (count <= numbers.size()) numbers[count - 1] = std::move(*value);
      if (!bad.empty()) bad_run_open = false;
    } else if (bad.empty() || bad_run_open) {
      if (bad.size() < kQuoted) {
        if (!bad.empty()) bad += ' ';
        bad += w.substr(0, kQuoted);
      }
      bad_run_open = true;
    }
  }
  if (!bad.empty()) Fail("solve.error.not_a_number", {lang::QuoteInput(bad)});
  if (count != 6) Fail("solve.error.count", {std::to_string(count)});
  return numbers;
}

EquationCoefficients Equation(std::string_view s) {
  // A first pass over the tokens finds the '=' and any character or number that is wrong, which
  // the message names before anything wrong in the order of the tokens.
  constexpr std::size_t kNone = std::string_view::npos;
  std::size_t equals = kNone;
  bool two_equals = false, before = false, after = false;
  Lexer lexer(s, 0, s.size());
  for (Token t = lexer.Next(); t.kind != Tok::kEnd; t = lexer.Next()) {
    if (t.kind != Tok::kEquals) {
      (equals == kNone ? before : after) = true;
    } else if (equals == kNone) {
      equals = static_cast<std::size_t>(t.text.data() - s.data());
    } else {
      two_equals = true;
    }
  }
  if (two_equals) Fail("solve.error.two_equals");
  if (equals == kNone) Fail("solve.error.no_equals");
  if (!before) Fail("solve.error.empty_left");
  if (!after) Fail("solve.error.empty_right");
  long work = 0;
  Poly left = Parser(s, 0, equals, work).Side();
  const Poly right = Parser(s, equals + 1, s.size(), work).Side();
  AddTo(left, right, -1, work);
  if (!left.high.empty()) Fail("solve.error.degree", {std::to_string(left.Degree())});
  return FromPolynomial(left);
}

// The byte order mark some editors put at the start of a file.
std::string_view WithoutByteOrderMark(std::string_view line) {
  if (line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
  return line;
}

bool IsSecondOrder(const EquationCoefficients& k) {
  return !(k[0].is_zero() && k[1].is_zero() && k[2].is_zero());
}

ParsedEquation TooLong() {
  return {std::nullopt, {"solve.error.too_long", {std::to_string(kMaxLineLength)}}};
}

}  // namespace

ParsedEquation ParseEquation(std::string_view line) {
  if (line.size() > kMaxLineLength) return TooLong();
  line = WithoutByteOrderMark(line);
  if (PlainCoefficients plain; ReadPlainLine(line, plain) && plain.IsSecondOrder())
    return {plain.Exact(), {}};
  return ParseEquationGeneral(line);
}

ParsedEquation ParseEquationGeneral(std::string_view line) {
  if (line.size() > kMaxLineLength) return TooLong();
  line = WithoutByteOrderMark(line);
  try {
    if (line.find_first_not_of(" \t\r\n") == std::string_view::npos) Fail("solve.error.empty");
    const bool equation = line.find('=') != std::string_view::npos || LooksLikeEquation(line);
    EquationCoefficients k = equation ? Equation(line) : SixNumbers(line);
    if (!IsSecondOrder(k)) Fail("solve.error.no_second_order");
    return {std::move(k), {}};
  } catch (const ParseError& e) {
    return {std::nullopt, e.message};
  }
}

}  // namespace conic::solve
