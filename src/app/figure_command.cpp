#include "app/figure_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/driver.h"
#include "app/usage.h"
#include "core/failure.h"
#include "figure/figure.h"
#include "figure3d/figure3d.h"
#include "platform/native/atomic_file.h"
#include "platform/native/input_file.h"
#include "solve/solve_text.h"
#include "surface/equation.h"
#include "surface/solution.h"

namespace conic {
namespace {

[[noreturn]] void Usage(std::string id, std::vector<std::string> args = {}) {
  throw UsageError{std::move(id), std::move(args)};
}

std::optional<FigureFormat> FormatNamed(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (name == "svg") return FigureFormat::kSvg;
  if (name == "png") return FigureFormat::kPng;
  if (name == "pdf") return FigureFormat::kPdf;
  if (name == "obj") return FigureFormat::kObj;
  return std::nullopt;
}

// A whole number from `least` to `most` (at most four digits), written in digits alone.
std::optional<int> ParseWhole(const std::string& text, int least, int most) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  if (v < least || v > most) return std::nullopt;
  return v;
}

std::optional<int> ParseSide(const std::string& text) { return ParseWhole(text, 100, 8000); }

constexpr OptionSpec kOptions[] = {
    {"--output", "-o", "file"},     {"--format", "", "format"}, {"--size", "", "size"},
    {"--labels", "", "labels"},     {"--min-font", "", "pixels"}, {"--lang", "", "language"},
    {"--help", "-h", "", false, false},
};
constexpr CommandSpec kCommand{"figure", kOptions};

// Whether `path` names a terminal (/dev/stdout or /dev/stderr on one, /dev/tty): a PNG or PDF is
// refused there as on standard output. Opening a terminal to ask changes nothing on it.
bool IsTerminal(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISCHR(st.st_mode)) return false;
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const bool terminal = ::isatty(fd) == 1;
  ::close(fd);
  return terminal;
}

}  // namespace

FigureRequest ParseFigureArguments(const CommandLine& line) {
  FigureRequest r;
  std::optional<FigureFormat> format;
  for (const GivenOption& given : line.options()) {
    const std::string& arg = given.written;
    const auto value = [&] { return given.value; };
    if (given.Is("--help")) {
      r.help = true;
    } else if (given.Is("--output")) {
      r.output = value();
      if (r.output->empty()) Usage("figure.cli.missing_value", {arg});
    } else if (given.Is("--format")) {
      const std::string name = value();
      format = FormatNamed(name);
      if (!format) Usage("figure.cli.bad_format", {lang::QuoteInput(name)});
    } else if (given.Is("--size")) {
      const std::string size = value();
      const std::size_t x = size.find_first_of("xX");
      const auto w = ParseSide(size.substr(0, x));
      if (!w) Usage("figure.cli.bad_size", {lang::QuoteInput(size)});
      const auto h = x == std::string::npos ? std::optional<int>(std::max(100, (*w * 3 + 2) / 4))
                                            : ParseSide(size.substr(x + 1));
      if (!h) Usage("figure.cli.bad_size", {lang::QuoteInput(size)});
      r.width = *w;
      r.height = *h;
    } else if (given.Is("--min-font")) {
      const std::string pixels = value();
      const auto font = ParseWhole(pixels, 6, 40);
      if (!font) Usage("figure.cli.bad_min_font", {lang::QuoteInput(pixels)});
      r.min_font = *font;
    } else if (given.Is("--labels")) {
      const std::string name = value();
      static constexpr std::pair<std::string_view, figure::Labels> kLabels[] = {
          {"full", figure::Labels::kFull},
          {"marks", figure::Labels::kMarks},
          {"none", figure::Labels::kNone}};
      const auto* found = std::find_if(std::begin(kLabels), std::end(kLabels),
                                       [&](const auto& entry) { return entry.first == name; });
      if (found == std::end(kLabels)) Usage("figure.cli.bad_labels", {lang::QuoteInput(name)});
      r.labels = found->second;
    } else if (given.Is("--lang")) {
      r.language = LanguageOption(kCommand, value(), ", ");
    }
  }
  if (line.error()) throw *line.error();
  r.input = line.input();
  if (r.help) return r;
  if (format) {
    r.format = *format;
  } else if (r.output) {
    const std::size_t dot = r.output->rfind('.');
    const std::size_t slash = r.output->rfind('/');
    const bool has_extension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const auto by_extension = has_extension ? FormatNamed(r.output->substr(dot + 1)) : std::nullopt;
    if (!by_extension) Usage("figure.cli.no_extension", {lang::QuoteInput(*r.output)});
    r.format = *by_extension;
  }
  if (r.input.empty()) Usage("figure.cli.no_input");
  return r;
}

namespace {

// The one equation's line of the file at `path` and its number; comments and blank lines as in
// conic solve.
std::string EquationLineOfFile(const std::string& path, lang::Language messages,
                               int& line_number) {
  // A line of an equation is short; a longer file is no single equation.
  constexpr std::size_t kMaxBytes = std::size_t{1} << 16;
  const std::string quoted = lang::QuoteInput(path, 200);
  std::string text;
  try {
    text = ReadFileStart(path, kMaxBytes);
  } catch (const FileReadError& e) {
    throw Failure(kReadFailed, lang::Text(messages, "figure.cli.file_failed",
                                          {quoted, SystemErrorReason(messages, e.error())}));
  }
  if (text.size() > kMaxBytes)
    throw Failure(kFigureBadEquation, lang::Text(messages, "figure.cli.file_too_long", {quoted}));
  std::string_view equation;
  int equations = 0, number = 0;
  line_number = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = std::string_view(text).substr(start, end - start);
    start = end + 1;
    ++number;
    line = line.substr(0, line.find('#'));
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    if (++equations == 1) {
      equation = line;
      line_number = number;
    }
  }
  if (equations == 0)
    throw Failure(kFigureBadEquation, lang::Text(messages, "figure.cli.file_empty", {quoted}));
  if (equations > 1) {
    throw Failure(kFigureBadEquation, lang::Text(messages, "figure.cli.file_equations",
                                                 {quoted, std::to_string(equations)}));
  }
  return std::string(equation);
}

[[noreturn]] void BadEquationInFile(const std::string& path, int line_number,
                                    const lang::Message& error, lang::Language messages) {
  throw Failure(kFigureBadEquation,
                lang::Text(messages, "figure.cli.bad_equation_in_file",
                           {lang::QuoteInput(path, 200), std::to_string(line_number),
                            lang::Text(messages, error)}));
}

}  // namespace

namespace {

std::string InputLine(const FigureRequest& request) {
  std::string line;
  for (const std::string& word : request.input) {
    if (!line.empty()) line += ' ';
    line += word;
  }
  return line;
}

// The equation of the request: its words, or the line of the file that a single word names when
// it is no equation itself; `file` is then that file's name and `line_number` the line's.
std::string EquationOfRequest(const FigureRequest& request, lang::Language messages,
                              std::string& file, int& line_number) {
  std::string line = InputLine(request);
  // A file's name may well hold a z ("/tmp/zeta.txt"): it is an equation only if it parses as one.
  const auto is_equation = [](const std::string& text) {
    return surface::IsSurfaceLine(text) ? surface::ParseSurface(text).coefficients.has_value()
                                        : solve::SolveText(text).solved();
  };
  if (request.input.size() == 1 && PathExists(line) && !is_equation(line)) {
    file = line;
    line = EquationLineOfFile(file, messages, line_number);
  }
  return line;
}

// The solution of a surface's line, or a Failure with the message conic solve gives.
surface::Solution SolvedSurface(const std::string& line, const std::string& file, int line_number,
                                lang::Language messages) {
  const surface::ParsedSurface parsed = surface::ParseSurface(line);
  if (!parsed.coefficients) {
    if (!file.empty()) BadEquationInFile(file, line_number, parsed.error, messages);
    throw Failure(kFigureBadEquation, lang::Text(messages, "figure.cli.bad_equation",
                                                 {lang::Text(messages, parsed.error)}));
  }
  return surface::Solve(*parsed.coefficients);
}

}  // namespace

std::string FigureObjForInput(const FigureRequest& request, lang::Language messages) {
  std::string file;
  int line_number = 0;
  const std::string line = EquationOfRequest(request, messages, file, line_number);
  if (!surface::IsSurfaceLine(line))
    throw Failure(kFigureBadEquation, lang::Text(messages, "figure.cli.obj_curve"));
  return figure3d::SurfaceObj(SolvedSurface(line, file, line_number, messages));
}

std::string FigureSvgForInput(const FigureRequest& request, lang::Language messages) {
  std::string file;
  int line_number = 0;
  const std::string line = EquationOfRequest(request, messages, file, line_number);
  if (surface::IsSurfaceLine(line)) {
    return figure3d::RenderSurfaceSvg(SolvedSurface(line, file, line_number, messages),
                                      {request.width, request.height, request.language, line,
                                       request.labels, request.min_font});
  }
  const solve::SolvedText solved = solve::SolveText(line);
  if (!solved.solved() && !file.empty()) BadEquationInFile(file, line_number, solved.error, messages);
  if (!solved.solved()) {
    std::string message =
        lang::Text(messages, "figure.cli.bad_equation", {lang::Text(messages, solved.error)});
    if (request.input.size() == 1 && solved.error.id == "solve.error.not_a_number" &&
        LooksLikeFileName(line))
      message += "\n" + lang::Text(messages, "figure.cli.no_such_file", {lang::QuoteInput(line)});
    throw Failure(kFigureBadEquation, message);
  }
  try {
    // librsvg reads numbers in single precision: it is given the world about the view's centre.
    return figure::RenderFigureSvg(solved.solution,
                                   {request.width, request.height, request.language,
                                    request.format != FigureFormat::kSvg, request.labels, line,
                                    request.min_font});
  } catch (const figure::OutOfRange& e) {
    throw Failure(kFigureOutOfRange, lang::Text(request.language, "figure.cli.bad_equation",
                                                {lang::Text(request.language, e.what())}));
  }
}

int RunFigureCommand(int argc, char** argv) {
  // Messages come in the language asked for, wherever --lang stands, else in the locale's; a bad
  // --lang value is reported in the locale's language.
  const CommandLine line(kCommand, argc, argv);
  const lang::Language language = line.MessageLanguage();
  const std::optional<FigureRequest> parsed = ParseOrRefuse(kCommand, line, ParseFigureArguments);
  if (!parsed) return kUsage;
  const FigureRequest& request = *parsed;
  if (request.help) return WriteHelp(kCommand, language);
  if (request.format != FigureFormat::kSvg && request.format != FigureFormat::kObj &&
      (request.output ? IsTerminal(*request.output) : ::isatty(STDOUT_FILENO) == 1)) {
    WriteInUserCharset(stderr, lang::Text(language, "figure.cli.terminal",
                                          {request.format == FigureFormat::kPng ? "PNG" : "PDF"}) +
                                   "\n");
    return kUsage;
  }
  return RunGuarded(
      [&] {
        std::string bytes;
        try {
          bytes = request.format == FigureFormat::kObj
                      ? FigureObjForInput(request, language)
                      : RenderFigure(FigureSvgForInput(request, language), request.format,
                                     request.width, request.height);
        } catch (const RendererMissingError& e) {
          throw Failure(e.status(),
                        lang::Text(language, "figure.cli.no_renderer", {e.library(), e.package()}));
        } catch (const FigureRenderError& e) {
          throw Failure(e.status(), lang::Text(language, "figure.cli.render_failed", {e.reason()}));
        }
        if (request.output) {
          try {
            WriteFileAtomically(*request.output, bytes);
          } catch (const FileWriteError& e) {
            throw Failure(e.status(), lang::Text(language, "figure.cli.write_failed",
                                                 {lang::QuoteInput(e.path(), 200),
                                                  SystemErrorReason(language, e.error())}));
          }
        } else if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
                   std::fflush(stdout) != 0) {
          throw Failure(kWriteFailed, lang::Text(language, "figure.cli.stdout_failed"));
        }
      },
      [](const std::string& line) { WriteInUserCharset(stderr, line + "\n"); });
}

}  // namespace conic
