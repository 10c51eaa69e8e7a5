#include "platform/native/x11_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace conic {

struct X11Desktop::Functions {
  decltype(&::XInternAtom) InternAtom = nullptr;
  decltype(&::XGetWindowProperty) GetWindowProperty = nullptr;
  decltype(&::XFree) Free = nullptr;
  decltype(&::XSendEvent) SendEvent = nullptr;
  decltype(&::XSync) Sync = nullptr;
  decltype(&::XChangeProperty) ChangeProperty = nullptr;
  decltype(&::XDefaultRootWindow) RootWindowOf = nullptr;
  decltype(&::XMoveResizeWindow) MoveResizeWindow = nullptr;
  decltype(&::XFlush) Flush = nullptr;
};

namespace {

// A window property of 32-bit items, or nothing.
template <typename F>
std::optional<std::vector<long>> CardinalProperty(const F& x, Display* display, Window window,
                                                  const char* name, Atom type) {
  Atom actual_type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom property = x.InternAtom(display, name, True);
  if (property == None) return std::nullopt;
  if (x.GetWindowProperty(display, window, property, 0, 16, False, type, &actual_type, &format,
                          &count, &after, &data) != Success)
    return std::nullopt;
  std::optional<std::vector<long>> items;
  if (data != nullptr && actual_type == type && format == 32) {
    const long* values = reinterpret_cast<const long*>(data);
    items.emplace(values, values + count);
  }
  if (data != nullptr) x.Free(data);
  return items;
}

const X11Desktop::Functions* LoadFunctions() {
  static const X11Desktop::Functions* const functions = []() -> const X11Desktop::Functions* {
    // Only a libX11 that SDL has already loaded: without it the window is not on X11.
    void* handle = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (handle == nullptr) return nullptr;
    static X11Desktop::Functions f;
    f.InternAtom = reinterpret_cast<decltype(f.InternAtom)>(dlsym(handle, "XInternAtom"));
    f.GetWindowProperty =
        reinterpret_cast<decltype(f.GetWindowProperty)>(dlsym(handle, "XGetWindowProperty"));
    f.Free = reinterpret_cast<decltype(f.Free)>(dlsym(handle, "XFree"));
    f.SendEvent = reinterpret_cast<decltype(f.SendEvent)>(dlsym(handle, "XSendEvent"));
    f.Sync = reinterpret_cast<decltype(f.Sync)>(dlsym(handle, "XSync"));
    f.ChangeProperty =
        reinterpret_cast<decltype(f.ChangeProperty)>(dlsym(handle, "XChangeProperty"));
    f.RootWindowOf =
        reinterpret_cast<decltype(f.RootWindowOf)>(dlsym(handle, "XDefaultRootWindow"));
    f.MoveResizeWindow =
        reinterpret_cast<decltype(f.MoveResizeWindow)>(dlsym(handle, "XMoveResizeWindow"));
    f.Flush = reinterpret_cast<decltype(f.Flush)>(dlsym(handle, "XFlush"));
    const bool complete = f.MoveResizeWindow && f.Flush && f.InternAtom && f.GetWindowProperty &&
                          f.Free && f.SendEvent && f.Sync && f.ChangeProperty && f.RootWindowOf;
    return complete ? &f : nullptr;
  }();
  return functions;
}

}  // namespace

std::optional<X11Desktop> X11Desktop::Of(const SdlLibrary& sdl, SDL_Window* window) {
  SDL_SysWMinfo info;
  std::memset(&info, 0, sizeof info);
  SDL_VERSION(&info.version);
  if (!sdl.SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return std::nullopt;
  const Functions* x = LoadFunctions();
  if (x == nullptr) return std::nullopt;
  Display* display = info.info.x11.display;
  return X11Desktop(x, display, info.info.x11.window, ConnectionNumber(display));
}

bool X11Desktop::HasWindowManager() const {
  Display* display = static_cast<Display*>(display_);
  const auto check = CardinalProperty(*x_, display, x_->RootWindowOf(display),
                                      "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  return check && !check->empty() && (*check)[0] != 0;
}

std::optional<FrameExtents> X11Desktop::RequestFrameExtents(int timeout_ms) const {
  Display* display = static_cast<Display*>(display_);
  XEvent request;
  std::memset(&request, 0, sizeof request);
  request.xclient.type = ClientMessage;
  request.xclient.window = window_;
  request.xclient.message_type = x_->InternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
  request.xclient.format = 32;
  x_->SendEvent(display, x_->RootWindowOf(display), False,
                SubstructureRedirectMask | SubstructureNotifyMask, &request);
  x_->Sync(display, False);
  return FrameExtentsOf(timeout_ms);
}

std::optional<FrameExtents> X11Desktop::FrameExtentsOf(int timeout_ms) const {
  Display* display = static_cast<Display*>(display_);
  // The manager answers by setting a property on the window; look for it without taking any
  // event from SDL's queue.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    const auto extents = CardinalProperty(*x_, display, window_, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (extents && extents->size() == 4)
      return FrameExtents{static_cast<int>((*extents)[0]), static_cast<int>((*extents)[1]),
                          static_cast<int>((*extents)[2]), static_cast<int>((*extents)[3])};
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void X11Desktop::MoveResize(int x, int y, int width, int height) const {
  Display* display = static_cast<Display*>(display_);
  x_->MoveResizeWindow(display, window_, x, y, static_cast<unsigned>(width),
                       static_cast<unsigned>(height));
  x_->Flush(display);
}

void X11Desktop::SetLegacyName(const char* name) const {
  Display* display = static_cast<Display*>(display_);
  x_->ChangeProperty(display, window_, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                     reinterpret_cast<const unsigned char*>(name),
                     static_cast<int>(std::strlen(name)));
}

}  // namespace conic
