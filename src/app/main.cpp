// conic: reduces a second-order curve to canonical form and shows it.
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "app/driver.h"
#include "platform/native/graphics_backends.h"
#include "platform/native/terminal_console.h"
#include "core/failure.h"

namespace {

constexpr const char* kUsage =
    "Usage: conic [--png FILE]\n"
    "Reduces Ax^2 + 2Bxy + Cy^2 + 2Dx + 2Ey + F = 0 to canonical form and plots the curve.\n"
    "\n"
    "  --png FILE  write the graph to FILE as a 640x480 PNG instead of opening a window\n"
    "  --help      show this text\n"
    "  --version   show the version\n";

}  // namespace

int main(int argc, char** argv) {
  std::string png_path;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return std::fflush(stdout) == 0 ? 0 : 101;
    }
    if (arg == "--version") {
      std::printf("conic %s\n", CONIC_VERSION);
      return std::fflush(stdout) == 0 ? 0 : 101;
    }
    if (arg == "--png" && i + 1 < argc && png_path.empty()) {
      png_path = argv[++i];
      continue;
    }
    std::fprintf(stderr, "conic: unknown or incomplete option '%s'\n%s", arg.c_str(), kUsage);
    return 2;
  }

  try {
    std::unique_ptr<conic::Console> console = conic::MakeTerminalConsole();
    std::unique_ptr<conic::Graphics> graphics = png_path.empty()
                                                    ? conic::MakeWindowGraphics(*console)
                                                    : conic::MakePngGraphics(png_path);
    conic::RunProgram(*console, *graphics);
  } catch (const conic::Failure& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return failure.status();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "conic: %s\n", e.what());
    return 70;
  }
  return 0;
}
