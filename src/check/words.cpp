#include "check/words.h"

namespace conic::check {

std::string Lowered(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c - 'A' + 'a');
      continue;
    }
    // Two-byte Cyrillic: U+0410..U+042F are D0 90..D0 AF; а..п are D0 B0..D0 BF, р..я D1 80..D1 8F.
    if (c == 0xD0 && i + 1 < text.size()) {
      const auto d = static_cast<unsigned char>(text[i + 1]);
      if (d >= 0x90 && d <= 0x9F) {
        out += '\xD0';
        out += static_cast<char>(d + 0x20);
        ++i;
        continue;
      }
      if (d >= 0xA0 && d <= 0xAF) {
        out += '\xD1';
        out += static_cast<char>(d - 0x20);
        ++i;
        continue;
      }
      if (d == 0x81) {  // Ё
        out += "е";
        ++i;
        continue;
      }
    }
    if (c == 0xD1 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x91) {
      out += "е";  // ё
      ++i;
      continue;
    }
    out += static_cast<char>(c);
  }
  return out;
}

std::string NameKey(std::string_view text) {
  const std::string lowered = Lowered(text);
  std::string out;
  std::string_view rest = lowered;
  while (!rest.empty()) {
    if (rest.starts_with("′") || rest.starts_with("″")) {
      rest.remove_prefix(std::string_view("′").size());
      continue;
    }
    const char c = rest.front();
    rest.remove_prefix(1);
    if (c == ' ' || c == '\t' || c == '_' || c == '-' || c == '\'') continue;
    out += c;
  }
  return out;
}

std::string PhraseKey(std::string_view text) {
  const std::string lowered = Lowered(text);
  std::string out;
  bool gap = false;
  for (const char c : lowered) {
    if (c == ' ' || c == '\t' || c == '_' || c == '-') {
      gap = !out.empty();
      continue;
    }
    if (gap) out += ' ';
    gap = false;
    out += c;
  }
  return out;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

}  // namespace conic::check
