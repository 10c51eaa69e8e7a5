// The pieces of JSON the printers write: escaped strings and numbers printed the same way on
// every platform, so that the native program and the web page give identical lines.
#pragma once

#include <string>
#include <string_view>

namespace conic::solve {

// `text` as a JSON string literal, quotes included. Control characters are escaped and bytes
// that are not UTF-8 become U+FFFD, so the result is always valid JSON.
void AppendJsonString(std::string& out, std::string_view text);
std::string JsonString(std::string_view text);

// The shortest decimal that reads back as `value` (std::to_chars), or null for a value that is
// not finite (JSON has no infinity).
void AppendJsonNumber(std::string& out, double value);

// The same shortest form for the "≈ 4.3028" beside an exact value: `digits` significant digits,
// trailing zeros dropped, never an exponent for the sizes met here (up to 1e15).
std::string ApproximateDecimal(double value, int digits = 5);

}  // namespace conic::solve
