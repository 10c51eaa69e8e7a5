#include "check/answer_text.h"

#include <string>

#include "check/words.h"

namespace conic::check {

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
    const std::optional<Field> field = FieldOf(name);
    if (!field) {
      read.errors.push_back(
          {"check.error.unknown_field", {std::to_string(number), lang::QuoteInput(name)}});
      continue;
    }
    read.answer.fields.push_back({*field, std::string(Trimmed(line.substr(colon + 1)))});
  }
  return read;
}

}  // namespace conic::check
