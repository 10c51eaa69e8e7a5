// The pieces of JSON the printers write: escaped strings and numbers printed the same way on
// every platform, so that the native program and the web page give identical lines.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

namespace conic::solve {

// `text` as a JSON string literal, quotes included. Control characters are escaped and bytes
// that are not UTF-8 become U+FFFD, so the result is always valid JSON.
void AppendJsonString(std::string& out, std::string_view text);
std::string JsonString(std::string_view text);

// The shortest decimal that reads back as `value` (plain digits from 1e-6 to 1e21, like
// JavaScript, else 1.5e-08), or null for a value that is not finite (JSON has no infinity). The
// digits are those printf and strtod give, which round correctly natively and in the web build
// alike (its library has no std::to_chars for doubles); for the usual magnitudes they are worked
// out in integer arithmetic (shortest_digits.h) rather than through the C library.
void AppendJsonNumber(std::string& out, double value);
// The same written at `p`, which must have kJsonNumberRoom bytes (the writer copies fixed
// lengths past the number's end); returns the end of the number.
inline constexpr int kJsonNumberRoom = 64;
char* WriteJsonNumber(char* p, double value);
// The same digits for a finite nonzero value, found by printf and strtod alone: the path for
// subnormal and very large or small values, and the reference the fast digits are tested against.
void AppendJsonNumberByLibc(std::string& out, double value);

// The frame of a JSON object written front to back: keys, brackets, the commas between values and
// the plain values. A printer derives from it, naming itself as Derived so that Key() chains into
// its own Value(), and adds the numbers it writes.
template <class Derived>
class JsonStructure {
 public:
  explicit JsonStructure(std::string& out) : out_(out) {}

  // `key` is one of the printer's own names: letters, digits and underscores only.
  Derived& Key(std::string_view key) {
    // One append: the separator, the quoted key and the colon.
    char buffer[64];
    std::size_t n = 0;
    if (!fresh_) {
      std::memcpy(buffer, ", ", 2);
      n = 2;
    }
    buffer[n++] = '"';
    if (key.size() > sizeof buffer - 8) {  // no key of the printers' is this long
      out_.append(buffer, n);
      out_ += key;
      n = 0;
    } else {
      std::memcpy(buffer + n, key.data(), key.size());
      n += key.size();
    }
    std::memcpy(buffer + n, "\": ", 3);
    out_.append(buffer, n + 3);
    fresh_ = true;
    return static_cast<Derived&>(*this);
  }
  void Open(char bracket) {
    Separate();
    out_ += bracket;
    fresh_ = true;
  }
  void Close(char bracket) {
    out_ += bracket;
    fresh_ = false;
  }
  void String(std::string_view s) {
    Separate();
    AppendJsonString(out_, s);
  }
  void Bool(bool b) {
    Separate();
    out_ += b ? "true" : "false";
  }
  void Int(int n) {
    Separate();
    out_ += std::to_string(n);
  }
  void Null() {
    Separate();
    out_ += "null";
  }

 protected:
  void Separate() {
    if (!fresh_) out_ += ", ";
    fresh_ = false;
  }

  std::string& out_;
  bool fresh_ = true;
};

// The "≈ 4.3028" beside an exact value: `digits` significant digits, trailing zeros dropped, an
// exponent only below 1e-6 and from 1e15 on.
std::string ApproximateDecimal(double value, int digits = 5);

}  // namespace conic::solve
