#include "platform/native/edit_library.h"

#include <dlfcn.h>

namespace conic {
namespace {

// The name the libedit runtime package installs (libedit2).
constexpr const char* kLibraryName = "libedit.so.2";

const EditLibrary* Load() {
  void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  static EditLibrary library;
  bool complete = true;
#define CONIC_EDIT_BIND(name)                                               \
  library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
  complete = complete && library.name != nullptr;
  CONIC_EDIT_FUNCTIONS(CONIC_EDIT_BIND)
#undef CONIC_EDIT_BIND
  if (!complete) {
    dlclose(handle);
    return nullptr;
  }
  // Never closed: the editor's terminal handling may run until the process ends.
  return &library;
}

}  // namespace

const EditLibrary* LoadEditLibrary() {
  static const EditLibrary* const library = Load();
  return library;
}

}  // namespace conic
