#include "app/check_command.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/usage.h"
#include "check/answer_file.h"
#include "check/answer_text.h"
#include "check/print_report.h"
#include "check/report.h"
#include "core/failure.h"
#include "lang/lang.h"
#include "platform/native/input_file.h"
#include "solve/print.h"
#include "solve/solve_text.h"
#include "surface/equation.h"

namespace conic {
namespace {

// More than a class's answers or a set's key would ever take; a larger input is a mistake (a
// wrong file), refused before it fills the memory.
constexpr std::size_t kMaxInputBytes = std::size_t{64} << 20;

enum class Format { kText, kJson, kCsv };
constexpr const char* kFormatNames = "text|json|csv";

struct Options {
  check::Options check;
  Format format = Format::kText;
  // The language of the student's view: --lang, else the default; of the help and the lines on
  // standard error: --lang, else the locale's.
  lang::Language language;
  lang::Language messages;
  bool show_answer = false;
  bool help = false;
  std::optional<std::string> answers;  // --answers FILE ("-": standard input)
  std::optional<std::string> key;      // --key KEY
  std::string task;                    // the TASK words joined by blanks
  bool have_task = false;
};

constexpr OptionSpec kOptions[] = {
    {"--answers", "", "file"},  {"--key", "", "key"},       {"--format", "", "format"},
    {"--lang", "", "language"}, {"--exact", "", ""},        {"--show-answer", "", ""},
    {"--help", "-h", "", false, false},
};
constexpr CommandSpec kCommand{"check", kOptions};

Options ParseOptions(const CommandLine& line) {
  Options options;
  options.messages = UserLanguage();
  for (const GivenOption& given : line.options()) {
    const std::string& value = given.value;
    if (given.Is("--help")) {
      options.help = true;
    } else if (given.Is("--format")) {
      if (value == "text")
        options.format = Format::kText;
      else if (value == "json")
        options.format = Format::kJson;
      else if (value == "csv")
        options.format = Format::kCsv;
      else
        throw UsageError{"check.cli.bad_format", {lang::QuoteInput(value), kFormatNames}};
    } else if (given.Is("--lang")) {
      options.language = LanguageOption(kCommand, value);
      options.messages = options.language;
    } else if (given.Is("--exact")) {
      options.check.exact = true;
    } else if (given.Is("--show-answer")) {
      options.show_answer = true;
    } else if (given.Is("--answers")) {
      options.answers = value;
    } else if (given.Is("--key")) {
      options.key = value;
    }
  }
  if (line.error()) throw *line.error();
  for (const std::string& w : line.input()) {
    if (options.have_task) options.task += ' ';
    options.task += w;
    options.have_task = true;
  }
  if (options.help) return options;
  if (options.key && !options.answers) throw UsageError{"check.cli.key_without_answers", {}};
  if (options.answers && options.have_task)
    throw UsageError{"check.cli.task_and_answers", {lang::QuoteInput(options.task)}};
  if (!options.answers && !options.have_task) throw UsageError{"check.cli.no_task", {}};
  if (options.format == Format::kCsv && !options.key)
    throw UsageError{"check.cli.csv_without_key", {}};
  return options;
}

// The text of a file, or of standard input for "-"; throws FileReadError (errno EFBIG for one
// beyond kMaxInputBytes).
std::string ReadInput(const std::string& path) {
  if (path != "-") {
    std::string text = ReadFileStart(path, kMaxInputBytes);
    if (text.size() > kMaxInputBytes) throw FileReadError(path, EFBIG);
    return text;
  }
  std::string text;
  char block[1 << 16];
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw FileReadError(path, errno);
    if (got == 0) return text;
    text.append(block, static_cast<std::size_t>(got));
    if (text.size() > kMaxInputBytes) throw FileReadError(path, EFBIG);
  }
}

class Run {
 public:
  explicit Run(const Options& options) : options_(options) {}

  // A message on standard error, in the language of the messages.
  void Say(const lang::Message& message) {
    WriteInUserCharset(stderr, "conic check: " + lang::Text(options_.messages, message) + "\n");
  }
  // A message about a file, named before it.
  void SayAbout(const std::string& file, const lang::Message& message) {
    WriteInUserCharset(stderr, "conic check: " + lang::QuoteInput(file, 200) + ": " +
                                   lang::Text(options_.messages, message) + "\n");
  }
  void Refused() { refused_ = true; }

  // Checks `answer` against `key` and prints the verdict as the format asks.
  void Check(const solve::Solution& key, const check::Answer& answer,
             const check::AnswerSource& source, bool one_of_many) {
    check::Report report = check::Check(key, answer, options_.check);
    if (report.overall != check::Overall::Correct) not_all_right_ = true;
    switch (options_.format) {
      case Format::kText:
        if (one_of_many && !out_.empty()) out_ += '\n';
        out_ += check::ReportText(report, source,
                                  {options_.language, options_.show_answer, one_of_many});
        break;
      case Format::kJson:
        out_ += check::ReportJson(report, source, options_.show_answer);
        break;
      case Format::kCsv:
        graded_.push_back({source, std::move(report)});
        break;
    }
  }

  // What was gathered, written; false when standard output could not take it.
  bool Write() {
    if (options_.format == Format::kCsv) out_ = check::GradeTable(graded_);
    return std::fwrite(out_.data(), 1, out_.size(), stdout) == out_.size() &&
           std::fflush(stdout) == 0;
  }

  int Status() const {
    if (refused_) return kCheckUnreadable;
    return not_all_right_ ? kCheckNotRight : kSuccess;
  }

 private:
  const Options& options_;
  std::string out_;
  std::vector<check::GradedAnswer> graded_;
  bool refused_ = false;
  bool not_all_right_ = false;
};

// The checker knows the answers of curves only; a surface's task (a line that names z, or ten
// numbers) is refused with a message of its own rather than read as a curve with an unknown z.
bool IsSurfaceTask(const std::string& task) { return surface::IsSurfaceLine(task); }

// The task of the command line, and the answer on standard input.
void CheckOneAnswer(const Options& options, Run& run) {
  if (IsSurfaceTask(options.task)) {
    run.Say({"check.cli.surface_task", {}});
    run.Refused();
    return;
  }
  const solve::SolvedText solved = solve::SolveText(options.task);
  if (!solved.solved()) {
    run.Say({"check.cli.bad_task", {lang::Text(options.messages, solved.error)}});
    run.Refused();
    return;
  }
  if (StandardInputAwaitsTyping())
    WriteInUserCharset(stderr, lang::Text(options.messages, "check.cli.prompt") + "\n");
  const check::ReadAnswer read = check::ReadAnswerLines(ReadInput("-"));
  for (const lang::Message& error : read.errors) run.Say(error);
  if (!read.errors.empty()) run.Refused();
  check::AnswerSource source;
  source.task = options.task;
  run.Check(solved.solution, read.answer, source, false);
}

// The solutions of a key's tasks, each solved once, when an answer first asks for it.
class SolvedKey {
 public:
  explicit SolvedKey(check::SetKey key) : key_(std::move(key)) {}

  // The task of variant `variant` numbered `number`: nullptr for one the key has not; `error`
  // is set for one whose equation has no solution.
  const solve::SolvedText* Find(int variant, int number, const check::KeyTask*& task) {
    task = key_.Find(variant, number);
    if (task == nullptr) return nullptr;
    std::unique_ptr<solve::SolvedText>& solved = solved_[{variant, number}];
    if (!solved) solved = std::make_unique<solve::SolvedText>(solve::SolveText(task->equation));
    return solved.get();
  }

 private:
  check::SetKey key_;
  std::map<std::pair<int, int>, std::unique_ptr<solve::SolvedText>> solved_;
};

// Every answer of the --answers file, against its task or the key's. False when the key is no
// key (nothing is checked then).
bool CheckAnswerFile(const Options& options, Run& run) {
  std::optional<SolvedKey> key;
  if (options.key) {
    check::SetKey read = check::ReadSetKey(ReadInput(*options.key));
    if (!read.errors.empty()) {
      run.SayAbout(*options.key, read.errors.front());
      run.Refused();
      return false;
    }
    key.emplace(std::move(read));
  }
  const check::AnswerFile file = check::ReadAnswerFile(
      ReadInput(*options.answers), check::AnswerFormatOf(*options.answers), key.has_value());
  for (const lang::Message& error : file.errors) run.SayAbout(*options.answers, error);
  if (!file.errors.empty()) run.Refused();
  for (const check::AnswerRecord& record : file.records) {
    check::AnswerSource source{record.line, record.task, key.has_value(), record.student,
                               record.variant, record.number};
    if (key) {
      const check::KeyTask* task = nullptr;
      const solve::SolvedText* solved = key->Find(record.variant, record.number, task);
      if (task == nullptr) {
        run.SayAbout(*options.answers,
                     {"check.file.not_in_key",
                      {std::to_string(record.line), std::to_string(record.variant),
                       std::to_string(record.number)}});
        run.Refused();
        continue;
      }
      if (IsSurfaceTask(task->equation)) {
        run.SayAbout(*options.key, {"check.key.surface_task", {std::to_string(task->line)}});
        run.Refused();
        continue;
      }
      if (!solved->solved()) {
        run.SayAbout(*options.key, {"check.key.bad_task",
                                    {std::to_string(task->line),
                                     lang::Text(options.messages, solved->error)}});
        run.Refused();
        continue;
      }
      source.task = task->equation;
      run.Check(solved->solution, record.answer, source, true);
    } else {
      if (IsSurfaceTask(record.task)) {
        run.SayAbout(*options.answers,
                     {"check.file.surface_task", {std::to_string(record.line)}});
        run.Refused();
        continue;
      }
      const solve::SolvedText solved = solve::SolveText(record.task);
      if (!solved.solved()) {
        run.SayAbout(*options.answers, {"check.file.bad_task",
                                        {std::to_string(record.line),
                                         lang::Text(options.messages, solved.error)}});
        run.Refused();
        continue;
      }
      run.Check(solved.solution, record.answer, source, true);
    }
  }
  return true;
}

}  // namespace

int RunCheckCommand(int argc, char** argv) {
  const CommandLine line(kCommand, argc, argv);
  const std::optional<Options> parsed = ParseOrRefuse(kCommand, line, ParseOptions);
  if (!parsed) return kUsage;
  const Options& options = *parsed;
  if (options.help) return WriteHelp(kCommand, options.messages);
  Run run(options);
  try {
    if (options.answers) {
      if (!CheckAnswerFile(options, run)) return run.Status();
    } else {
      CheckOneAnswer(options, run);
    }
  } catch (const FileReadError& e) {
    run.Say({"check.cli.file_failed",
             {e.path() == "-" ? lang::Text(options.messages, "check.cli.standard_input")
                              : "'" + lang::QuoteInput(e.path(), 200) + "'",
              SystemErrorReason(options.messages, e.error())}});
    return kReadFailed;
  } catch (const std::exception& e) {
    run.Say({"check.cli.internal", {e.what()}});
    return kUnexpectedException;
  }
  if (!run.Write()) {
    run.Say({"check.cli.write_failed", {}});
    return kWriteFailed;
  }
  return run.Status();
}

}  // namespace conic
