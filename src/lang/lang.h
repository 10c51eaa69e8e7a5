// Every user-facing message of the subcommands, in each language the program speaks. Code names a
// message by its id ("solve.error.not_a_number") and never holds the words itself; the words live
// in one table per language (ru.cpp, en.cpp). A message may carry arguments, written {1}, {2}, ...
// in the text. A third language is one more table file: see catalogue.h.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace conic::lang {

struct Catalogue;

// One of the languages in the table of catalogues; Russian unless chosen otherwise.
class Language {
 public:
  Language();  // the default language, Russian
  // The language whose code ("ru", "en") is given, or nothing when there is no such table.
  static std::optional<Language> FromCode(std::string_view code);
  // The codes of every language, in the table's order: "ru|en" for a usage line.
  static std::string Codes(std::string_view separator = "|");

  std::string_view code() const;
  bool operator==(const Language& other) const { return catalogue_ == other.catalogue_; }

 private:
  explicit Language(const Catalogue* catalogue) : catalogue_(catalogue) {}
  const Catalogue* catalogue_;
  friend std::string Text(Language, std::string_view, const std::vector<std::string>&);
};

// A message waiting for its language: what pure code returns when it has something to say
// (a parse error), so that the caller chooses the language.
struct Message {
  std::string id;
  std::vector<std::string> args;
  bool operator==(const Message&) const = default;
};

// The text of message `id` in `language` with {1}, {2}, ... replaced by the arguments. An id
// missing from a table falls back to the default language, and then to the id itself (the test
// of the tables makes sure neither happens).
std::string Text(Language language, std::string_view id, const std::vector<std::string>& args);
std::string Text(Language language, std::string_view id,
                 std::initializer_list<std::string_view> args = {});
std::string Text(Language language, const Message& message);

// Replaces {1}..{9} in `pattern` by args[0..8]; any other brace is kept as it is.
std::string Substitute(std::string_view pattern, const std::vector<std::string>& args);

// The user's own text made safe to quote in a message: control characters, the controls of
// bidirectional text and bytes that are not UTF-8 become U+FFFD (so input cannot drive the
// terminal or reorder the message), and more than `max_chars` characters are cut with "…".
std::string QuoteInput(std::string_view input, std::size_t max_chars = 40);

}  // namespace conic::lang
