// The integer reader shared by every console: the rules for one typed answer, over a byte
// source, so the terminal, the scripted console and the web page read numbers alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace conic {

// A stream of input bytes. Next() returns the next byte (0..255), or -1 at end of input.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual int Next() = 0;
};

// The value of one answer token: an optional "+" or "-", then decimal digits or "$" and
// hexadecimal digits, within the signed 32-bit range. Empty when the token is not such a number.
std::optional<int32_t> ParseIntegerToken(std::string_view token);

// Skips blanks, tabs and line ends, reads the token up to the next blank or line end, then
// discards the rest of that line including its line end. Throws RuntimeError: kReadFailed when
// input ends before a token starts, kNotAnInteger when the token is not a number (thrown once the
// line is complete, so a terminal shows the whole line first).
int32_t ReadIntegerFrom(ByteSource& input);

}  // namespace conic
