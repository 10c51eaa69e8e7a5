#include "platform/native/sdl_library.h"

namespace conic {
namespace {

// The name the SDL2 runtime package installs, stable across its 2.x releases.
constexpr const char* kLibraryName = "libSDL2-2.0.so.0";

}  // namespace

const SdlLibrary* LoadSdlLibrary() {
  static const SdlLibrary* const library = LoadTable<SdlLibrary>(
      kLibraryName, [](auto& table, const auto& bind) { CONIC_SDL_FUNCTIONS(CONIC_TABLE_BIND) });
  return library;
}

}  // namespace conic
