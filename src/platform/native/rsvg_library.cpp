#include "platform/native/rsvg_library.h"

namespace conic {

const RsvgLibrary* LoadRsvgLibrary() {
  static const RsvgLibrary* const library = LoadTable<RsvgLibrary>(
      kRsvgLibraryName,
      [](auto& table, const auto& bind) { CONIC_RSVG_FUNCTIONS(CONIC_TABLE_BIND) });
  return library;
}

}  // namespace conic
