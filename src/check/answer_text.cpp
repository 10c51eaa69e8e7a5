#include "check/answer_text.h"

#include <initializer_list>
#include <string>

#include "check/words.h"

namespace conic::check {

namespace {

// n for a name that is one of `letters` and the index n (a digit or a subscript digit), else 0.
int Indexed(std::string_view key, std::initializer_list<std::string_view> letters) {
  for (const std::string_view letter : letters) {
    if (!key.starts_with(letter)) continue;
    const std::string_view index = key.substr(letter.size());
    if (index.size() == 1 && index[0] >= '1' && index[0] <= '9') return index[0] - '0';
    // ₁..₉ are E2 82 81..E2 82 89.
    if (index.size() == 3 && index.starts_with("\xE2\x82") &&
        static_cast<unsigned char>(index[2]) >= 0x81 &&
        static_cast<unsigned char>(index[2]) <= 0x89)
      return static_cast<unsigned char>(index[2]) - 0x80;
  }
  return 0;
}

}  // namespace

ReadAnswer ReadAnswerLines(std::string_view text) {
  ReadAnswer read;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark from an editor
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    if (line.empty()) continue;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
      read.errors.push_back(
          {"check.error.no_colon", {std::to_string(number), lang::QuoteInput(line)}});
      continue;
    }
    const std::string_view name = Trimmed(line.substr(0, colon));
    const std::string_view value = Trimmed(line.substr(colon + 1));
    // One invariant or eigenvalue on a line of its own: "I2: 36", "λ1: 9".
    const std::string key = NameKey(name);
    if (const int n = Indexed(key, {"i"}); n >= 1 && n <= 3) {
      read.answer.fields.push_back(
          {Field::Invariants, "I" + std::to_string(n) + " = " + std::string(value)});
      continue;
    }
    if (const int n = Indexed(key, {"λ", "l"}); n >= 1 && n <= 2) {
      read.answer.fields.push_back({Field::Eigenvalues, std::string(value)});
      continue;
    }
    const std::optional<Field> field = FieldOf(name);
    if (!field) {
      read.errors.push_back(
          UnknownFieldMessage("check.error.unknown_field", {std::to_string(number)}, name));
      continue;
    }
    read.answer.fields.push_back({*field, std::string(value)});
  }
  return read;
}

}  // namespace conic::check
