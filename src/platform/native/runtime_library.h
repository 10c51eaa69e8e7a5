// The loader of the libraries the program opens at run time rather than links (sdl_library.h,
// rsvg_library.h, edit_library.h): each keeps a table of the functions it calls, a pointer of
// each one's declared type, listed once as an X-macro of their names.
#pragma once

#include <type_traits>

namespace conic {

// A table's member for the function `name`: a pointer of its declared type, null until bound.
#define CONIC_TABLE_MEMBER(name) decltype(&::name) name = nullptr;
// Its bind, in a bind_all of LoadTable whose parameters are named `table` and `bind`.
#define CONIC_TABLE_BIND(name) bind(table.name, #name);

namespace detail {
void* OpenLibrary(const char* file);
void* LibrarySymbol(void* handle, const char* name);
void CloseLibrary(void* handle);
}  // namespace detail

// `file` opened and every member of the table bound by bind_all(table, bind), where bind(member,
// "name") binds one: the table, or null when the file cannot be loaded or lacks one of the
// functions (the library is then closed again). A table once bound is never closed, for its
// library's threads and exit handlers may still run code from it. Each Table is loaded once:
// call it from the one function that keeps the result.
template <class Table, class BindAll>
const Table* LoadTable(const char* file, BindAll bind_all) {
  void* handle = detail::OpenLibrary(file);
  if (handle == nullptr) return nullptr;
  static Table table;
  bool complete = true;
  // dlsym on the handle also searches the libraries it depends on.
  const auto bind = [&](auto& member, const char* name) {
    member = reinterpret_cast<std::remove_reference_t<decltype(member)>>(
        detail::LibrarySymbol(handle, name));
    complete = complete && member != nullptr;
  };
  bind_all(table, bind);
  if (!complete) {
    detail::CloseLibrary(handle);
    return nullptr;
  }
  return &table;
}

}  // namespace conic
