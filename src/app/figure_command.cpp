#include "app/figure_command.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "core/failure.h"

namespace conic {
namespace {

constexpr const char* kFigureUsage =
    "Usage: conic figure [-o FILE] [--format svg|png|pdf] [--size W[xH]] [--lang ru|en] [--] "
    "INPUT\n"
    "Draws the curve Ax^2 + 2Bxy + Cy^2 + 2Dx + 2Ey + F = 0 in the entered coordinates with its\n"
    "canonical frame, foci, vertices, directrices and asymptotes.\n"
    "\n"
    "  INPUT            the six numbers A B C D E F, or the equation as text, as for conic solve\n"
    "  -o, --output FILE  write to FILE (the format follows its extension); default: standard\n"
    "                   output, SVG only unless --format is given and the output is no terminal\n"
    "  --format FORMAT  svg, png or pdf\n"
    "  --size W[xH]     the picture in pixels (PDF: at 96 per inch), 100 to 8000; default "
    "800x600,\n"
    "                   W alone gives a 4:3 picture\n"
    "  --lang LANG      ru (default) or en for the labels and notes\n"
    "  -h, --help       show this text\n";

[[noreturn]] void Usage(const std::string& why) {
  throw Failure(kUsage, "conic figure: " + why + "\n" + kFigureUsage);
}

std::optional<FigureFormat> FormatNamed(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (name == "svg") return FigureFormat::kSvg;
  if (name == "png") return FigureFormat::kPng;
  if (name == "pdf") return FigureFormat::kPdf;
  return std::nullopt;
}

int ParseSide(const std::string& text, const std::string& whole) {
  if (text.empty() || text.size() > 5) Usage("bad --size '" + whole + "'");
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') Usage("bad --size '" + whole + "'");
    v = v * 10 + (c - '0');
  }
  if (v < 100 || v > 8000) Usage("--size '" + whole + "': each side from 100 to 8000 pixels");
  return v;
}

// A word that starts with '-' but is a number of the equation (-3, -.5), not an option.
bool IsNegativeNumber(const std::string& arg) {
  return arg.size() > 1 && arg[0] == '-' &&
         (std::isdigit(static_cast<unsigned char>(arg[1])) || arg[1] == '.');
}

}  // namespace

FigureRequest ParseFigureArguments(const std::vector<std::string>& args) {
  FigureRequest r;
  std::optional<FigureFormat> format;
  bool lang_given = false, size_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](const char* option) -> std::string {
      if (i + 1 >= args.size()) Usage(std::string(option) + " needs a value");
      return args[++i];
    };
    if (arg == "--") {
      r.input.insert(r.input.end(), args.begin() + static_cast<long>(i) + 1, args.end());
      break;
    }
    if (arg == "-h" || arg == "--help") {
      r.help = true;
    } else if (arg == "-o" || arg == "--output") {
      if (r.output) Usage("-o given twice");
      r.output = value("-o");
      if (r.output->empty()) Usage("-o needs a file name");
    } else if (arg == "--format") {
      if (format) Usage("--format given twice");
      const std::string name = value("--format");
      format = FormatNamed(name);
      if (!format) Usage("unknown format '" + name + "' (svg, png or pdf)");
    } else if (arg == "--size") {
      if (size_given) Usage("--size given twice");
      size_given = true;
      const std::string size = value("--size");
      const std::size_t x = size.find_first_of("xX");
      r.width = ParseSide(size.substr(0, x), size);
      r.height = x == std::string::npos ? std::max(100, (r.width * 3 + 2) / 4)
                                        : ParseSide(size.substr(x + 1), size);
    } else if (arg == "--lang") {
      if (lang_given) Usage("--lang given twice");
      lang_given = true;
      r.lang = value("--lang");
      if (r.lang != "ru" && r.lang != "en") Usage("unknown language '" + r.lang + "' (ru or en)");
    } else if (arg.size() > 1 && arg[0] == '-' && !IsNegativeNumber(arg)) {
      Usage("unknown option '" + arg + "'");
    } else {
      r.input.push_back(arg);
    }
  }
  if (r.help) return r;
  if (format) {
    r.format = *format;
  } else if (r.output) {
    const std::size_t dot = r.output->rfind('.');
    const std::size_t slash = r.output->rfind('/');
    const bool has_extension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const auto by_extension = has_extension ? FormatNamed(r.output->substr(dot + 1)) : std::nullopt;
    if (!by_extension) {
      Usage("cannot tell the format of '" + *r.output +
            "': name it .svg, .png or .pdf, or give --format");
    }
    r.format = *by_extension;
  }
  if (r.input.empty()) Usage("no equation given");
  return r;
}

int RunFigureCommand(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  auto report = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
  FigureRequest request;
  try {
    request = ParseFigureArguments(args);
  } catch (const Failure& failure) {
    std::fputs(failure.what(), stderr);
    return failure.status();
  }
  if (request.help) {
    std::fputs(kFigureUsage, stdout);
    return std::fflush(stdout) == 0 ? kSuccess : kWriteFailed;
  }
  if (!request.output && request.format != FigureFormat::kSvg && ::isatty(STDOUT_FILENO)) {
    report(
        "conic figure: a PNG or PDF is not written to a terminal: give -o FILE or redirect the "
        "output");
    return kUsage;
  }
  return RunGuarded(
      [&] {
        const std::string svg = FigureSvgForInput(request);
        const std::string bytes = RenderFigure(svg, request.format, request.width, request.height);
        if (request.output) {
          WriteFileAtomically(*request.output, bytes);
        } else if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
                   std::fflush(stdout) != 0) {
          throw Failure(kWriteFailed, "conic figure: cannot write to standard output");
        }
      },
      report);
}

}  // namespace conic
