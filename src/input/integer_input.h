// The integer reader of the dialogue: the rules for one typed answer, over the bytes a console
// gives, so the terminal, the scripted console and the web page read numbers alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "seams/console.h"

namespace conic {

// The value of one answer token: an optional "+" or "-", then decimal digits or "$" and
// hexadecimal digits, within the signed 32-bit range. Empty when the token is not such a number.
std::optional<int32_t> ParseIntegerToken(std::string_view token);

// Skips blanks, tabs and line ends, reads the token up to the next blank or line end, then
// discards the rest of that line including its line end. Throws RuntimeError: kReadFailed when
// input ends before a token starts, kNotAnInteger when the token is not a number (thrown once the
// line is complete, so a terminal shows the whole line first).
int32_t ReadIntegerFrom(ByteSource& input);

// One answer of the console read as above: decimal with an optional sign, or "$" and hex digits
// with the sign before the "$", in the 32-bit range.
int32_t ReadInteger(Console& console);

}  // namespace conic
