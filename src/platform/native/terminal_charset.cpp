#include "platform/native/terminal_charset.h"

#include <errno.h>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace conic {
namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// Length of the UTF-8 sequence that starts with `lead`, at least 1.
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::string NormalisedName(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c >= 'a' && c <= 'z')
      out.push_back(static_cast<char>(c - 'a' + 'A'));
    else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
      out.push_back(c);
  }
  return out;
}

// The character set part of a locale name such as "ru_RU.KOI8-R@euro".
std::string_view CodesetOfLocaleName(std::string_view name) {
  const size_t dot = name.find('.');
  if (dot == std::string_view::npos) return {};
  name.remove_prefix(dot + 1);
  return name.substr(0, name.find('@'));
}

}  // namespace

std::string ConsoleCharset(std::string_view codeset) {
  // Locale names spell the sets many ways ("koi8r", "ISO8859-5"); iconv gets one spelling.
  struct Alias {
    std::string_view normalised;
    const char* iconv_name;
  };
  static constexpr Alias kCyrillic[] = {{"CP866", "CP866"},
                                        {"IBM866", "CP866"},
                                        {"866", "CP866"},
                                        {"KOI8R", "KOI8-R"},
                                        {"KOI8U", "KOI8-U"},
                                        {"KOI8RU", "KOI8-RU"},
                                        {"CP1251", "CP1251"},
                                        {"WINDOWS1251", "CP1251"},
                                        {"ISO88595", "ISO-8859-5"},
                                        {"CYRILLIC", "ISO-8859-5"},
                                        {"CP855", "CP855"},
                                        {"IBM855", "CP855"},
                                        {"MACCYRILLIC", "MAC-CYRILLIC"},
                                        {"MACUKRAINIAN", "MAC-UK"}};
  const std::string name = NormalisedName(codeset);
  for (const Alias& alias : kCyrillic) {
    if (name == alias.normalised) return alias.iconv_name;
  }
  return {};
}

std::string LocaleConsoleCharset() {
  // The variable setlocale reads the character type from, in its order: a name that says UTF-8
  // needs no conversion, and loading that locale only to be told so (its alias file read, its
  // tables mapped) cost a tenth of a headless run.
  const char* named = nullptr;
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) {
      named = value;
      break;
    }
  }
  if (named != nullptr && NormalisedName(CodesetOfLocaleName(named)) == "UTF8") return {};
  // Only the character set is taken from the locale; numbers and messages stay in the C locale.
  std::string codeset;
  const char* previous = setlocale(LC_CTYPE, nullptr);
  const std::string previous_name = previous ? previous : "C";
  if (setlocale(LC_CTYPE, "")) {
    codeset = nl_langinfo(CODESET);
  } else {
    // The locale is not installed; its name still says what the terminal shows.
    if (named != nullptr) codeset = CodesetOfLocaleName(named);
  }
  setlocale(LC_CTYPE, previous_name.c_str());
  return ConsoleCharset(codeset);
}

CharsetConverter::CharsetConverter(std::string charset) {
  if (charset.empty() || NormalisedName(charset) == "UTF8") return;
  const iconv_t to_set = iconv_open(charset.c_str(), "UTF-8");
  if (to_set == kNoConverter) return;
  to_set_ = to_set;
  charset_ = std::move(charset);
  // The converted sets are single-byte: one table gives every key.
  const iconv_t from_set = iconv_open("WCHAR_T", charset_.c_str());
  if (from_set == kNoConverter) return;
  for (int byte = 1; byte < 256; ++byte) {
    char in = static_cast<char>(byte);
    wchar_t out = 0;
    char* in_at = &in;
    char* out_at = reinterpret_cast<char*>(&out);
    size_t in_left = 1;
    size_t out_left = sizeof out;
    iconv(from_set, nullptr, nullptr, nullptr, nullptr);
    if (iconv(from_set, &in_at, &in_left, &out_at, &out_left) != static_cast<size_t>(-1) &&
        out_left == 0)
      from_set_[byte] = out;
  }
  iconv_close(from_set);
}

CharsetConverter::~CharsetConverter() {
  if (to_set_) iconv_close(static_cast<iconv_t>(to_set_));
}

std::string CharsetConverter::FromUtf8(std::string_view utf8) const {
  if (!to_set_) return std::string(utf8);
  const iconv_t cd = static_cast<iconv_t>(to_set_);
  std::string out(utf8.size() + 16, '\0');
  char* in = const_cast<char*>(utf8.data());
  size_t in_left = utf8.size();
  size_t used = 0;
  while (in_left > 0) {
    char* to = out.data() + used;
    size_t to_left = out.size() - used;
    const size_t result = iconv(cd, &in, &in_left, &to, &to_left);
    used = out.size() - to_left;
    if (result != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
      continue;
    }
    // A character the set lacks (or a broken sequence): the box line becomes "-", the rest "?".
    const size_t skip = std::min(SequenceLength(static_cast<unsigned char>(*in)), in_left);
    const bool box_line = std::string_view(in, skip) == "\u2500";
    if (used == out.size()) out.resize(out.size() * 2);
    out[used++] = box_line ? '-' : '?';
    in += skip;
    in_left -= skip;
  }
  out.resize(used);
  return out;
}

bool CharsetConverter::DecodeKey(unsigned char byte, wchar_t& out) {
  if (to_set_) {
    if (byte < 0x80) {
      out = byte;
      return true;
    }
    out = from_set_[byte];
    return out != 0;
  }
  if (byte < 0x80) {
    missing_ = 0;
    out = byte;
    return true;
  }
  if (byte < 0xC0) {  // a continuation byte
    if (missing_ == 0) return false;
    partial_ = (partial_ << 6) | (byte & 0x3F);
    if (--missing_ > 0) return false;
    out = static_cast<wchar_t>(partial_);
    return true;
  }
  missing_ = static_cast<int>(SequenceLength(byte)) - 1;
  partial_ = byte & (0x3F >> missing_);
  return false;
}

}  // namespace conic
