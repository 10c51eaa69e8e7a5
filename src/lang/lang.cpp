#include "lang/lang.h"

#include <unordered_map>

#include "lang/catalogue.h"

namespace conic::lang {
namespace {

using Index = std::unordered_map<std::string_view, std::string_view>;

// One hash index per catalogue, built on first use; the printers look messages up per line of
// output, so a linear search would cost more than the solution itself.
const Index& IndexOf(const Catalogue* catalogue) {
  static const std::unordered_map<const Catalogue*, Index> indexes = [] {
    std::unordered_map<const Catalogue*, Index> all;
    for (const Catalogue* c : Catalogues()) {
      Index& index = all[c];
      for (const Entry& e : c->entries) index.emplace(e.id, e.text);
    }
    return all;
  }();
  return indexes.at(catalogue);
}

const std::string_view* Find(const Catalogue* catalogue, std::string_view id) {
  const Index& index = IndexOf(catalogue);
  auto it = index.find(id);
  return it == index.end() ? nullptr : &it->second;
}

// The length of the UTF-8 sequence starting at s[i], or 0 when the bytes there are not one.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(i);
  std::size_t n = b < 0x80           ? 1
                  : (b >> 5) == 0x6  ? 2
                  : (b >> 4) == 0xE  ? 3
                  : (b >> 3) == 0x1E ? 4
                                     : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  }
  // Overlong forms and surrogates are not UTF-8 either.
  if (n == 2 && b < 0xC2) return 0;
  if (n == 3 && b == 0xE0 && byte(i + 1) < 0xA0) return 0;
  if (n == 3 && b == 0xED && byte(i + 1) >= 0xA0) return 0;
  if (n == 4 &&
      (b > 0xF4 || (b == 0xF0 && byte(i + 1) < 0x90) || (b == 0xF4 && byte(i + 1) >= 0x90)))
    return 0;
  return n;
}

// The characters that reorder the text shown after them: ALM, LRM and RLM, LRE..RLO, LRI..PDI.
// Quoted raw, an input could make a message read otherwise than it is written.
bool IsBidiControl(std::string_view s, std::size_t i, std::size_t n) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
  if (n == 2) return byte(0) == 0xD8 && byte(1) == 0x9C;
  if (n != 3 || byte(0) != 0xE2) return false;
  const unsigned c = (byte(1) << 8) | byte(2);
  return c == 0x808E || c == 0x808F || (c >= 0x80AA && c <= 0x80AE) || (c >= 0x81A6 && c <= 0x81A9);
}

}  // namespace

Language::Language() : catalogue_(Catalogues().front()) {}

std::optional<Language> Language::FromCode(std::string_view code) {
  for (const Catalogue* c : Catalogues()) {
    if (c->code == code) return Language(c);
  }
  return std::nullopt;
}

std::string Language::Codes(std::string_view separator) {
  std::string codes;
  for (const Catalogue* c : Catalogues()) {
    if (!codes.empty()) codes += separator;
    codes += c->code;
  }
  return codes;
}

std::string_view Language::code() const { return catalogue_->code; }

std::string Substitute(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9' && pattern[i + 2] == '}') {
      const std::size_t k = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (k < args.size()) out += args[k];
      i += 2;
      continue;
    }
    out += pattern[i];
  }
  return out;
}

std::string Text(Language language, std::string_view id, const std::vector<std::string>& args) {
  const std::string_view* text = Find(language.catalogue_, id);
  if (text == nullptr) text = Find(Catalogues().front(), id);
  return text == nullptr ? std::string(id) : Substitute(*text, args);
}

std::string Text(Language language, std::string_view id,
                 std::initializer_list<std::string_view> args) {
  return Text(language, id, std::vector<std::string>(args.begin(), args.end()));
}

std::string Text(Language language, const Message& message) {
  return Text(language, message.id, message.args);
}

std::string QuoteInput(std::string_view input, std::size_t max_chars) {
  std::string out;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < input.size();) {
    if (chars == max_chars) {
      out += "…";
      break;
    }
    const std::size_t n = Utf8Length(input, i);
    const unsigned char b = static_cast<unsigned char>(input[i]);
    const bool control = n == 1 && (b < 0x20 || b == 0x7F);
    // C1 controls (U+0080..U+009F) are two bytes, C2 80..C2 9F.
    const bool c1 = n == 2 && b == 0xC2 && static_cast<unsigned char>(input[i + 1]) < 0xA0;
    if (n == 0 || control || c1 || IsBidiControl(input, i, n)) {
      out += "\xEF\xBF\xBD";
      i += n == 0 ? 1 : n;
    } else {
      out.append(input.substr(i, n));
      i += n;
    }
    ++chars;
  }
  return out;
}

}  // namespace conic::lang
