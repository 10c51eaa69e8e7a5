// The terminal's character set: which one the user's locale names, and the conversions between
// it and the program's UTF-8 (output through iconv, input one key at a time for the line editor).
// Only the Cyrillic single-byte sets are converted; every other set is written as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace conic {

// The iconv name to write for a locale character set (as nl_langinfo(CODESET) or a locale name
// spells it) when it is a Cyrillic single-byte set; "" (UTF-8, no conversion) for anything else.
std::string ConsoleCharset(std::string_view codeset);

// ConsoleCharset of the user's locale (LC_ALL, LC_CTYPE, LANG), read from the name alone when
// the locale is not installed. The process's own locale is left as it was.
std::string LocaleConsoleCharset();

// UTF-8 to the terminal's set and back. A set iconv does not know is treated as UTF-8.
class CharsetConverter {
 public:
  // `charset` as ConsoleCharset returns it; "" or "UTF-8" converts nothing.
  explicit CharsetConverter(std::string charset);
  ~CharsetConverter();
  CharsetConverter(const CharsetConverter&) = delete;
  CharsetConverter& operator=(const CharsetConverter&) = delete;

  // The iconv name converted to ("" for none).
  const std::string& charset() const { return charset_; }
  bool converts() const { return to_set_ != nullptr; }

  // The text in the terminal's set. A character the set lacks (or a broken sequence) becomes
  // "?", except the box line, which becomes "-".
  std::string FromUtf8(std::string_view utf8) const;

  // Decodes the terminal's input one byte at a time. Returns true with `out` set once a whole
  // character has arrived; false while a sequence is incomplete or when the byte is dropped as
  // no character at all.
  bool DecodeKey(unsigned char byte, wchar_t& out);

 private:
  std::string charset_;
  void* to_set_ = nullptr;      // iconv_t from UTF-8, or null
  wchar_t from_set_[256] = {};  // each byte of a single-byte set as a character, 0 for none
  // The UTF-8 sequence being decoded.
  char32_t partial_ = 0;
  int missing_ = 0;
};

}  // namespace conic
