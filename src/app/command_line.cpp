/*
 * Reads a subcommand's words against its option table and writes that table's help text. The
 * constructor walks argv once and sorts each word into input, a stored option or the first error.
 * It doesn't throw for a bad line: the error is kept, so that the command can judge the options
 * before it first and then throw it. After an error the walk goes on only to find a --lang for the
 * message. The help and refusal functions build their message ids from the command's name.
 */
#include "app/command_line.h"

#include <algorithm>

#include "app/usage.h"
#include "core/failure.h"
#include "lang/nearest_word.h"

namespace conic {
namespace {

// A word that names an option rather than starts the equation: "-1" and "-x^2 + 1 = y" are input.
bool IsOptionWord(std::string_view w) {
  // A lone "-" is too short to be an option and counts as input. A blank, a tab or a ^ anywhere in
  // the word also makes it input, which is how "-x^2" gets through although a letter follows its
  // dash.
  if (w.size() < 2 || w[0] != '-') return false;
  const char c = w[1];
  if (!(c == '-' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  return w.find_first_of(" \t^") == std::string_view::npos;
}

// The message for the unknown option `word`: the nearest of the table's names beside it when one
// is near enough (a value after '=' left out of the comparison).
UsageError UnknownOption(const CommandSpec& spec, std::string_view word) {
  std::vector<std::string_view> known;
  for (const OptionSpec& option : spec.options) known.push_back(option.name);
  const std::string id = std::string(spec.command) + ".cli.";
  const std::string quoted = lang::QuoteInput(word);
  if (const std::optional<std::string_view> meant =
          lang::NearestWord(word.substr(0, word.find('=')), known))
    return {id + "did_you_mean", {quoted, std::string(*meant)}};
  return {id + "unknown_option", {quoted}};
}

}  // namespace

CommandLine::CommandLine(const CommandSpec& spec, int argc, char** argv)
    : language_(UserLanguage()) {
  const std::string id = std::string(spec.command) + ".cli.";
  bool options_end = false, language_found = false;
  // Holds pointers to table entries, not the typed words, so "-o a --output b" counts as one
  // option given twice.
  std::vector<const OptionSpec*> seen;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (spec.takes_input && (options_end || !IsOptionWord(word))) {
      if (!error_) input_.emplace_back(word);
      continue;
    }
    if (spec.takes_input && word == "--") {
      options_end = true;
      continue;
    }
    GivenOption given{nullptr, {}, {}};
    for (const OptionSpec& option : spec.options) {
      if (word == option.name || (!option.alias.empty() && word == option.alias)) {
        given = {&option, std::string(word), {}};
        // The next word is taken as the value whatever it looks like, so "-o --help" stores
        // "--help" as the file. With no next word there is nothing left to read, and an earlier
        // error keeps its place.
        if (!option.value.empty()) {
          if (i + 1 >= argc) {
            if (!error_) error_ = UsageError{id + "missing_value", {given.written}};
            return;
          }
          given.value = argv[++i];
        }
        break;
      }
      // The "=" form works for the full name alone, not the alias. For "--size=800" the name has 6
      // characters, word[6] is '=' and the value is "800"; "--size=" gives an empty value, which
      // the command has to judge. The length test keeps the index inside the word.
      if (!option.value.empty() && word.size() > option.name.size() &&
          word.starts_with(option.name) && word[option.name.size()] == '=') {
        given = {&option, std::string(option.name),
                 std::string(word.substr(option.name.size() + 1))};
        break;
      }
    }
    if (given.spec == nullptr) {
      if (!error_) error_ = UnknownOption(spec, word);
      continue;
    }
    // This must come before the error test below, so that a --lang standing after the faulty word
    // still sets the language.
    if (given.Is("--lang") && !language_found) {
      if (const std::optional<lang::Language> language = lang::Language::FromCode(given.value)) {
        language_ = *language;
        language_found = true;
      }
    }
    if (error_) continue;  // read on only for the language of the message
    if (given.spec->once) {
      if (std::find(seen.begin(), seen.end(), given.spec) != seen.end()) {
        error_ = UsageError{id + "repeated", {given.written}};
        continue;
      }
      seen.push_back(given.spec);
    }
    options_.push_back(std::move(given));
  }
}

lang::Language LanguageOption(const CommandSpec& spec, std::string_view value,
                              std::string_view separator) {
  const std::optional<lang::Language> language = lang::Language::FromCode(value);
  if (!language)
    throw UsageError{std::string(spec.command) + ".cli.bad_lang",
                     {lang::QuoteInput(value), lang::Language::Codes(separator)}};
  return *language;
}

int RefuseCommandLine(const CommandSpec& spec, lang::Language language, const std::string& message,
                      int status) {
  WriteInUserCharset(
      stderr,
      message + "\n" + lang::Text(language, std::string(spec.command) + ".cli.see_help") + "\n");
  return status;
}

int WriteHelp(const CommandSpec& spec, lang::Language language) {
  return WriteInUserCharset(stdout, UsageText(spec, language)) ? kSuccess : kWriteFailed;
}

std::string UsageText(const CommandSpec& spec, lang::Language language) {
  const std::string codes = lang::Language::Codes();
  // The characters of UTF-8 text, for the column.
  const auto width = [](std::string_view text) {
    // Bytes of the form 10xxxxxx continue a character and aren't counted, so a two-byte letter is
    // one column wide.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
  };
  std::vector<std::string> names;
  std::size_t column = 0;
  for (const OptionSpec& option : spec.options) {
    std::string name =
        option.alias_in_usage && !option.alias.empty() ? std::string(option.alias) + ", " : "";
    name += option.name;
    if (!option.value.empty())
      name += " " + lang::Text(language, "cli.value." + std::string(option.value));
    column = std::max(column, width(name));
    names.push_back(std::move(name));
  }
  column += 4;  // two blanks before the name, two after the widest
  std::string options;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The substr(2) drops the two dashes, so every name in the table must have at least two
    // characters.
    const std::string text = lang::Text(
        language,
        std::string(spec.command) + ".option." + std::string(spec.options[i].name.substr(2)),
        {codes});
    // With a widest name of 17 characters the column is 21: that name is followed by 2 blanks, and
    // one of 10 characters by 9. The difference can't go below 2, which matters because the sizes
    // are unsigned.
    options += "  " + names[i] + std::string(column - 2 - width(names[i]), ' ');
    for (const char c : text) {
      options += c;
      if (c == '\n') options += std::string(column, ' ');
    }
    options += '\n';
  }
  return lang::Text(language, std::string(spec.command) + ".usage", {codes, options});
}

bool LooksLikeFileName(std::string_view word) {
  if (word.find('/') != std::string_view::npos) return true;
  // Every dot is tried, not just the first: "1.5.txt" fails at "5" and passes at "t".
  for (std::size_t dot = word.find('.'); dot != std::string_view::npos;
       dot = word.find('.', dot + 1)) {
    const char next = dot + 1 < word.size() ? word[dot + 1] : '\0';
    if ((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z')) return true;
  }
  return false;
}

}  // namespace conic
