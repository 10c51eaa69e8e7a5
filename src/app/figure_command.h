// `conic figure`: the curve of an equation as an SVG, PNG or PDF picture.
#pragma once

#include <optional>
#include <string>
#include <vector>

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
  bool help = false;
};

// A bad command line: the message (figure.cli.*), shown in the language the caller picks.
struct FigureUsageError {
  lang::Message message;
};

// The request of the command line `args` (the words after "figure"). A bad option throws a
// FigureUsageError.
FigureRequest ParseFigureArguments(const std::vector<std::string>& args);

// The SVG of the request's equation: its words, or the one equation of the file that a single
// word names when it is no equation itself. Throws Failure(kBadEquation) for input that is no
// equation of second order, with the same message as conic solve (in `messages`), and
// Failure(kReadFailed) for a file that cannot be read.
std::string FigureSvgForInput(const FigureRequest& request, lang::Language messages);

// argv[0] is "figure". Returns the exit status; every failure is reported on standard error.
int RunFigureCommand(int argc, char** argv);

}  // namespace conic
