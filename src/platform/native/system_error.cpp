#include "platform/native/system_error.h"

#include <locale.h>

#include <cctype>
#include <cstring>

namespace conic {

std::optional<std::string> SystemErrorText(int error, std::string_view code) {
  std::string name = "C";
  if (code != "en") {
    std::string region(code);
    for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    name = std::string(code) + "_" + region + ".UTF-8";
  }
  const locale_t locale = ::newlocale(LC_CTYPE_MASK | LC_MESSAGES_MASK, name.c_str(), nullptr);
  if (locale == nullptr) return std::nullopt;
  std::string text = ::strerror_l(error, locale);
  ::freelocale(locale);
  return text;
}

}  // namespace conic
