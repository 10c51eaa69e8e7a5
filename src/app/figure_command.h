// `conic figure`: the curve of an equation as an SVG, PNG or PDF picture.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/native/svg_render.h"

namespace conic {

// What the command line asks for. Parsing never touches the OS.
struct FigureRequest {
  std::optional<std::string> output;  // -o FILE; none: standard output
  FigureFormat format = FigureFormat::kSvg;
  int width = 800;
  int height = 600;
  std::string lang = "ru";
  std::vector<std::string> input;  // the equation: six numbers or its text, as words
  bool help = false;
};

// Throws Failure(kUsage, "conic figure: ...") for a bad option. `args` excludes "figure".
FigureRequest ParseFigureArguments(const std::vector<std::string>& args);

// argv[0] is "figure". Returns the exit status; every failure is reported on standard error.
int RunFigureCommand(int argc, char** argv);

}  // namespace conic
