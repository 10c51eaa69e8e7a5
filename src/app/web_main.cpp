// The web page's program: one run of conic over the page's terminal and canvas. The page calls
// conic_run once per equation; it returns the exit status the native program would give.
#include <emscripten/emscripten.h>

#include <string>

#include "app/driver.h"
#include "core/failure.h"
#include "platform/web/canvas_graphics.h"
#include "platform/web/web_console.h"

namespace {

// Where the native program writes its failure line on standard error, the page has only its
// terminal, so the line goes there.
void ShowFailureLine(conic::WebConsole& console, const std::string& line) {
  console.Write(line);
  console.WriteLine();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int conic_run() {
  conic::WebConsole console;
  conic::CanvasGraphics graphics;
  return conic::RunGuarded([&] { conic::RunProgram(console, graphics); },
                           [&](const std::string& line) {
                             // The page shows the terminal again before the line.
                             if (graphics.opened()) graphics.CloseGraph();
                             ShowFailureLine(console, line);
                           });
}
