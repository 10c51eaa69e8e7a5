#include "solve/equation_parser.h"

#include <cstdint>
#include <string>
#include <vector>

#include "solve/expansion.h"
#include "solve/plain_equation.h"
#include "solve/typed_aliases.h"

namespace conic::solve {
namespace {

using expansion::AddTo;
using expansion::Constant;
using expansion::Fail;
using expansion::Multiply;
using expansion::Negate;
using expansion::ParseError;
using expansion::Poly;
using expansion::Scale;
using expansion::Work;
using enum expansion::Monomial;

// Values are capped well above anything 18-digit input needs: an exponent, and the depth of
// parentheses (the recursion of the parser).
constexpr int kMaxExponent = 64;
constexpr int kMaxNesting = 64;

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
  return d == 1 ? Rational(exact::Integer(n)) : Rational(exact::Integer(n), exact::Integer(d));
}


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
      // A comma inside a number is a decimal comma: a separator only in the six-number form.
      if (c == ',' && CommaBetweenDigits(s, i_)) {
        const std::string written(DecimalCommaAt(s, i_));
        std::string pointed = written;
        for (char& d : pointed)
          if (d == ',') d = '.';
        Fail("solve.error.decimal_comma", {lang::QuoteInput(written), lang::QuoteInput(pointed)});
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

class Parser {
 public:
  // Parses s[begin, end) as one side of the equation; `work` counts for the whole line.
  Parser(std::string_view s, std::size_t begin, std::size_t end, Work& work)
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
        if (d.c[kOne].IsZero()) Fail("solve.error.division_by_zero");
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
    if (sign < 0) Negate(p);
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
      if (d > 0 && d * n > expansion::kMaxDegree)
        Fail("solve.error.degree", {std::to_string(d * n)});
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
  Work& work_;
  int depth_ = 0;
};

Coefficients FromPolynomial(const Poly& p) {
  return OfTerms(p.c[kXX], p.c[kXY], p.c[kYY], p.c[kX], p.c[kY], p.c[kOne]);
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
    else if (q->IsZero())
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

Coefficients SixNumbers(std::string_view s) {
  std::array<Rational, 6> numbers;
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
  if (count != 6) {
    // Here a comma always separates two numbers; when that gave the wrong count, a decimal comma
    // is the likely reason.
    const std::size_t comma = DigitCommaDigit(s);
    if (comma != std::string_view::npos)
      Fail("solve.error.count_comma",
           {std::to_string(count), lang::QuoteInput(DecimalCommaAt(s, comma))});
    Fail("solve.error.count", {std::to_string(count)});
  }
  auto& [a, b, c, d, e, f] = numbers;
  return {std::move(a), std::move(b), std::move(c), std::move(d), std::move(e), std::move(f)};
}

Coefficients Equation(std::string_view s) {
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
  Work work;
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

ParsedEquation TooLong() {
  return {std::nullopt, {"solve.error.too_long", {std::to_string(kMaxLineLength)}}};
}

}  // namespace

ParsedEquation ParseEquation(std::string_view line) {
  if (line.size() > kMaxLineLength) return TooLong();
  line = WithoutByteOrderMark(line);
  if (Coefficients plain; ReadPlainLine(line, plain) && plain.IsSecondOrder())
    return {std::move(plain), {}};
  return ParseEquationGeneral(line);
}

ParsedEquation ParseEquationGeneral(std::string_view line) {
  if (line.size() > kMaxLineLength) return TooLong();
  line = WithoutByteOrderMark(line);
  try {
    if (line.find_first_not_of(" \t\r\n") == std::string_view::npos) Fail("solve.error.empty");
    const bool equation = line.find('=') != std::string_view::npos || LooksLikeEquation(line);
    Coefficients k = equation ? Equation(line) : SixNumbers(line);
    if (!k.IsSecondOrder()) Fail("solve.error.no_second_order");
    return {std::move(k), {}};
  } catch (const ParseError& e) {
    return {std::nullopt, e.message};
  }
}

}  // namespace conic::solve
