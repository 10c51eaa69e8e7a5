#include "platform/native/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace conic {
namespace {

// How often the key wait looks at the terminal between window events.
constexpr int kPollMs = 20;

bool NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

SdlWindowDisplay::SdlWindowDisplay(KeyPoll* terminal) : terminal_(terminal) {}

SdlWindowDisplay::~SdlWindowDisplay() { Shutdown(); }

int SdlWindowDisplay::FitScale(int width, int height) {
  return std::max(1, std::min(width / Screen::kWidth, height / Screen::kHeight));
}

bool SdlWindowDisplay::Open() {
  // No window: the graph reports nothing and its first drawing operation fails.
  if (!OpenWindow()) {
    Shutdown();
    return false;
  }
  shown_.Clear();
  Present();
  return true;
}

bool SdlWindowDisplay::OpenWindow() {
  // A user who names a video driver gets it. Otherwise only drivers that show a real screen
  // are tried: left to itself SDL falls back to an off-screen driver when there is no display,
  // and its invisible window would wait for a key forever.
  // Each is tried only when its display is named, so that a dead X display does not also
  // make the Wayland client complain on standard error.
  if (!NonEmptyEnv("SDL_VIDEODRIVER")) {
    const bool x11 = NonEmptyEnv("DISPLAY"), wayland = NonEmptyEnv("WAYLAND_DISPLAY");
    if (!x11 && !wayland) return false;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : (x11 ? "x11" : "wayland"));
  }
  // The terminal console owns SIGINT and SIGTERM (it puts the terminal mode back).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The window surface as a plain image: no OpenGL context behind it, so no renderer threads,
  // and no recreation of the window under a close request that has already found it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  sdl_started_ = true;

  SDL_Rect usable{0, 0, Screen::kWidth, Screen::kHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  scale_ = FitScale(usable.w, usable.h);
  window_ = SDL_CreateWindow("conic", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             Screen::kWidth * scale_, Screen::kHeight * scale_, SDL_WINDOW_SHOWN);
  if (window_ == nullptr) return false;
  return SDL_GetWindowSurface(window_) != nullptr;
}

// Copies the screen into the window surface, each pixel as a scale x scale block.
void SdlWindowDisplay::Present() {
  SDL_Surface* surface = window_ != nullptr ? SDL_GetWindowSurface(window_) : nullptr;
  if (surface == nullptr) return;
  std::array<uint32_t, 16> mapped{};
  for (size_t i = 0; i < kPalette.size(); ++i) {
    mapped[i] = SDL_MapRGB(surface->format, kPalette[i].r, kPalette[i].g, kPalette[i].b);
  }
  const int bytes = surface->format->BytesPerPixel;
  const int width = std::min(surface->w, Screen::kWidth * scale_);
  const int height = std::min(surface->h, Screen::kHeight * scale_);
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  for (int y = 0; y < height; ++y) {
    auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < width; ++x) {
      const uint32_t value = mapped[shown_.At(x / scale_, y / scale_)];
      // The surface stores pixels in native byte order; a 3-byte pixel takes the low bytes.
      std::memcpy(row + static_cast<ptrdiff_t>(x) * bytes, &value, bytes);
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(window_);
}

void SdlWindowDisplay::Show(const Screen& screen) {
  shown_ = screen;
  Present();
}

namespace {

// Holds the terminal ready for polling for the length of one key wait.
class PollingScope {
 public:
  explicit PollingScope(KeyPoll* terminal)
      : terminal_(terminal != nullptr && terminal->BeginPolling() ? terminal : nullptr) {}
  ~PollingScope() {
    if (terminal_ != nullptr) terminal_->EndPolling();
  }
  PollingScope(const PollingScope&) = delete;
  PollingScope& operator=(const PollingScope&) = delete;
  KeyPoll* terminal() const { return terminal_; }

 private:
  KeyPoll* terminal_;
};

}  // namespace

void SdlWindowDisplay::WaitKey() {
  if (window_ == nullptr) return;

  // Terminal keys count only when standard input is a terminal: a piped run keeps the window
  // until a key is pressed in it.
  const PollingScope polling(terminal_);
  KeyPoll* const terminal = polling.terminal();

  // Polling, not SDL_WaitEventTimeout: a waiting SDL wakes itself by sending an event to the
  // window through a second display connection, which can reach the window after it is gone
  // and end the process with an X error.
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      switch (event.type) {
        case SDL_KEYDOWN:
          if (event.key.repeat == 0) return;
          break;
        case SDL_QUIT:
          return;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_CLOSE) return;
          if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
              event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            Present();
          }
          break;
        default:
          break;
      }
    }
    if (terminal == nullptr) {
      SDL_Delay(kPollMs);
    } else if (terminal->Poll(kPollMs)) {
      return;
    }
  }
}

void SdlWindowDisplay::Close() { Shutdown(); }

void SdlWindowDisplay::Shutdown() {
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (sdl_started_) {
    SDL_Quit();
    sdl_started_ = false;
  }
}

}  // namespace conic
