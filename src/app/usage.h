// The command-line texts of the program and its commands (the usages, the bad option lines, the
// messages on standard error) in the user's language: Russian when the locale is Russian, English
// otherwise, from the message tables of src/lang, unless --lang chose one; written in the
// terminal's character set.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "lang/lang.h"

namespace conic {

// The language of the locale's messages (LC_ALL, then LC_MESSAGES, then LANG): Russian for a
// locale named "ru..." and English for any other, "C" and none included.
lang::Language UserLanguage();

// The language of a command's messages: the one --lang gave, else the locale's.
inline lang::Language MessageLanguage(const std::optional<lang::Language>& given) {
  return given ? *given : UserLanguage();
}

// Writes UTF-8 `text` to `stream` in the locale's character set; false when the write failed.
bool WriteInUserCharset(std::FILE* stream, std::string_view text);

// The words for system error `error` (an errno) in `language`: the C library's when its locale of
// that language is installed, else the program's own for the errors a file meets, else the C
// library's in English.
std::string SystemErrorReason(lang::Language language, int error);

}  // namespace conic
