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

// A polynomial of degree at most two: the coefficients of 1, x, y, x^2, xy, y^2.
enum Monomial { kOne, kX, kY, kXX, kXY, kYY, kMonomials };
constexpr int kDegree[kMonomials] = {0, 1, 1, 2, 2, 2};
constexpr int kPowerX[kMonomials] = {0, 1, 0, 2, 1, 0};
constexpr int kPowerY[kMonomials] = {0, 0, 1, 0, 1, 2};

struct Poly {
  std::array<Rational, kMonomials> c{};
  int Degree() const {
    int d = -1;
    for (int m = 0; m < kMonomials; ++m)
      if (!c[m].is_zero() && kDegree[m] > d) d = kDegree[m];
    return d;
  }
};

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
  Tok kind;
  std::string text;  // as written, for messages
  Rational value;    // kNumber
  int power = 0;     // kPower: a superscript digit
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

// The number around the comma at s[comma], a digit on either side: "1,5" of "1,5x^2".
std::string_view DecimalCommaAt(std::string_view s, std::size_t comma) {
  const auto numeric = [](char c) { return IsDigit(c) || c == '.' || c == ','; };
  std::size_t begin = comma, end = comma + 1;
  while (begin > 0 && numeric(s[begin - 1])) --begin;
  while (end < s.size() && numeric(s[end])) ++end;
  return s.substr(begin, end - begin);
}

bool CommaBetweenDigits(std::string_view s, std::size_t i) {
  return s[i] == ',' && i > 0 && IsDigit(s[i - 1]) && i + 1 < s.size() && IsDigit(s[i + 1]);
}

// The first comma with a digit on either side, where a decimal comma was perhaps meant; npos
// when there is none.
std::size_t DigitCommaDigit(std::string_view s) {
  for (std::size_t i = s.find(','); i != std::string_view::npos; i = s.find(',', i + 1))
    if (CommaBetweenDigits(s, i)) return i;
  return std::string_view::npos;
}

std::vector<Token> Lex(std::string_view s) {
  std::vector<Token> tokens;
  // At most one token per byte: the list never grows, and its tokens are never moved.
  tokens.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    if (IsDigit(c) || c == '.') {
      std::size_t j = i;
      while (j < s.size() && (IsDigit(s[j]) || s[j] == '.')) ++j;
      const std::string_view text = s.substr(i, j - i);
      std::optional<Rational> value = DecimalValue(text);
      if (!value) Fail("solve.error.bad_number", {lang::QuoteInput(text)});
      tokens.push_back({Tok::kNumber, std::string(text), *value});
      i = j;
      continue;
    }
    if (IsAsciiLetter(c)) {
      if (c == 'x' || c == 'y') {
        tokens.push_back({c == 'x' ? Tok::kX : Tok::kY, std::string(1, c), 0});
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < s.size() && IsAsciiLetter(s[j]) && s[j] != 'x' && s[j] != 'y') ++j;
      Fail("solve.error.unknown_variable", {lang::QuoteInput(s.substr(i, j - i))});
    }
    // A comma inside a number is a decimal comma: a separator only in the six-number form.
    if (c == ',' && CommaBetweenDigits(s, i)) {
      const std::string written(DecimalCommaAt(s, i));
      std::string pointed = written;
      for (char& d : pointed)
        if (d == ',') d = '.';
      Fail("solve.error.decimal_comma", {lang::QuoteInput(written), lang::QuoteInput(pointed)});
    }
    Tok kind = Tok::kEnd;
    switch (c) {
      case '+':
        kind = Tok::kPlus;
        break;
      case '-':
        kind = Tok::kMinus;
        break;
      case '*':
        kind = Tok::kTimes;
        break;
      case '/':
        kind = Tok::kDivide;
        break;
      case '^':
        kind = Tok::kCaret;
        break;
      case '(':
        kind = Tok::kOpen;
        break;
      case ')':
        kind = Tok::kClose;
        break;
      case '=':
        kind = Tok::kEquals;
        break;
      default:
        break;
    }
    if (kind != Tok::kEnd) {
      tokens.push_back({kind, std::string(1, c), 0});
      ++i;
      continue;
    }
    const Alias* alias = nullptr;
    for (const Alias& a : kAliases)
      if (s.substr(i, a.utf8.size()) == a.utf8) alias = &a;
    if (alias == nullptr) {
      const unsigned char b = static_cast<unsigned char>(c);
      if (b >= 0x80 && (b & 0xE0) != 0x80) {
        // A letter of another alphabet is most likely a variable's name.
        const std::string ch = CharacterAt(s, i);
        Fail(ch.size() > 1 && b < 0xE0 ? "solve.error.unknown_variable" : "solve.error.unexpected",
             {ch});
      }
      Fail("solve.error.unexpected", {CharacterAt(s, i)});
    }
    const std::string text(alias->utf8);
    i += alias->utf8.size();
    switch (alias->ascii) {
      case ' ':
        break;
      case '-':
        tokens.push_back({Tok::kMinus, text, 0});
        break;
      case '*':
        tokens.push_back({Tok::kTimes, text, 0});
        break;
      case 'x':
        tokens.push_back({Tok::kX, text, 0});
        break;
      case 'y':
        tokens.push_back({Tok::kY, text, 0});
        break;
      default:
        tokens.push_back({Tok::kPower, text, 0, alias->ascii - '0'});
        break;
    }
  }
  return tokens;
}

Poly Constant(const Rational& r) {
  Poly p;
  p.c[kOne] = r;
  return p;
}

// r += sign * b, in place: a sum of many terms copies no polynomial.
void AddTo(Poly& r, const Poly& b, int sign) {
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
}

Poly Multiply(Poly a, Poly b) {
  // Over the rationals the top-degree parts of two nonzero polynomials never cancel.
  const int da = a.Degree(), db = b.Degree();
  if (da > 0 && db > 0 && da + db > 2) Fail("solve.error.degree", {std::to_string(da + db)});
  // A number times a polynomial, the common case (4xy, 32x), needs no search for monomials.
  if (da <= 0 || db <= 0) {
    const Poly& k = da <= 0 ? a : b;
    Poly r = std::move(da <= 0 ? b : a);
    if (k.c[kOne] == 1) return r;
    for (Rational& c : r.c) {
      if (c.is_zero()) continue;
      c *= k.c[kOne];
      CheckSize(c);
    }
    return r;
  }
  Poly r;
  for (int i = 0; i < kMonomials; ++i) {
    if (a.c[i].is_zero()) continue;
    for (int j = 0; j < kMonomials; ++j) {
      if (b.c[j].is_zero()) continue;
      const int px = kPowerX[i] + kPowerX[j], py = kPowerY[i] + kPowerY[j];
      int m = kOne;
      while (kPowerX[m] != px || kPowerY[m] != py) ++m;
      r.c[m] += a.c[i] * b.c[j];
      CheckSize(r.c[m]);
    }
  }
  return r;
}

class Parser {
 public:
  // Parses tokens[begin, end) as one side of the equation.
  Parser(const std::vector<Token>& tokens, std::size_t begin, std::size_t end)
      : tokens_(tokens), pos_(begin), end_(end) {}

  Poly Side() {
    Poly p = Sum();
    if (pos_ < end_) {
      if (Peek().kind == Tok::kClose) Fail("solve.error.extra_paren");
      Fail("solve.error.unexpected", {lang::QuoteInput(Peek().text)});
    }
    return p;
  }

 private:
  const Token& Peek() const { return tokens_[pos_]; }
  bool At(Tok kind) const { return pos_ < end_ && tokens_[pos_].kind == kind; }

  [[noreturn]] void FailOperand() const {
    if (pos_ < end_) {
      if (Peek().kind == Tok::kClose) Fail("solve.error.extra_paren");
      Fail("solve.error.expected_operand", {lang::QuoteInput(Peek().text)});
    }
    Fail("solve.error.ends_early", {lang::QuoteInput(tokens_[pos_ - 1].text)});
  }

  Poly Sum() {
    Poly p = Product();
    while (At(Tok::kPlus) || At(Tok::kMinus)) {
      const int sign = Peek().kind == Tok::kPlus ? 1 : -1;
      ++pos_;
      AddTo(p, Product(), sign);
    }
    return p;
  }

  Poly Product() {
    Poly p = Signed();
    for (;;) {
      if (At(Tok::kTimes)) {
        ++pos_;
        p = Multiply(std::move(p), Signed());
      } else if (At(Tok::kDivide)) {
        ++pos_;
        const Poly d = Signed();
        if (d.Degree() > 0) Fail("solve.error.division_by_variable");
        if (d.c[kOne].is_zero()) Fail("solve.error.division_by_zero");
        for (Rational& r : p.c) {
          if (r.is_zero()) continue;
          r /= d.c[kOne];
          CheckSize(r);
        }
      } else if (At(Tok::kX) || At(Tok::kY) || At(Tok::kOpen)) {
        p = Multiply(std::move(p), Power());  // implicit: 4xy, 2(x - 1), (x + 1)(y - 2)
      } else if (At(Tok::kNumber)) {
        const Token& before = tokens_[pos_ - 1];
        if (before.kind == Tok::kNumber)
          Fail("solve.error.two_numbers", {lang::QuoteInput(before.text + " " + Peek().text)});
        // "x2" or "(x+1)3": a number after a factor is more likely a typing error than a product.
        Fail("solve.error.unexpected", {lang::QuoteInput(Peek().text)});
      } else {
        return p;
      }
    }
  }

  Poly Signed() {
    int sign = 1;
    while (At(Tok::kPlus) || At(Tok::kMinus)) {
      if (Peek().kind == Tok::kMinus) sign = -sign;
      ++pos_;
    }
    Poly p = Power();
    if (sign < 0)
      for (Rational& r : p.c) r = -r;
    return p;
  }

  Poly Power() {
    Poly base = Primary();
    for (;;) {
      int n;
      if (At(Tok::kPower)) {
        n = Peek().power;
        ++pos_;
      } else if (At(Tok::kCaret)) {
        ++pos_;
        if (!At(Tok::kNumber)) {
          if (pos_ >= end_) FailOperand();
          Fail("solve.error.bad_exponent",
               {std::to_string(kMaxExponent), lang::QuoteInput(Peek().text)});
        }
        const Token& e = Peek();
        if (e.value > kMaxExponent || exact::Denominator(e.value) != 1)
          Fail("solve.error.bad_exponent",
               {std::to_string(kMaxExponent), lang::QuoteInput(e.text)});
        n = static_cast<int>(exact::Numerator(e.value));
        ++pos_;
      } else {
        return base;
      }
      const int d = base.Degree();
      if (d > 0 && d * n > 2) Fail("solve.error.degree", {std::to_string(d * n)});
      Poly r = Constant(1);
      for (int k = 0; k < n; ++k) r = Multiply(std::move(r), base);
      base = std::move(r);
    }
  }

  Poly Primary() {
    if (pos_ >= end_) FailOperand();
    const Token& t = Peek();
    switch (t.kind) {
      case Tok::kNumber:
        ++pos_;
        return Constant(t.value);
      case Tok::kX:
      case Tok::kY: {
        ++pos_;
        Poly p;
        p.c[t.kind == Tok::kX ? kX : kY] = 1;
        return p;
      }
      case Tok::kOpen: {
        if (++depth_ > kMaxNesting) Fail("solve.error.too_deep");
        ++pos_;
        Poly p = Sum();
        if (!At(Tok::kClose)) {
          if (pos_ >= end_) Fail("solve.error.unclosed_paren");
          Fail("solve.error.unexpected", {lang::QuoteInput(Peek().text)});
        }
        ++pos_;
        --depth_;
        return p;
      }
      default:
        FailOperand();
    }
  }

  const std::vector<Token>& tokens_;
  std::size_t pos_;
  std::size_t end_;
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
  } else if (w.substr(0, 3) == "\u2212") {
    sign = -1;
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

EquationCoefficients SixNumbers(std::string_view s) {
  std::vector<Rational> numbers;
  std::string bad;  // the first run of words that are not numbers
  bool bad_run_open = false;
  std::size_t count = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t j = s.find_first_of(" \t\r\n,", i);
    const std::string_view w = s.substr(i, j == std::string_view::npos ? s.npos : j - i);
    i = j == std::string_view::npos ? s.size() : j + 1;
    if (w.empty()) continue;
    ++count;
    std::optional<Rational> value = NumberWord(w);
    if (value) {
      numbers.push_back(*value);
      if (!bad.empty()) bad_run_open = false;
    } else if (bad.empty() || bad_run_open) {
      if (!bad.empty()) bad += ' ';
      bad += w;
      bad_run_open = true;
    }
  }
  if (!bad.empty()) Fail("solve.error.not_a_number", {lang::QuoteInput(bad)});
  if (count != 6) {
    // Here a comma always separates two numbers; when that gave the wrong count, a decimal comma
    // is the likely reason.
    const std::size_t comma = DigitCommaDigit(s);
    if (comma != std::string_view::npos)
      Fail("solve.error.count_comma",
           {std::to_string(count), lang::QuoteInput(DecimalCommaAt(s, comma))});
    Fail("solve.error.count", {std::to_string(count)});
  }
  return {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
}

EquationCoefficients Equation(std::string_view s) {
  const std::vector<Token> tokens = Lex(s);
  std::size_t equals = tokens.size();
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != Tok::kEquals) continue;
    if (equals != tokens.size()) Fail("solve.error.two_equals");
    equals = i;
  }
  if (equals == tokens.size()) Fail("solve.error.no_equals");
  if (equals == 0) Fail("solve.error.empty_left");
  if (equals + 1 == tokens.size()) Fail("solve.error.empty_right");
  Poly left = Parser(tokens, 0, equals).Side();
  const Poly right = Parser(tokens, equals + 1, tokens.size()).Side();
  AddTo(left, right, -1);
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

}  // namespace

ParsedEquation ParseEquation(std::string_view line) {
  line = WithoutByteOrderMark(line);
  if (PlainCoefficients plain; ReadPlainLine(line, plain) && plain.IsSecondOrder())
    return {plain.Exact(), {}};
  return ParseEquationGeneral(line);
}

ParsedEquation ParseEquationGeneral(std::string_view line) {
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
