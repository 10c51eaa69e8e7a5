// The native displays: the desktop window and the off-screen PNG file.
#pragma once

#include <memory>
#include <string>

#include "platform/native/terminal_console.h"
#include "seams/display.h"

namespace conic {

// A 640x480 SDL window. The graph's key wait also accepts a key typed on the terminal (when
// standard input is one) and the window being closed. When no window can be opened, Open returns
// false: the graph reports nothing and its first drawing operation throws GraphicsError.
std::unique_ptr<Display> MakeWindowDisplay(TerminalConsole& terminal);

// An off-screen display whose last shown screen is written to `path` as a PNG when it closes; its
// key wait returns at once. An unwritable path throws a Failure from Close.
std::unique_ptr<Display> MakePngDisplay(std::string path);

}  // namespace conic
