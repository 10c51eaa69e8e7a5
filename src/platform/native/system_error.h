// The C library's own words for a system error (strerror) in a chosen language, for the messages
// that quote one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace conic {

// strerror(error) under the UTF-8 locale of the language `code` ("ru": ru_RU.UTF-8; "en": the C
// locale, always there), whatever the process's own locale; nothing when that locale is not
// installed.
std::optional<std::string> SystemErrorText(int error, std::string_view code);

}  // namespace conic
