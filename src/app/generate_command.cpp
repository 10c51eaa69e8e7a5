#include "app/generate_command.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/usage.h"
#include "core/failure.h"
#include "generate/generator.h"
#include "generate/moodle.h"
#include "generate/sheet.h"
#include "generate/surface_set.h"
#include "generate/surface_sheet.h"
#include "lang/lang.h"
#include "lang/nearest_word.h"

namespace conic {
namespace {

constexpr int kMaxCount = 1000;
constexpr int kMaxVariants = 1000;
// A set beyond this would take minutes and many megabytes, and no class needs it.
constexpr long kMaxTasks = 10000;

struct Options {
  generate::Request request;
  // A set of surfaces (--surfaces, or surface kinds in --kind) takes the request's count,
  // variants, level and seed, and its own kinds.
  bool surfaces = false;
  bool curve_kinds_given = false;
  std::vector<std::optional<generate::SurfaceKind>> surface_kinds = {std::nullopt};
  bool seed_given = false;
  generate::SheetOptions sheet;  // its language: --lang, else the default
  bool moodle = false;           // --format moodle: a quiz rather than a sheet
  lang::Language messages;       // of the help and the messages: --lang, else the locale's
  bool help = false;
};

// A whole number of decimal digits no larger than `max`, or nothing.
std::optional<std::uint64_t> ParseWhole(const std::string& text, std::uint64_t max) {
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    if (value > (max - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::string KindNames() {
  std::string names;
  for (generate::Kind kind : generate::kAllKinds)
    names += std::string(generate::KindName(kind)) + "|";
  return names + "any";
}

std::string SurfaceKindNames() {
  std::string names;
  for (generate::SurfaceKind kind : generate::AllSurfaceKinds())
    names += std::string(names.empty() ? "" : "|") + surface::JsonName(kind);
  return names;
}

// An unknown kind: the nearest name of a curve or a surface when one is near, else both lists.
UsageError BadKind(const std::string& name) {
  std::vector<std::string_view> known;
  for (generate::Kind kind : generate::kAllKinds) known.push_back(generate::KindName(kind));
  for (generate::SurfaceKind kind : generate::AllSurfaceKinds())
    known.push_back(surface::JsonName(kind));
  known.push_back("any");
  if (const std::optional<std::string_view> meant = lang::NearestWord(name, known))
    return UsageError{"generate.cli.bad_kind_did_you_mean",
                      {lang::QuoteInput(name), std::string(*meant)}};
  return UsageError{"generate.cli.bad_kind",
                    {lang::QuoteInput(name), KindNames(), SurfaceKindNames()}};
}

struct Kinds {
  std::vector<std::optional<generate::Kind>> curves;
  std::vector<std::optional<generate::SurfaceKind>> surfaces;
};

Kinds ParseKinds(const std::string& value) {
  Kinds given;
  std::vector<std::optional<generate::Kind>>& kinds = given.curves;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = value.find(',', start);
    const std::string name =
        value.substr(start, comma == std::string::npos ? comma : comma - start);
    if (name == "any") {
      kinds.push_back(std::nullopt);
    } else if (std::optional<generate::Kind> kind = generate::KindFromName(name)) {
      kinds.push_back(*kind);
    } else if (std::optional<generate::SurfaceKind> surface = generate::SurfaceKindFromName(name)) {
      given.surfaces.push_back(*surface);
    } else {
      throw BadKind(name);
    }
    if (comma == std::string::npos) {
      if (!given.curves.empty() && !given.surfaces.empty())
        throw UsageError{"generate.cli.mixed_kinds", {lang::QuoteInput(value)}};
      return given;
    }
    start = comma + 1;
  }
}

constexpr OptionSpec kOptions[] = {
    {"--kind", "", "kind"},         {"--count", "", "count"},
    {"--variants", "", "variants"}, {"--seed", "", "seed"},
    {"--level", "", "level"},       {"--format", "", "format"},
    {"--lang", "", "language"},     {"--answers", "", "answers"},
    {"--surfaces", "", ""},         {"--help", "-h", "", false, false},
};
// Every word is an option: a set is made from its options alone.
constexpr CommandSpec kCommand{"generate", kOptions, false};

Options ParseOptions(const CommandLine& line) {
  Options options;
  options.messages = UserLanguage();
  for (const GivenOption& given : line.options()) {
    const std::string& value = given.value;
    if (given.Is("--help")) {
      options.help = true;
    } else if (given.Is("--kind")) {
      Kinds kinds = ParseKinds(value);
      if (kinds.surfaces.empty()) {
        options.request.kinds = std::move(kinds.curves);
        options.curve_kinds_given = true;
      } else {
        options.surface_kinds = std::move(kinds.surfaces);
        options.surfaces = true;
      }
    } else if (given.Is("--surfaces")) {
      options.surfaces = true;
    } else if (given.Is("--count")) {
      const std::optional<std::uint64_t> n = ParseWhole(value, kMaxCount);
      if (!n || *n == 0)
        throw UsageError{"generate.cli.bad_count",
                         {lang::QuoteInput(value), std::to_string(kMaxCount)}};
      options.request.count = static_cast<int>(*n);
    } else if (given.Is("--variants")) {
      const std::optional<std::uint64_t> n = ParseWhole(value, kMaxVariants);
      if (!n || *n == 0)
        throw UsageError{"generate.cli.bad_variants",
                         {lang::QuoteInput(value), std::to_string(kMaxVariants)}};
      options.request.variants = static_cast<int>(*n);
    } else if (given.Is("--seed")) {
      const std::optional<std::uint64_t> n = ParseWhole(value, UINT64_MAX);
      if (!n) throw UsageError{"generate.cli.bad_seed", {lang::QuoteInput(value)}};
      options.request.seed = *n;
      options.seed_given = true;
    } else if (given.Is("--level")) {
      const std::optional<generate::Level> level = generate::LevelFromName(value);
      if (!level)
        throw UsageError{"generate.cli.bad_level", {lang::QuoteInput(value), "easy|medium|hard"}};
      options.request.level = *level;
    } else if (given.Is("--format")) {
      const std::optional<solve::Format> format = solve::FormatFromName(value);
      options.moodle = value == "moodle";
      if (!format && !options.moodle)
        throw UsageError{"generate.cli.bad_format",
                         {lang::QuoteInput(value), std::string(solve::kFormatNames) + "|moodle"}};
      if (format) options.sheet.format = *format;
    } else if (given.Is("--lang")) {
      options.sheet.language = LanguageOption(kCommand, value);
      options.messages = options.sheet.language;
    } else if (given.Is("--answers")) {
      if (value == "only")
        options.sheet.answers = generate::Answers::kOnly;
      else if (value == "separate")
        options.sheet.answers = generate::Answers::kSeparate;
      else if (value == "inline")
        options.sheet.answers = generate::Answers::kInline;
      else
        throw UsageError{"generate.cli.bad_answers",
                         {lang::QuoteInput(value), "only|separate|inline"}};
    }
  }
  if (line.error()) throw *line.error();
  if (options.surfaces && options.curve_kinds_given)
    throw UsageError{"generate.cli.mixed_kinds", {"--surfaces"}};
  if (options.surfaces && options.moodle) throw UsageError{"generate.cli.surface_moodle", {}};
  if (static_cast<long>(options.request.count) * options.request.variants > kMaxTasks)
    throw UsageError{"generate.cli.too_many", {std::to_string(kMaxTasks)}};
  return options;
}

}  // namespace

int RunGenerateCommand(int argc, char** argv) {
  const CommandLine line(kCommand, argc, argv);
  std::optional<Options> parsed = ParseOrRefuse(kCommand, line, ParseOptions);
  if (!parsed) return kUsage;
  Options& options = *parsed;
  const lang::Language language = options.messages;
  if (options.help) return WriteHelp(kCommand, language);
  // The only nondeterminism of the command: a fresh seed, printed with the set. 32 bits keep
  // it short to copy and exact in every JSON reader.
  if (!options.seed_given) options.request.seed = std::random_device()();

  std::string text;
  try {
    if (options.surfaces) {
      const generate::SurfaceRequest request{options.surface_kinds, options.request.count,
                                             options.request.variants, options.request.level,
                                             options.request.seed};
      text = generate::RenderSurfaceSheet(generate::GenerateSurfaces(request), options.sheet);
    } else {
      const generate::ProblemSet set = generate::Generate(options.request);
      text = options.moodle ? generate::RenderMoodle(set, options.sheet.language)
                            : generate::RenderSheet(set, options.sheet);
    }
  } catch (const generate::TooFewSurfaces& e) {
    return RefuseCommandLine(
        kCommand, language,
        lang::Text(language, "generate.cli.too_few",
                   {surface::JsonName(e.kind()), generate::LevelName(e.level())}),
        kTooFewTasks);
  } catch (const generate::TooFewTasks& e) {
    return RefuseCommandLine(
        kCommand, language,
        lang::Text(language, "generate.cli.too_few",
                   {generate::KindName(e.kind()), generate::LevelName(e.level())}),
        kTooFewTasks);
  }
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "%s\n", lang::Text(language, "generate.cli.write_failed").c_str());
    return kWriteFailed;
  }
  return kSuccess;
}

}  // namespace conic
