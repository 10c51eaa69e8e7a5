// The command line of a subcommand, read by one table of its options: each option by name (and
// an alias such as -o), with a value or without one, at most once or as often as wanted; a value
// as "--x v" or "--x=v"; "--" ends the options; a word such as "-1" or "-x^2 + 1 = y" is input,
// not an option. The reader only reads: what a value means is the command's to judge, in the
// order the options were given, so that the first thing wrong on the line is the one reported.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "lang/lang.h"

namespace conic {

// A bad command line: a message id with its arguments, printed in the language of the messages.
struct UsageError {
  std::string id;
  std::vector<std::string> args;
};

// One option. Its line in the usage is "<command>.option.<name>" (the name without its dashes),
// beside the name and, for an option with a value, the value's name "cli.value.<value>".
struct OptionSpec {
  std::string_view name;       // "--format"
  std::string_view alias;      // "-o", "-h", or empty
  std::string_view value;      // "format": the option takes a value; empty: a flag
  bool once = true;            // given twice is a usage error
  bool alias_in_usage = true;  // -o is listed beside --output; -h, which every command has, not
};

struct CommandSpec {
  std::string_view command;  // "solve": its messages are "solve.cli.unknown_option", ...
  std::span<const OptionSpec> options;
  // Whether the command reads words of input. Without them every word is an option, "--" and
  // "-1" included, and one that is none is an unknown option.
  bool takes_input = true;
};

// One option as it was given: the entry of the table, its name as typed (the alias, or the name)
// and its value.
struct GivenOption {
  const OptionSpec* spec;
  std::string written;
  std::string value;

  bool Is(std::string_view name) const { return spec->name == name; }
};

class CommandLine {
 public:
  // argv[0] is the command's own name.
  CommandLine(const CommandSpec& spec, int argc, char** argv);

  // The options in the order given, up to the first that is wrong.
  const std::vector<GivenOption>& options() const { return options_; }
  // The words of input, in order.
  const std::vector<std::string>& input() const { return input_; }
  // What is wrong with the line as the table reads it (an unknown option, a missing value, an
  // option given twice), to throw once the options before it have been judged.
  const std::optional<UsageError>& error() const { return error_; }
  // The language to write the messages in before the options are known to be right: that of the
  // first --lang whose value is a language, wherever it stands, else the locale's.
  lang::Language MessageLanguage() const { return language_; }

 private:
  std::vector<GivenOption> options_;
  std::vector<std::string> input_;
  std::optional<UsageError> error_;
  lang::Language language_;
};

// The usage of the command ("<command>.usage"), its options written from the table: each name
// with its value's name, and its text beside them in one column, as wide as the widest needs.
std::string UsageText(const CommandSpec& spec, lang::Language language);

// A refused command line: `message` and the hint to see --help ("<command>.cli.see_help") on
// standard error. Returns `status`, for the command to return.
int RefuseCommandLine(const CommandSpec& spec, lang::Language language, const std::string& message,
                      int status);

// The language that the value of --lang names. Throws UsageError "<command>.cli.bad_lang" with
// the codes there are, written apart by `separator`, when it names none.
lang::Language LanguageOption(const CommandSpec& spec, std::string_view value,
                              std::string_view separator = "|");

// The options that `parse` reads from `line`, or none when it throws a UsageError: the line is
// then refused on standard error, in the language of its messages, and the command returns kUsage.
template <typename Parse>
auto ParseOrRefuse(const CommandSpec& spec, const CommandLine& line, Parse parse)
    -> std::optional<decltype(parse(line))> {
  try {
    return parse(line);
  } catch (const UsageError& e) {
    const lang::Language language = line.MessageLanguage();
    RefuseCommandLine(spec, language, lang::Text(language, e.id, e.args), kUsage);
    return std::nullopt;
  }
}

// --help: the usage on standard output; kSuccess, or kWriteFailed when it could not be written.
int WriteHelp(const CommandSpec& spec, lang::Language language);

// Whether a word of the input reads as a file's name rather than a slip in an equation: it has a
// folder ("data/tasks") or an extension ("tasks.txt"; "1.5" has none).
bool LooksLikeFileName(std::string_view word);

}  // namespace conic
