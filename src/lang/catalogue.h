// The tables of messages. Each language is one file defining one Catalogue (ru.cpp, en.cpp);
// languages.cpp lists them, the first being the default. To add a language, copy en.cpp, translate
// the right-hand column, and add the new catalogue to the list in languages.cpp and to
// CMakeLists.txt; the lang tests then check that it has every id with the same arguments.
#pragma once

#include <span>
#include <string_view>

namespace conic::lang {

struct Entry {
  std::string_view id;
  std::string_view text;
};

struct Catalogue {
  std::string_view code;  // the value of --lang
  std::span<const Entry> entries;
};

// Every catalogue, the default first.
std::span<const Catalogue* const> Catalogues();

}  // namespace conic::lang
