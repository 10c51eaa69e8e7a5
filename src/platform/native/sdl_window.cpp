#include "platform/native/sdl_window.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/native/sdl_library.h"
#include "platform/native/x11_desktop.h"

namespace conic {
namespace {

// The key wait sleeps on the display connection and the terminal; this bounds a sleep where it
// has no connection to sleep on (Wayland), and anything the connection's wakeups might miss.
constexpr int kNoConnectionPollMs = 10;
constexpr int kLongestSleepMs = 250;
// How long a window manager may take to say what frame it will draw: it answers within a
// millisecond or two, but a loaded machine can hold it up, and a frame guessed wrong puts the
// window partly off the screen.
constexpr int kFrameExtentsTimeoutMs = 1500;

bool NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Keys that only change what another key means: pressed alone (on the way to Alt+Tab, say) they
// do not end the graph.
bool IsLoneModifier(SDL_Keycode key) {
  switch (key) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_MODE:
    case SDLK_NUMLOCKCLEAR:
    case SDLK_CAPSLOCK:
    case SDLK_SCROLLLOCK:
      return true;
    default:
      return false;
  }
}

// Xlib reads the locale's whole compose table (half a megabyte for UTF-8 locales) when SDL
// opens its input method, which only text input needs; the graph waits for a key. An empty
// table is given for the length of SDL_Init, unless the user has chosen one.
class EmptyComposeTable {
 public:
  EmptyComposeTable() : set_(!NonEmptyEnv("XCOMPOSEFILE")) {
    if (set_) setenv("XCOMPOSEFILE", "/dev/null", 1);
  }
  ~EmptyComposeTable() {
    if (set_) unsetenv("XCOMPOSEFILE");
  }
  EmptyComposeTable(const EmptyComposeTable&) = delete;
  EmptyComposeTable& operator=(const EmptyComposeTable&) = delete;

 private:
  bool set_;
};

// SDL connects to the session bus at its start (for input methods and the screen saver, which a
// key wait needs neither of). When no bus is named and none listens at $XDG_RUNTIME_DIR/bus,
// libdbus would launch one: a fork of this process and dbus-launch looked for along PATH, and
// where dbus-x11 is installed a bus daemon that outlives the program. An address that cannot be
// reached makes SDL go without at once. Left set for the rest of the run, so that a later call
// of SDL's does not try again; nothing else in the process reads it.
void NoSessionBusLaunch() {
  if (NonEmptyEnv("DBUS_SESSION_BUS_ADDRESS")) return;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && *runtime != '\0') {
    struct stat bus;
    const std::string path = std::string(runtime) + "/bus";
    if (stat(path.c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode)) return;
  }
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus", 1);
}

}  // namespace

SdlWindowDisplay::SdlWindowDisplay(KeyPoll* terminal) : terminal_(terminal) {
  // SDL and the fifty libraries it needs take milliseconds to load: when there is a display to
  // open a window on, they are loaded while the user answers, so that the key that starts the graph
  // does not wait for them. The loading thread takes no signal, which the terminal's handlers must
  // see on the thread that reads.
  sigset_t all, previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  if (NonEmptyEnv("DISPLAY") || NonEmptyEnv("WAYLAND_DISPLAY") || NonEmptyEnv("SDL_VIDEODRIVER"))
    preload_ = std::async(std::launch::async, [] { LoadSdlLibrary(); });
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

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
  // Painted when the graph is shown (or the window exposed before): a black frame first would
  // cost a whole copy to the server for a screen nobody waits for.
  shown_.Clear();
  return true;
}

bool SdlWindowDisplay::OpenWindow() {
  // A user who names a video driver gets it. Otherwise only drivers that show a real screen
  // are tried: left to itself SDL falls back to an off-screen driver when there is no display,
  // and its invisible window would wait for a key forever.
  // Each is tried only when its display is named, so that a dead X display does not also
  // make the Wayland client complain on standard error.
  const bool x11 = NonEmptyEnv("DISPLAY"), wayland = NonEmptyEnv("WAYLAND_DISPLAY");
  const bool chosen = NonEmptyEnv("SDL_VIDEODRIVER");
  if (!chosen && !x11 && !wayland) return false;
  sdl_ = LoadSdlLibrary();
  if (sdl_ == nullptr) return false;
  const SdlLibrary& sdl = *sdl_;
  if (!chosen)
    sdl.SDL_SetHint(SDL_HINT_VIDEODRIVER,
                    x11 && wayland ? "x11,wayland" : (x11 ? "x11" : "wayland"));
  // The terminal console owns SIGINT and SIGTERM (it puts the terminal mode back).
  sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The window surface as a plain image: no OpenGL context behind it, so no renderer threads,
  // and no recreation of the window under a close request that has already found it.
  sdl.SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  NoSessionBusLaunch();
  {
    const EmptyComposeTable no_compose;
    if (sdl.SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  }
  sdl_started_ = true;

  window_ = sdl.SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 Screen::kWidth, Screen::kHeight,
                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) return false;
  PlaceWindow();
  return sdl.SDL_GetWindowSurface(window_) != nullptr;
}

namespace {

struct Placement {
  int x, y;           // the frame's top left corner
  int width, height;  // the window's inside
};

Placement Place(const SDL_Rect& usable, const FrameExtents& frame) {
  const int frame_w = frame.left + frame.right, frame_h = frame.top + frame.bottom;
  const int room_w = usable.w - frame_w, room_h = usable.h - frame_h;
  Placement p;
  if (room_w >= Screen::kWidth && room_h >= Screen::kHeight) {
    const int scale = SdlWindowDisplay::FitScale(room_w, room_h);
    p.width = Screen::kWidth * scale;
    p.height = Screen::kHeight * scale;
  } else {
    // Not even scale 1 fits with the frame: the window takes the whole usable area, framed, and
    // shows the middle of the screen (it can still be moved and resized).
    p.width = std::max(1, std::min(Screen::kWidth, room_w));
    p.height = std::max(1, std::min(Screen::kHeight, room_h));
  }
  // Centred, frame included; never above or left of the usable area, where a title bar out of
  // reach could not be dragged back.
  p.x = usable.x + std::max(0, (usable.w - p.width - frame_w) / 2);
  p.y = usable.y + std::max(0, (usable.h - p.height - frame_h) / 2);
  return p;
}

bool operator==(const FrameExtents& a, const FrameExtents& b) {
  return a.left == b.left && a.right == b.right && a.top == b.top && a.bottom == b.bottom;
}

}  // namespace

void SdlWindowDisplay::PlaceWindow() {
  const SdlLibrary& sdl = *sdl_;
  SDL_Rect usable{0, 0, Screen::kWidth, Screen::kHeight};
  if (sdl.SDL_GetDisplayUsableBounds(0, &usable) != 0) sdl.SDL_GetDisplayBounds(0, &usable);
  FrameExtents frame;
  const std::optional<X11Desktop> desktop = X11Desktop::Of(sdl, window_);
  const bool managed = desktop && desktop->HasWindowManager();
  if (desktop) {
    connection_fd_ = desktop->ConnectionFd();
    // Scripts find the window by its name (xdotool search --name conic); managers show the
    // full title, which SDL has put in _NET_WM_NAME.
    desktop->SetLegacyName("conic");
    if (managed)
      frame = desktop->RequestFrameExtents(kFrameExtentsTimeoutMs).value_or(FrameExtents{});
  }
  // Asked for before the window is shown, the position is the frame's (the window's gravity is
  // north-west), and the same without a manager.
  const Placement placement = Place(usable, frame);
  sdl.SDL_SetWindowSize(window_, placement.width, placement.height);
  sdl.SDL_SetWindowPosition(window_, placement.x, placement.y);
  sdl.SDL_ShowWindow(window_);
  if (!managed) return;
  // A manager that did not answer the request (one still starting, say) has framed the window
  // by now: placed for the frame it really has.
  const std::optional<FrameExtents> actual = desktop->FrameExtentsOf(kFrameExtentsTimeoutMs);
  if (actual && !(*actual == frame)) {
    const Placement again = Place(usable, *actual);
    desktop->MoveResize(again.x, again.y, again.width, again.height);
  }
}

// Paints the window: the screen centred at the largest whole-number scale that fits, each pixel
// a scale x scale block, on black. A window smaller than 640x480 shows the middle at scale 1.
void SdlWindowDisplay::Present() {
  if (window_ == nullptr) return;
  const SdlLibrary& sdl = *sdl_;
  SDL_Surface* surface = sdl.SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  std::array<uint32_t, 16> mapped{};
  for (size_t i = 0; i < kPalette.size(); ++i) {
    mapped[i] = sdl.SDL_MapRGB(surface->format, kPalette[i].r, kPalette[i].g, kPalette[i].b);
  }
  const int scale = FitScale(surface->w, surface->h);
  // Where the scaled screen's top left lands (negative: cut on that side).
  const int left = (surface->w - Screen::kWidth * scale) / 2;
  const int top = (surface->h - Screen::kHeight * scale) / 2;
  const int bytes = surface->format->BytesPerPixel;
  if (SDL_MUSTLOCK(surface) && sdl.SDL_LockSurface(surface) != 0) return;
  sdl.SDL_FillRect(surface, nullptr, mapped[0]);
  const int x_from = std::max(0, left), x_to = std::min(surface->w, left + Screen::kWidth * scale);
  const int y_from = std::max(0, top), y_to = std::min(surface->h, top + Screen::kHeight * scale);
  if (x_from < x_to) {
    std::vector<uint8_t> row(static_cast<size_t>(x_to - x_from) * bytes);
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    for (int y = y_from; y < y_to; ++y) {
      const int screen_y = (y - top) / scale;
      // One row of the screen is built once and copied to each of its scale lines.
      if (y == y_from || (y - top) % scale == 0) {
        uint8_t* out = row.data();
        int screen_x = (x_from - left) / scale;
        int repeat = scale - (x_from - left) % scale;
        for (int x = x_from; x < x_to; ++x) {
          // The surface stores pixels in native byte order; a 3-byte pixel takes the low bytes.
          std::memcpy(out, &mapped[shown_.At(screen_x, screen_y)], bytes);
          out += bytes;
          if (--repeat == 0) {
            ++screen_x;
            repeat = scale;
          }
        }
      }
      std::memcpy(pixels + static_cast<ptrdiff_t>(y) * surface->pitch +
                      static_cast<ptrdiff_t>(x_from) * bytes,
                  row.data(), row.size());
    }
  }
  if (SDL_MUSTLOCK(surface)) sdl.SDL_UnlockSurface(surface);
  sdl.SDL_UpdateWindowSurface(window_);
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
  const SdlLibrary& sdl = *sdl_;

  // Terminal keys count only when standard input is a terminal: a piped run keeps the window
  // until it is ended in the window.
  const PollingScope polling(terminal_);
  KeyPoll* const terminal = polling.terminal();

  // poll() on the connection rather than a waiting SDL: a waiting SDL wakes itself by sending
  // an event to the window through a second display connection, which can reach the window
  // after it is gone and end the process with an X error.
  for (;;) {
    SDL_Event event;
    while (sdl.SDL_PollEvent(&event) != 0) {
      switch (event.type) {
        case SDL_KEYDOWN:
          if (event.key.repeat == 0 && !IsLoneModifier(event.key.keysym.sym)) return;
          break;
        case SDL_MOUSEBUTTONDOWN:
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
    if (terminal != nullptr && terminal->Poll(0)) return;
    pollfd sources[2];
    nfds_t count = 0;
    if (connection_fd_ >= 0) sources[count++] = {connection_fd_, POLLIN, 0};
    const int terminal_fd = terminal != nullptr ? terminal->Descriptor() : -1;
    if (terminal_fd >= 0) sources[count++] = {terminal_fd, POLLIN, 0};
    poll(sources, count, connection_fd_ >= 0 ? kLongestSleepMs : kNoConnectionPollMs);
  }
}

void SdlWindowDisplay::Close() { Shutdown(); }

void SdlWindowDisplay::Shutdown() {
  if (sdl_ == nullptr) return;
  if (window_ != nullptr) {
    sdl_->SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (sdl_started_) {
    sdl_->SDL_Quit();
    sdl_started_ = false;
  }
  connection_fd_ = -1;
}

}  // namespace conic
