#include "platform/native/rsvg_library.h"

#include <dlfcn.h>

namespace conic {
namespace {

const RsvgLibrary* Load() {
  void* handle = dlopen(kRsvgLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  static RsvgLibrary library;
  bool complete = true;
  // dlsym on the handle also searches the libraries it depends on (cairo, GLib, GObject).
#define CONIC_RSVG_BIND(name)                                               \
  library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
  complete = complete && library.name != nullptr;
  CONIC_RSVG_FUNCTIONS(CONIC_RSVG_BIND)
#undef CONIC_RSVG_BIND
  if (!complete) {
    dlclose(handle);
    return nullptr;
  }
  return &library;
}

}  // namespace

const RsvgLibrary* LoadRsvgLibrary() {
  static const RsvgLibrary* const library = Load();
  return library;
}

}  // namespace conic
