// What the subcommands share in reading their command lines: a bad option carried as a message id
// with its arguments (printed in the language of the run), and an option's value in either of its
// two spellings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

}  // namespace conic
