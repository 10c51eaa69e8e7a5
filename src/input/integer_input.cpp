#include "input/integer_input.h"

#include <string>

#include "core/failure.h"

namespace conic {
namespace {

bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<int32_t> ParseIntegerToken(std::string_view token) {
  bool negative = false;
  if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
    negative = token.front() == '-';
    token.remove_prefix(1);
  }
  int base = 10;
  if (!token.empty() && token.front() == '$') {
    base = 16;
    token.remove_prefix(1);
  }
  if (token.empty()) return std::nullopt;
  const int64_t limit = negative ? 2147483648LL : 2147483647LL;
  int64_t magnitude = 0;
  for (char c : token) {
    const int digit = base == 16 ? HexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * base + digit;
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

int32_t ReadIntegerFrom(ByteSource& input) {
  int c = input.Next();
  while (c >= 0 && IsBlank(c)) c = input.Next();
  if (c < 0) throw RuntimeError(kReadFailed);
  std::string token;
  bool too_long = false;  // longer than any valid number: wrong, but the line is still consumed
  while (c >= 0 && !IsBlank(c)) {
    // Leading zeros after the first change no value, so a long run of them ("000…01") is kept
    // short and stays a valid number.
    const bool redundant_zero = c == '0' && !token.empty() && token.back() == '0' &&
                                token.find_first_not_of("+-$") == token.size() - 1;
    if (!redundant_zero) {
      if (token.size() < 64) token.push_back(static_cast<char>(c));
      else too_long = true;
    }
    c = input.Next();
  }
  while (c >= 0 && c != '\n') c = input.Next();  // the rest of the line is discarded
  const std::optional<int32_t> value =
      too_long ? std::nullopt : ParseIntegerToken(token);
  if (!value) throw RuntimeError(kNotAnInteger);
  return *value;
}

int32_t ReadInteger(Console& console) { return ReadIntegerFrom(console.Answer()); }

}  // namespace conic
