// conic: reduces a second-order curve to canonical form and shows it.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "app/driver.h"
#include "app/figure_command.h"
#include "app/solve_command.h"
#include "core/failure.h"
#include "platform/native/displays.h"
#include "platform/native/terminal_console.h"
#include "plot/screen_graphics.h"

namespace {

constexpr const char* kUsageText =
    "Usage: conic [--png FILE]\n"
    "       conic COMMAND [OPTIONS] (see conic COMMAND --help)\n"
    "Reduces Ax^2 + 2Bxy + Cy^2 + 2Dx + 2Ey + F = 0 to canonical form and plots the curve.\n"
    "\n"
    "  --png FILE  write the graph to FILE as a 640x480 PNG instead of opening a window\n"
    "  --help      show this text\n"
    "  --version   show the version\n"
    "\n"
    "Commands:\n"
    "  solve       the exact textbook solution of equations, as text, Markdown, LaTeX or JSON\n"
    "  figure      the curve in the entered coordinates with its foci and lines, as SVG, PNG "
    "or PDF\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "solve") == 0)
    return conic::RunSolveCommand(argc - 1, argv + 1);
  if (argc > 1 && std::strcmp(argv[1], "figure") == 0)
    return conic::RunFigureCommand(argc - 1, argv + 1);
  std::string png_path;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsageText, stdout);
      return std::fflush(stdout) == 0 ? conic::kSuccess : conic::kWriteFailed;
    }
    if (arg == "--version") {
      std::printf("conic %s\n", CONIC_VERSION);
      return std::fflush(stdout) == 0 ? conic::kSuccess : conic::kWriteFailed;
    }
    if (arg == "--png" && i + 1 < argc && png_path.empty()) {
      png_path = argv[++i];
      continue;
    }
    std::fprintf(stderr, "conic: unknown or incomplete option '%s'\n%s", arg.c_str(), kUsageText);
    return conic::kUsage;
  }

  return conic::RunGuarded(
      [&] {
        const std::unique_ptr<conic::TerminalConsole> console = conic::MakeTerminalConsole();
        const std::unique_ptr<conic::Display> display =
            png_path.empty() ? conic::MakeWindowDisplay(*console) : conic::MakePngDisplay(png_path);
        conic::ScreenGraphics graphics(*display);
        conic::RunProgram(*console, graphics);
      },
      [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
}
