// The dialogue program's own command-line texts (its usage, the bad option line), in the user's
// language: Russian when the locale is Russian, English otherwise, from the message tables of
// src/lang; written in the terminal's character set.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "lang/lang.h"

namespace conic {

// The language of the locale's messages (LC_ALL, then LC_MESSAGES, then LANG): Russian for a
// locale named "ru..." and English for any other, "C" and none included.
lang::Language UserLanguage();

// Writes UTF-8 `text` to `stream` in the locale's character set; false when the write failed.
bool WriteInUserCharset(std::FILE* stream, std::string_view text);

}  // namespace conic
