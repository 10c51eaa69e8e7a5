// `conic figure`: the curve of an equation as an SVG, PNG or PDF picture.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lang/lang.h"
#include "platform/native/svg_render.h"

namespace conic {

// What the command line asks for. Parsing never touches the OS.
struct FigureRequest {
  std::optional<std::string> output;  // -o FILE; none: standard output
  FigureFormat format = FigureFormat::kSvg;
  int width = 800;
  int height = 600;
  lang::Language language;
  std::vector<std::string> input;  // the equation: six numbers or its text, as words
  bool help = false;
};

// A bad command line: the message (figure.cli.*), shown in the language the caller picks.
struct FigureUsageError {
  lang::Message message;
};

// The request of the command line `args` (the words after "figure"). A bad option throws a
// FigureUsageError.
FigureRequest ParseFigureArguments(const std::vector<std::string>& args);

// The SVG of the request's equation. Throws Failure(kBadEquation) for input that is no equation
// of second order, with the same message as conic solve.
std::string FigureSvgForInput(const FigureRequest& request);

// argv[0] is "figure". Returns the exit status; every failure is reported on standard error.
int RunFigureCommand(int argc, char** argv);

}  // namespace conic
