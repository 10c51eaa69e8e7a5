// What the subcommands share in reading their command lines: a bad option carried as a message id
// with its arguments (printed in the language of the run), an option's value in either of its
// two spellings, and the word a mistyped one was meant to be.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lang/lang.h"

namespace conic {

struct UsageError {
  std::string id;
  std::vector<std::string> args;
};

// The value of option `name`, given as "--name=value" or as the next word; a missing next word is
// the UsageError `missing_id`, with the option's name as its argument.
inline bool TakeOptionValue(const std::string& word, std::string_view name, int& i, int argc,
                            char** argv, std::string& value, const char* missing_id) {
  if (word == name) {
    if (i + 1 >= argc) throw UsageError{missing_id, {std::string(name)}};
    value = argv[++i];
    return true;
  }
  if (word.size() > name.size() && word.compare(0, name.size(), name) == 0 &&
      word[name.size()] == '=') {
    value = word.substr(name.size() + 1);
    return true;
  }
  return false;
}

// Whether a word of the input reads as a file's name rather than a slip in an equation: it has a
// folder ("data/tasks") or an extension ("tasks.txt"; "1.5" has none).
inline bool LooksLikeFileName(std::string_view word) {
  if (word.find('/') != std::string_view::npos) return true;
  for (std::size_t dot = word.find('.'); dot != std::string_view::npos;
       dot = word.find('.', dot + 1)) {
    const char next = dot + 1 < word.size() ? word[dot + 1] : '\0';
    if ((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z')) return true;
  }
  return false;
}

// The word of `known` that `typed` most likely misspells: the nearest by edits (a letter left
// out, added, changed, or two neighbours swapped), at most two of them and fewer than the typed
// word has letters; nothing when none is that near, or two are equally near.
inline std::optional<std::string_view> NearestWord(std::string_view typed,
                                                   std::span<const std::string_view> known) {
  // The optimal string alignment distance, row by row.
  const auto distance = [](std::string_view a, std::string_view b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
      for (std::size_t j = 1; j <= b.size(); ++j) {
        const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
        d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
        if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
          d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
    return d[a.size()][b.size()];
  };
  // Longer words are typed words of their own, not slips.
  if (typed.size() > 40) return std::nullopt;
  std::optional<std::string_view> best;
  std::size_t best_distance = 3;
  bool tie = false;
  for (std::string_view word : known) {
    const std::size_t d = distance(typed, word);
    if (d < best_distance) {
      best = word;
      best_distance = d;
      tie = false;
    } else if (d == best_distance) {
      tie = true;
    }
  }
  if (!best || tie || best_distance >= typed.size()) return std::nullopt;
  return best;
}

// The message for the unknown option `word` of a command whose options are `known`: the nearest
// of them beside it when one is near enough (a value after '=' left out of the comparison). The
// messages are "<command>.cli.unknown_option" and "<command>.cli.did_you_mean".
inline UsageError UnknownOption(std::string_view command, const std::string& word,
                                std::span<const std::string_view> known) {
  const std::string id = std::string(command) + ".cli.";
  const std::string quoted = lang::QuoteInput(word);
  if (const std::optional<std::string_view> meant =
          NearestWord(std::string_view(word).substr(0, word.find('=')), known))
    return {id + "did_you_mean", {quoted, std::string(*meant)}};
  return {id + "unknown_option", {quoted}};
}

}  // namespace conic
