#include "platform/native/sdl_library.h"

#include <dlfcn.h>

namespace conic {
namespace {

// The name the SDL2 runtime package installs, stable across its 2.x releases.
constexpr const char* kLibraryName = "libSDL2-2.0.so.0";

const SdlLibrary* Load() {
  void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  static SdlLibrary library;
  bool complete = true;
#define CONIC_SDL_BIND(name)                                                \
  library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
  complete = complete && library.name != nullptr;
  CONIC_SDL_FUNCTIONS(CONIC_SDL_BIND)
#undef CONIC_SDL_BIND
  if (!complete) {
    dlclose(handle);
    return nullptr;
  }
  // Never closed: SDL's own threads and exit handlers may still run code from it.
  return &library;
}

}  // namespace

const SdlLibrary* LoadSdlLibrary() {
  static const SdlLibrary* const library = Load();
  return library;
}

}  // namespace conic
