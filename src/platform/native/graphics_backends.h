// The native graphics screens: the desktop window and the off-screen PNG file.
#pragma once

#include <memory>
#include <string>

#include "platform/console.h"
#include "platform/graphics.h"

namespace conic {

// A 640x480 SDL window. The graph's key wait also accepts a key typed on the console's terminal
// and the window being closed. When no window can be opened, InitGraph reports nothing and the
// first drawing operation throws GraphicsError.
std::unique_ptr<Graphics> MakeWindowGraphics(Console& console);

// An off-screen screen written to `path` as a PNG when it is closed; its key wait returns at
// once. An unwritable path throws a Failure from CloseGraph.
std::unique_ptr<Graphics> MakePngGraphics(std::string path);

}  // namespace conic
