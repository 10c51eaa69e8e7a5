// The web page's solver: `conic solve`, `conic figure`, `conic generate` and `conic check` as
// functions of a WebAssembly module that the page calls with the input and options and that
// return the text the commands write. A module of its own, without the classic program's
// Asyncify: the page calls it while the classic run waits, suspended, for a key.
//
// Each function returns the text and sets the status that conic_status() reports: 0 when the
// text is the command's output, 1 when it is the message of a bad input (as the command prints
// it after its name). The text lives until the next call.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/answer_text.h"
#include "check/print_report.h"
#include "check/report.h"
#include "figure/figure.h"
#include "figure3d/figure3d.h"
#include "generate/generator.h"
#include "generate/kind.h"
#include "generate/sheet.h"
#include "lang/lang.h"
#include "solve/print.h"
#include "solve/solve_text.h"
#include "surface/equation.h"
#include "surface/print.h"
#include "surface/solution.h"

namespace {

std::string result;
int status = 0;

const char* Answer(std::string text, int new_status) {
  result = std::move(text);
  status = new_status;
  return result.c_str();
}

conic::lang::Language LanguageOf(const char* code) {
  return conic::lang::Language::FromCode(code).value_or(conic::lang::Language());
}

// The page's least font size of a figure as `--min-font` takes it: 0 for none.
std::optional<double> FloorOf(int min_font) {
  if (min_font <= 0) return std::nullopt;
  return static_cast<double>(min_font);
}

// As `conic solve` reads its INPUT: the text before '#', nothing when that is blank.
std::string_view Uncommented(std::string_view line) {
  line = line.substr(0, line.find('#'));
  if (line.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
  return line;
}

// A line that names z (or is ten numbers) is a surface, as conic solve and conic figure take it:
// its solution, or the parser's message.
struct SolvedSurface {
  std::optional<conic::surface::Solution> solution;
  conic::lang::Message error;
};
SolvedSurface SolveSurface(std::string_view text) {
  const conic::surface::ParsedSurface parsed = conic::surface::ParseSurface(text);
  if (!parsed.coefficients) return {std::nullopt, parsed.error};
  return {conic::surface::Solve(*parsed.coefficients), {}};
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int conic_status() { return status; }

// conic solve --format FORMAT --lang LANGUAGE -- INPUT. The input comes with its length, so that
// a NUL in it reaches the parser (and its message) as any other character does.
EMSCRIPTEN_KEEPALIVE const char* conic_solve(const char* input, int input_length,
                                             const char* format_name, const char* language_code) {
  namespace solve = conic::solve;
  const conic::lang::Language language = LanguageOf(language_code);
  const solve::Format format = solve::FormatFromName(format_name).value_or(solve::Format::kText);
  const std::string_view text =
      Uncommented(std::string_view(input, static_cast<std::size_t>(input_length)));
  if (conic::surface::IsSurfaceLine(text)) {
    const SolvedSurface surface = SolveSurface(text);
    if (!surface.solution) return Answer(conic::lang::Text(language, surface.error), 1);
    std::string out = solve::DocumentBegin(format, language, solve::Subject::kSurfaces);
    conic::surface::AppendSolution(out, *surface.solution, format, language, {1, text});
    return Answer(out + solve::DocumentEnd(format, language), 0);
  }
  const solve::SolvedText solved = solve::SolveText(text);
  if (!solved.solved()) return Answer(conic::lang::Text(language, solved.error), 1);
  return Answer(solve::DocumentBegin(format, language) +
                    solve::PrintSolution(solved.solution, format, language, {1, text}) +
                    solve::DocumentEnd(format, language),
                0);
}

// conic figure --lang LANGUAGE --size WIDTHxHEIGHT [--min-font MIN_FONT] -o FILE.svg -- INPUT, of
// the INPUT before '#'; a `min_font` of 0 sets no floor, as the command without --min-font.
EMSCRIPTEN_KEEPALIVE const char* conic_figure(const char* input, int input_length,
                                              const char* language_code, int width, int height,
                                              int min_font) {
  const conic::lang::Language language = LanguageOf(language_code);
  // The page takes its input as conic solve does, comment and all.
  const std::string_view text =
      Uncommented(std::string_view(input, static_cast<std::size_t>(input_length)));
  if (conic::surface::IsSurfaceLine(text)) {
    const SolvedSurface surface = SolveSurface(text);
    if (!surface.solution) return Answer(conic::lang::Text(language, surface.error), 1);
    return Answer(conic::figure3d::RenderSurfaceSvg(
                      *surface.solution, {width, height, language, text, conic::figure::Labels::kFull,
                                          FloorOf(min_font)}),
                  0);
  }
  const conic::solve::SolvedText solved = conic::solve::SolveText(text);
  if (!solved.solved()) return Answer(conic::lang::Text(language, solved.error), 1);
  try {
    // The command's default labels, so that the page shows the command's picture byte for byte.
    const conic::figure::FigureOptions options{width, height, language, false,
                                               conic::figure::Labels::kFull, text,
                                               FloorOf(min_font)};
    return Answer(conic::figure::RenderFigureSvg(solved.solution, options), 0);
  } catch (const conic::figure::OutOfRange& e) {
    return Answer(conic::lang::Text(language, e.what()), 1);
  }
}

// The 3D data of the surface figure that conic_figure draws for the same input and size
// (figure3d::SurfaceViewJson), for the page to turn it; a curve is status 1 with no text.
EMSCRIPTEN_KEEPALIVE const char* conic_figure3d_view(const char* input, int input_length,
                                                     const char* language_code, int width,
                                                     int height, int min_font) {
  const conic::lang::Language language = LanguageOf(language_code);
  const std::string_view text =
      Uncommented(std::string_view(input, static_cast<std::size_t>(input_length)));
  if (!conic::surface::IsSurfaceLine(text)) return Answer("", 1);
  const SolvedSurface surface = SolveSurface(text);
  if (!surface.solution) return Answer(conic::lang::Text(language, surface.error), 1);
  return Answer(
      conic::figure3d::SurfaceViewJson(*surface.solution,
                                       {width, height, language, text,
                                        conic::figure::Labels::kFull, FloorOf(min_font)}),
      0);
}

// A message of conic generate in the page's language, without the command's name in front (the
// page shows it under its form).
const char* GenerateMessage(conic::lang::Language language, std::string_view id,
                            const std::vector<std::string>& args) {
  std::string text = conic::lang::Text(language, id, args);
  constexpr std::string_view kName = "conic generate: ";
  if (std::string_view(text).substr(0, kName.size()) == kName) text.erase(0, kName.size());
  return Answer(std::move(text), 1);
}

// conic generate --kind KINDS --count N --variants V --level LEVEL --seed SEED --format FORMAT
//                --answers ANSWERS --lang LANGUAGE
// The page's form offers only values the command accepts; a wrong one here is the command's
// message for it.
EMSCRIPTEN_KEEPALIVE const char* conic_generate(const char* kinds, int count, int variants,
                                                const char* level, const char* seed,
                                                const char* format_name, const char* answers,
                                                const char* language_code) {
  namespace generate = conic::generate;
  const conic::lang::Language language = LanguageOf(language_code);
  generate::Request request;
  request.kinds.clear();
  std::string_view names = kinds;
  for (;;) {
    const std::size_t comma = names.find(',');
    const std::string_view name = names.substr(0, comma);
    if (name == "any") {
      request.kinds.push_back(std::nullopt);
    } else if (const std::optional<generate::Kind> kind = generate::KindFromName(name)) {
      request.kinds.push_back(*kind);
    } else {
      return GenerateMessage(language, "generate.cli.bad_kind",
                             {conic::lang::QuoteInput(name), "ellipse|hyperbola|parabola|...",
                              "ellipsoid|cone|elliptic_paraboloid|..."});
    }
    if (comma == std::string_view::npos) break;
    names.remove_prefix(comma + 1);
  }
  const std::optional<generate::Level> parsed_level = generate::LevelFromName(level);
  const std::optional<conic::solve::Format> format = conic::solve::FormatFromName(format_name);
  std::uint64_t seed_value = 0;
  for (const char* c = seed; *c; ++c) {
    if (*c < '0' || *c > '9' || seed_value > (UINT64_MAX - (*c - '0')) / 10) {
      return GenerateMessage(language, "generate.cli.bad_seed", {conic::lang::QuoteInput(seed)});
    }
    seed_value = seed_value * 10 + static_cast<std::uint64_t>(*c - '0');
  }
  if (!*seed) return GenerateMessage(language, "generate.cli.bad_seed", {conic::lang::QuoteInput(seed)});
  constexpr int kMaxCount = 1000;
  constexpr int kMaxVariants = 1000;
  constexpr long kMaxTasks = 10000;
  if (count < 1 || count > kMaxCount) {
    return GenerateMessage(language, "generate.cli.bad_count",
                           {conic::lang::QuoteInput(std::to_string(count)), std::to_string(kMaxCount)});
  }
  if (variants < 1 || variants > kMaxVariants) {
    return GenerateMessage(language, "generate.cli.bad_variants",
                           {conic::lang::QuoteInput(std::to_string(variants)),
                            std::to_string(kMaxVariants)});
  }
  if (static_cast<long>(count) * variants > kMaxTasks) {
    return GenerateMessage(language, "generate.cli.too_many", {std::to_string(kMaxTasks)});
  }
  if (!parsed_level) {
    return GenerateMessage(language, "generate.cli.bad_level",
                           {conic::lang::QuoteInput(level), "easy|medium|hard"});
  }
  if (!format) {
    return GenerateMessage(language, "generate.cli.bad_format",
                           {conic::lang::QuoteInput(format_name), "text|markdown|latex|json"});
  }
  request.count = count;
  request.variants = variants;
  request.level = *parsed_level;
  request.seed = seed_value;
  generate::SheetOptions sheet;
  sheet.format = *format;
  sheet.language = language;
  const std::string_view answer_mode = answers;
  sheet.answers = answer_mode == "only"     ? generate::Answers::kOnly
                  : answer_mode == "inline" ? generate::Answers::kInline
                                            : generate::Answers::kSeparate;
  try {
    return Answer(generate::RenderSheet(generate::Generate(request), sheet), 0);
  } catch (const generate::TooFewTasks& e) {
    return Answer(conic::lang::Text(language, "generate.cli.too_few",
                                    {std::string(generate::KindName(e.kind())),
                                     std::string(generate::LevelName(e.level()))}),
                  1);
  }
}

// conic check --format json -- TASK and conic check --lang LANGUAGE -- TASK at once, the answer
// lines as the command reads them on standard input: the JSON line (its newline included) and
// then the text view, so that the page shows the command's verdicts and words. A task the solver
// cannot read, or a line with no field name the checker knows, is status 1 with the messages.
EMSCRIPTEN_KEEPALIVE const char* conic_check(const char* task, int task_length, const char* answer,
                                             int answer_length, const char* language_code) {
  namespace check = conic::check;
  const conic::lang::Language language = LanguageOf(language_code);
  const std::string task_text(task, static_cast<std::size_t>(task_length));
  if (conic::surface::IsSurfaceLine(task_text))
    return Answer(conic::lang::Text(language, "check.cli.surface_task"), 1);
  const conic::solve::SolvedText solved = conic::solve::SolveText(task_text);
  if (!solved.solved()) return Answer(conic::lang::Text(language, solved.error), 1);
  const check::ReadAnswer read =
      check::ReadAnswerLines(std::string_view(answer, static_cast<std::size_t>(answer_length)));
  if (!read.errors.empty()) {
    std::string messages;
    for (const conic::lang::Message& error : read.errors)
      messages += conic::lang::Text(language, error) + "\n";
    return Answer(std::move(messages), 1);
  }
  const check::Report report = check::Check(solved.solution, read.answer);
  check::AnswerSource source;
  source.task = task_text;
  return Answer(check::ReportJson(report, source, false) +
                    check::ReportText(report, source, {language, false, false}),
                0);
}

// The name conic check's text gives a field ("canonical" is "Каноническое уравнение"), for the
// labels of the page's answer form.
EMSCRIPTEN_KEEPALIVE const char* conic_check_label(const char* field, const char* language_code) {
  return Answer(conic::lang::Text(LanguageOf(language_code), "check.field." + std::string(field)), 0);
}

}  // extern "C"
