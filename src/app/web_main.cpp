// The web page's program: one run of conic over the page's terminal and canvas. The page calls
// conic_run once per equation; it returns the exit status the native program would give.
#include <emscripten/emscripten.h>

#include <string>

#include "app/driver.h"
#include "core/failure.h"
#include "platform/web/canvas_display.h"
#include "platform/web/web_console.h"
#include "plot/screen_graphics.h"

namespace {

// Where the native program writes its failure line on standard error, the page has only its
// terminal, so the line goes there.
void ShowFailureLine(conic::WebConsole& console, const std::string& line) {
  console.Write(line);
  console.EndLine();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int conic_run() {
  conic::WebConsole console;
  conic::CanvasDisplay display;
  conic::ScreenGraphics graphics(display);
  return conic::RunGuarded([&] { conic::RunProgram(console, graphics); },
                           [&](const std::string& line) {
                             // The page shows the terminal again before the line.
                             if (graphics.opened()) graphics.CloseGraph();
                             ShowFailureLine(console, line);
                           });
}
