// conic: reduces a second-order curve to canonical form and shows it.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/check_command.h"
#include "app/command_line.h"
#include "app/driver.h"
#include "app/figure_command.h"
#include "app/generate_command.h"
#include "app/solve_command.h"
#include "app/usage.h"
#include "core/failure.h"
#include "lang/lang.h"
#include "lang/nearest_word.h"
#include "platform/native/displays.h"
#include "platform/native/png_file.h"
#include "platform/native/terminal_console.h"
#include "plot/screen_graphics.h"

namespace conic {
namespace {

constexpr std::string_view kCommands[] = {"solve", "figure", "generate", "check"};

// The dialogue takes no words but options: a first word of its own is a command, misspelt. The
// usage follows, as for a bad option: it lists the commands.
int UnknownCommand(const std::string& word) {
  const lang::Language language = UserLanguage();
  const std::string quoted = lang::QuoteInput(word);
  const std::optional<std::string_view> meant = lang::NearestWord(word, kCommands);
  const std::string line =
      meant ? lang::Text(language, "conic.did_you_mean", {quoted, std::string(*meant)})
            : lang::Text(language, "conic.unknown_command", {quoted});
  WriteInUserCharset(stderr, line + "\n" + lang::Text(language, "conic.usage"));
  return kUsage;
}

}  // namespace
}  // namespace conic

int main(int argc, char** argv) {
  // A subcommand into a closed pipe fails its write and ends with 101, as the dialogue does
  // (its console ignores SIGPIPE for itself), instead of being killed by the signal.
  if (argc > 1 && (std::strcmp(argv[1], "solve") == 0 || std::strcmp(argv[1], "figure") == 0 ||
                   std::strcmp(argv[1], "generate") == 0 || std::strcmp(argv[1], "check") == 0))
    std::signal(SIGPIPE, SIG_IGN);
  if (argc > 1 && std::strcmp(argv[1], "solve") == 0)
    return conic::RunSolveCommand(argc - 1, argv + 1);
  if (argc > 1 && std::strcmp(argv[1], "figure") == 0)
    return conic::RunFigureCommand(argc - 1, argv + 1);
  if (argc > 1 && std::strcmp(argv[1], "generate") == 0)
    return conic::RunGenerateCommand(argc - 1, argv + 1);
  if (argc > 1 && std::strcmp(argv[1], "check") == 0)
    return conic::RunCheckCommand(argc - 1, argv + 1);
  if (argc > 1 && argv[1][0] != '-') return conic::UnknownCommand(argv[1]);
  std::string png_path;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      const bool written = conic::WriteInUserCharset(
          stdout, conic::lang::Text(conic::UserLanguage(), "conic.usage"));
      return written ? conic::kSuccess : conic::kWriteFailed;
    }
    if (arg == "--version") {
      std::printf("conic %s\n", CONIC_VERSION);
      return std::fflush(stdout) == 0 ? conic::kSuccess : conic::kWriteFailed;
    }
    if (arg == "--png" && i + 1 < argc && png_path.empty()) {
      png_path = argv[++i];
      continue;
    }
    if (arg.starts_with("--png=") && arg.size() > 6 && png_path.empty()) {
      png_path = arg.substr(6);
      continue;
    }
    const conic::lang::Language language = conic::UserLanguage();
    // Quoted as the subcommands quote a word, so that the argument cannot drive the terminal.
    const std::string quoted = conic::lang::QuoteInput(arg, std::string::npos);
    conic::WriteInUserCharset(stderr, conic::lang::Text(language, "conic.bad_option", {quoted}) +
                                          "\n" + conic::lang::Text(language, "conic.usage"));
    return conic::kUsage;
  }

  return conic::RunGuarded(
      [&] {
        // Before the dialogue, so that a typo in the path does not cost the answers.
        if (!png_path.empty()) conic::CheckPngPath(png_path);
        const std::unique_ptr<conic::TerminalConsole> console = conic::MakeTerminalConsole();
        const std::unique_ptr<conic::Display> display =
            png_path.empty() ? conic::MakeWindowDisplay(*console) : conic::MakePngDisplay(png_path);
        conic::ScreenGraphics graphics(*display);
        conic::RunProgram(*console, graphics);
      },
      [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
}
