// `conic figure`: the curve or surface of an equation as an SVG, PNG or PDF picture, or a
// surface as an OBJ mesh.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "figure/figure.h"
#include "lang/lang.h"
#include "platform/native/svg_render.h"

namespace conic {

// What the command line asks for. Parsing never touches the OS.
struct FigureRequest {
  std::optional<std::string> output;  // -o FILE; none: standard output
  FigureFormat format = FigureFormat::kSvg;
  int width = 800;
  int height = 600;
  lang::Language language;         // of the words in the picture: --lang, else the default
  std::vector<std::string> input;  // the equation: six numbers or its text, as words
  figure::Labels labels = figure::Labels::kFull;  // --labels
  std::optional<double> min_font;                 // --min-font: no text smaller, in pixels
  bool help = false;
};

// The request of the command line. A bad option throws a UsageError (figure.cli.*).
FigureRequest ParseFigureArguments(const CommandLine& line);

// The SVG of the request's equation: its words, or the one equation of the file that a single
// word names when it is no equation itself. Throws Failure(kFigureBadEquation) for input that is no
// equation of second order, with the same message as conic solve (in `messages`), and
// Failure(kReadFailed) for a file that cannot be read.
std::string FigureSvgForInput(const FigureRequest& request, lang::Language messages);

// The OBJ mesh of the request's surface. Throws Failure(kFigureBadEquation) for a curve or for
// input that is no surface's equation.
std::string FigureObjForInput(const FigureRequest& request, lang::Language messages);

// argv[0] is "figure". Returns the exit status; every failure is reported on standard error.
int RunFigureCommand(int argc, char** argv);

}  // namespace conic
