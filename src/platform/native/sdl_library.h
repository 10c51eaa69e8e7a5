// The SDL2 library, loaded at run time only when a window is about to open: a program that
// links SDL2 maps some fifty libraries (X, Wayland, audio, D-Bus) and binds thousands of symbols
// before main, which every headless run (--png, pipes, --version, the subcommands) would pay
// for. The table holds the few functions the window uses, with their declared types.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/native/runtime_library.h"

namespace conic {

#define CONIC_SDL_FUNCTIONS(X)  \
  X(SDL_CreateWindow)           \
  X(SDL_DestroyWindow)          \
  X(SDL_FillRect)               \
  X(SDL_GetDisplayBounds)       \
  X(SDL_GetDisplayUsableBounds) \
  X(SDL_GetWindowSurface)       \
  X(SDL_GetWindowWMInfo)        \
  X(SDL_Init)                   \
  X(SDL_LockSurface)            \
  X(SDL_MapRGB)                 \
  X(SDL_PollEvent)              \
  X(SDL_Quit)                   \
  X(SDL_SetHint)                \
  X(SDL_SetWindowPosition)      \
  X(SDL_SetWindowSize)          \
  X(SDL_ShowWindow)             \
  X(SDL_UnlockSurface)          \
  X(SDL_UpdateWindowSurface)

struct SdlLibrary {
  CONIC_SDL_FUNCTIONS(CONIC_TABLE_MEMBER)
};

// The library with every function of the table, loaded on the first call and kept for the
// rest of the process; null when libSDL2-2.0.so.0 cannot be loaded or lacks one of them.
const SdlLibrary* LoadSdlLibrary();

}  // namespace conic
