#include "platform/native/edit_library.h"

namespace conic {
namespace {

// The name the libedit runtime package installs (libedit2).
constexpr const char* kLibraryName = "libedit.so.2";

}  // namespace

const EditLibrary* LoadEditLibrary() {
  static const EditLibrary* const library = LoadTable<EditLibrary>(
      kLibraryName, [](auto& table, const auto& bind) { CONIC_EDIT_FUNCTIONS(CONIC_TABLE_BIND) });
  return library;
}

}  // namespace conic
