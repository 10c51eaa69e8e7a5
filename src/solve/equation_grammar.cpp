#include "solve/equation_grammar.h"

#include <cstdint>
#include <string>

#include "solve/equation_parser.h"
#include "solve/typed_aliases.h"

namespace conic::solve::grammar {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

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

}  // namespace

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

Token Lexer::Next() {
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
      if (c == 'z' && z_) return Single(Tok::kZ);
      std::size_t j = i_;
      while (j < s.size() && IsAsciiLetter(s[j]) && s[j] != 'x' && s[j] != 'y' &&
             !(z_ && s[j] == 'z'))
        ++j;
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
        Fail(ch.size() > 1 && b < 0xE0 ? "solve.error.unknown_variable" : "solve.error.unexpected",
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

bool LooksLikeEquation(std::string_view s, bool z) {
  bool variable = false, operation = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == 'x' || c == 'y' || (z && c == 'z')) {
      variable = true;
      if (i > 0 && IsDigit(s[i - 1])) operation = true;
    }
    if (c == '+' || c == '*' || c == '^' || c == '(' || c == ')') operation = true;
  }
  return variable && (operation || s.find("\u00B2") != std::string_view::npos ||
                      s.find("\u00B7") != std::string_view::npos);
}

std::size_t SeparatorAt(std::string_view s, std::size_t i) {
  const char c = s[i];
  if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',') return 1;
  if (static_cast<unsigned char>(c) < 0x80) return 0;
  for (const Alias& a : kAliases)
    if (a.ascii == ' ' && s.substr(i, a.utf8.size()) == a.utf8) return a.utf8.size();
  return 0;
}

void Numbers(std::string_view s, Rational* out, std::size_t count_wanted,
             const char* count_message) {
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
      if (count <= count_wanted) out[count - 1] = std::move(*value);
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
  if (count != count_wanted) {
    // Here a comma always separates two numbers; when that gave the wrong count, a decimal comma
    // is the likely reason.
    const std::size_t comma = DigitCommaDigit(s);
    if (comma != std::string_view::npos)
      Fail("solve.error.count_comma",
           {std::to_string(count), lang::QuoteInput(DecimalCommaAt(s, comma))});
    Fail(count_message, {std::to_string(count)});
  }
}

std::string_view WithoutByteOrderMark(std::string_view line) {
  if (line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
  return line;
}

}  // namespace conic::solve::grammar
