#include "app/usage.h"

#include <cstdlib>

#include "platform/native/terminal_charset.h"

namespace conic {

lang::Language UserLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    const std::string_view name(value);
    if (name.starts_with("ru")) return *lang::Language::FromCode("ru");
    break;
  }
  return *lang::Language::FromCode("en");
}

bool WriteInUserCharset(std::FILE* stream, std::string_view text) {
  const std::string bytes = CharsetConverter(LocaleConsoleCharset()).FromUtf8(text);
  return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
         std::fflush(stream) == 0;
}

}  // namespace conic
