#include "app/solve_command.h"

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/line_reader.h"
#include "app/usage.h"
#include "core/failure.h"
#include "lang/lang.h"
#include "platform/native/input_file.h"
#include "solve/equation_parser.h"
#include "solve/print.h"
#include "solve/solve_text.h"
#include "surface/equation.h"
#include "surface/print.h"
#include "surface/solution.h"

namespace conic {
namespace {

struct Options {
  solve::Format format = solve::Format::kText;
  // The language of the solutions: --lang, else the default; of the help and the lines on
  // standard error: --lang, else the locale's.
  lang::Language language;
  lang::Language messages;
  bool help = false;
  bool have_input = false;
  std::string input;  // the INPUT words joined by blanks
  int input_words = 0;
};

constexpr OptionSpec kOptions[] = {
    {"--format", "", "format"},
    {"--lang", "", "language"},
    {"--help", "-h", "", false, false},
};
constexpr CommandSpec kCommand{"solve", kOptions};

Options ParseOptions(const CommandLine& line) {
  Options options;
  options.messages = UserLanguage();
  for (const GivenOption& given : line.options()) {
    const std::string& value = given.value;
    if (given.Is("--help")) {
      options.help = true;
    } else if (given.Is("--format")) {
      std::optional<solve::Format> format = solve::FormatFromName(value);
      if (!format)
        throw UsageError{"solve.cli.bad_format",
                         {lang::QuoteInput(value), std::string(solve::kFormatNames)}};
      options.format = *format;
    } else if (given.Is("--lang")) {
      options.language = LanguageOption(kCommand, value);
      options.messages = options.language;
    }
  }
  if (line.error()) throw *line.error();
  for (const std::string& w : line.input()) {
    if (options.have_input) options.input += ' ';
    options.input += w;
    options.have_input = true;
  }
  options.input_words = static_cast<int>(line.input().size());
  return options;
}

// The equation of a line of input: the text before '#', or nothing when that is blank.
std::string_view Uncommented(std::string_view line) {
  line = line.substr(0, line.find('#'));
  if (line.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
  return line;
}

class Batch {
 public:
  // `interactive`: standard output is a terminal, where each answer shows as soon as it is
  // solved; elsewhere the output goes in blocks of at least kBlock bytes.
  Batch(const Options& options, bool interactive) : options_(options), interactive_(interactive) {}

  // The document begins with the first equation, whose kind (a curve or a surface) its title
  // names; a document of no equation is one of curves.
  void Begin() { begun_ = false; }
  void End() {
    BeginDocument(solve::Subject::kCurves);
    out_ += solve::DocumentEnd(options_.format, options_.language);
    Flush();
  }

  // One equation; `line` numbers it in messages (0: the single INPUT of the command line).
  void Equation(std::string_view text, int line) {
    const bool is_surface = surface::IsSurfaceLine(text);
    BeginDocument(is_surface ? solve::Subject::kSurfaces : solve::Subject::kCurves);
    Guarded(line, [&] {
      if (is_surface) return Surface(text, line);
      const solve::SolvedText solved = solve::SolveText(text);
      if (!solved.solved()) {
        rejected_ = true;
        return Reject(solved.error, line);
      }
      AppendWhole([&] {
        solve::AppendSolution(out_, solved.solution, options_.format, options_.language,
                              {line > 0 ? line : 1, text});
      });
    });
  }

  // What was gathered, written before the run ends on a fault that no line's guard caught.
  void Abandon() { Flush(); }

  bool rejected() const { return rejected_; }
  bool internal_error() const { return internal_error_; }
  bool write_failed() const { return write_failed_; }

 private:
  static constexpr std::size_t kBlock = std::size_t{1} << 16;

  void BeginDocument(solve::Subject subject) {
    if (begun_) return;
    out_ += solve::DocumentBegin(options_.format, options_.language, subject);
    begun_ = true;
  }

  // A surface's line, solved and printed by the same rules.
  void Surface(std::string_view text, int line) {
    const surface::ParsedSurface parsed = surface::ParseSurface(text);
    if (!parsed.coefficients) {
      rejected_ = true;
      return Reject(parsed.error, line);
    }
    const surface::Solution solution = surface::Solve(*parsed.coefficients);
    AppendWhole([&] {
      surface::AppendSolution(out_, solution, options_.format, options_.language,
                              {line > 0 ? line : 1, text});
    });
  }

  // One line's work. A fault of the program (or of its memory), not of the line, is said as
  // such, and the batch goes on.
  template <class Work>
  void Guarded(int line, Work&& work) {
    try {
      work();
    } catch (const std::exception& e) {
      internal_error_ = true;
      Reject({"solve.error.internal", {e.what()}}, line);
    }
    if (interactive_ || out_.size() >= kBlock) Flush();
  }

  // One answer appended by `append`, or nothing of it if that throws.
  template <class Append>
  void AppendWhole(Append&& append) {
    const std::size_t size = out_.size();
    try {
      append();
    } catch (...) {
      out_.resize(size);
      throw;
    }
  }

  // The message on standard error, naming the line, and in JSON in the line's place (there in
  // the language of the solutions).
  void Reject(const lang::Message& error, int line) {
    const std::string message = lang::Text(options_.messages, error);
    const std::string shown = line > 0 ? lang::Text(options_.messages, "solve.line_error",
                                                    {std::to_string(line), message})
                                       : "conic solve: " + message;
    // What is waiting goes first, so a terminal shows the answers and messages in input order.
    if (interactive_) Flush();
    std::fprintf(stderr, "%s\n", shown.c_str());
    out_ += solve::PrintRejected(line > 0 ? line : 1, lang::Text(options_.language, error),
                                 options_.format);
  }

  void Flush() {
    if (!out_.empty() && !write_failed_ &&
        (std::fwrite(out_.data(), 1, out_.size(), stdout) != out_.size() ||
         (interactive_ && std::fflush(stdout) != 0)))
      write_failed_ = true;
    out_.clear();  // the capacity stays for the next block
  }

  const Options& options_;
  const bool interactive_;
  std::string out_;  // what is not yet written to standard output
  bool rejected_ = false;
  bool begun_ = false;
  bool internal_error_ = false;
  bool write_failed_ = false;
};

// A single word that is no equation but names a file: the equations are in the file, read as
// standard input. False, when said why, for a file that cannot be read. `mistyped` is set for a
// word that reads as a file's name, is not even a number and names nothing.
bool TakeNamedFile(Options& options, bool& mistyped) {
  if (options.input_words != 1) return true;
  const solve::ParsedEquation parsed = solve::ParseEquation(options.input);
  if (parsed.coefficients) return true;
  if (!PathExists(options.input)) {
    mistyped = parsed.error.id == "solve.error.not_a_number" && LooksLikeFileName(options.input);
    return true;
  }
  try {
    ReadStandardInputFrom(options.input);
  } catch (const FileReadError& e) {
    WriteInUserCharset(stderr, lang::Text(options.messages, "solve.cli.file_failed",
                                          {lang::QuoteInput(e.path(), 200),
                                           SystemErrorReason(options.messages, e.error())}) +
                                   "\n");
    return false;
  }
  options.have_input = false;
  return true;
}

}  // namespace

int RunSolveCommand(int argc, char** argv) {
  const CommandLine line(kCommand, argc, argv);
  std::optional<Options> parsed = ParseOrRefuse(kCommand, line, ParseOptions);
  if (!parsed) return kUsage;
  Options& options = *parsed;
  if (options.help) return WriteHelp(kCommand, options.messages);
  bool mistyped_file = false;
  if (!TakeNamedFile(options, mistyped_file)) return kReadFailed;

  // A batch into a file or a pipe writes in large blocks: its lines are 5 kB of JSON each, which
  // the standard 4 kB buffer would pass on in more than one write apiece. The batch gathers them
  // itself, so the C library's buffer would only copy them once more.
  const bool interactive = ::isatty(STDOUT_FILENO);
  if (!interactive) std::setvbuf(stdout, nullptr, _IONBF, 0);

  Batch batch(options, interactive);
  bool read_failed = false;
  try {
    batch.Begin();
    if (options.have_input) {
      batch.Equation(Uncommented(options.input), 0);
      if (mistyped_file)
        std::fprintf(stderr, "%s\n",
                     lang::Text(options.messages, "solve.cli.no_such_file",
                                {lang::QuoteInput(options.input)})
                         .c_str());
    } else {
      if (StandardInputAwaitsTyping())
        WriteInUserCharset(stderr, lang::Text(options.messages, "solve.cli.prompt") + "\n");
      // One byte past the longest line is kept of a longer one, for the parser to refuse it.
      LineReader reader(STDIN_FILENO, solve::kMaxLineLength + 1);
      std::string_view line;
      // A failed write ends the batch: endless input into a full disk must not run for ever.
      for (int number = 1; !batch.write_failed() && reader.Next(line); ++number) {
        const std::string_view text = Uncommented(line);
        if (!text.empty()) batch.Equation(text, number);
      }
      read_failed = reader.failed();
    }
    batch.End();
  } catch (const std::exception& e) {
    batch.Abandon();
    std::fprintf(stderr, "conic solve: %s\n",
                 lang::Text(options.messages, "solve.error.internal", {e.what()}).c_str());
    return kUnexpectedException;
  }

  if (std::fflush(stdout) != 0 || batch.write_failed()) {
    std::fprintf(stderr, "%s\n", lang::Text(options.messages, "solve.cli.write_failed").c_str());
    return kWriteFailed;
  }
  if (read_failed) {
    std::fprintf(stderr, "%s\n", lang::Text(options.messages, "solve.cli.read_failed").c_str());
    return kReadFailed;
  }
  if (batch.internal_error()) return kUnexpectedException;
  return batch.rejected() ? kInputRejected : kSuccess;
}

}  // namespace conic
