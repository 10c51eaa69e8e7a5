#include "app/usage.h"

#include <cerrno>
#include <cstdlib>

#include "platform/native/system_error.h"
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

std::string SystemErrorReason(lang::Language language, int error) {
  if (std::optional<std::string> text = SystemErrorText(error, language.code())) return *text;
  struct Known {
    int error;
    const char* id;
  };
  static constexpr Known kKnown[] = {
      {ENOENT, "system.ENOENT"},
      {EACCES, "system.EACCES"},
      {EPERM, "system.EPERM"},
      {EISDIR, "system.EISDIR"},
      {ENOTDIR, "system.ENOTDIR"},
      {ELOOP, "system.ELOOP"},
      {ENAMETOOLONG, "system.ENAMETOOLONG"},
      {EIO, "system.EIO"},
      {ENOSPC, "system.ENOSPC"},
      {EDQUOT, "system.EDQUOT"},
      {EROFS, "system.EROFS"},
      {EFBIG, "system.EFBIG"},
  };
  for (const Known& known : kKnown)
    if (known.error == error) return lang::Text(language, known.id);
  return SystemErrorText(error, "en")
      .value_or(lang::Text(language, "system.other", {std::to_string(error)}));
}

}  // namespace conic
