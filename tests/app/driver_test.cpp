#include "app/driver.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/failure.h"
#include "platform/null/scripted_console.h"
#include "support/failure_check.h"
#include "support/text_run.h"

namespace conic {
namespace {

using testing::kKeyPrompt;
using testing::kPrompts;
using testing::kTitle;
using testing::RunText;
using testing::Typed;

// The run-time error of a text side run over the console, with its line and status.
struct Stopped {
  std::string line;
  int status = 0;
  std::string output;
};

Stopped RunUntilFailure(ScriptedConsole& console) {
  CurveState state;
  try {
    RunTextSide(state, console);
  } catch (const Failure& failure) {
    return {failure.what(), failure.status(), console.output()};
  }
  ADD_FAILURE() << "the run did not fail";
  return {};
}

TEST(DriverTest, InputErrorsNameTheCoefficient) {
  struct Case {
    const char* input;
    const char* line;
    int status;
  } cases[] = {
      {"1\n0\nx\n", "Runtime error 106 at ReadCoefficients (C).", 106},
      {"1\n0\n1.5\n1\n", "Runtime error 106 at ReadCoefficients (C).", 106},
      {"12abc\n", "Runtime error 106 at ReadCoefficients (A).", 106},
      {"1\n2\n3\n4\n5\n+\n", "Runtime error 106 at ReadCoefficients (F).", 106},
      {"1\n2\n3\n4\n5\n", "Runtime error 100 at ReadCoefficients (F).", 100},
      {"", "Runtime error 100 at ReadCoefficients (A).", 100},
      {"  \n\n", "Runtime error 100 at ReadCoefficients (A).", 100},
      {"1\n40000\n", "Runtime error 100 at ReadCoefficients (B).", 100},
      {"0\n0\n0\n0\n0\n0\n", "Runtime error 100 at ReadCoefficients (A).", 100},
  };
  for (const Case& c : cases) {
    ScriptedConsole console(c.input);
    const Stopped stopped = RunUntilFailure(console);
    EXPECT_EQ(stopped.line, c.line) << c.input;
    EXPECT_EQ(stopped.status, c.status) << c.input;
  }
}

TEST(DriverTest, AnInputErrorEndsTheOutputAtItsPrompt) {
  ScriptedConsole console("1\n0\nx\n2\n");
  EXPECT_EQ(RunUntilFailure(console).output, kTitle + "Введите A:Введите B:Введите C:");
}

// Fails every write of a complete run in turn: each failure is 101, the output stops right
// there, and the location is the stage (for the dialogue, the coefficient) that was writing.
TEST(DriverTest, EveryFailedWriteNamesItsStage) {
  const std::string input = Typed({1, 0, 4, -2, 8, 1});
  const std::string full = RunText(input).output;
  const size_t report_begins = (kTitle + kPrompts).size();
  const size_t report_ends = full.size() - kKeyPrompt.size();

  auto expected_location = [&](size_t written) -> std::string {
    if (written < kTitle.size()) return "ReadCoefficients";
    if (written >= report_ends) return "key prompt";
    if (written >= report_begins) return "PrintReduction";
    const std::string prompts = full.substr(kTitle.size(), written - kTitle.size());
    size_t asked = 0;
    for (size_t at = prompts.find("Введите"); at != std::string::npos;
         at = prompts.find("Введите", at + 1)) {
      ++asked;
    }
    if (asked == 6) return "ReadCoefficients";  // the closing rule
    return std::string("ReadCoefficients (") + "ABCDEF"[asked] + ")";
  };

  size_t writes = 0;
  for (size_t n = 1;; ++n) {
    ScriptedConsole console(input);
    console.FailWrite(n);
    CurveState state;
    try {
      RunTextSide(state, console);
    } catch (const RuntimeError& error) {
      const std::string& written = console.output();
      SCOPED_TRACE("write " + std::to_string(n) + " after \"" + written + "\"");
      ASSERT_EQ(full.compare(0, written.size(), written), 0) << "output is not a prefix";
      EXPECT_EQ(error.status(), 101);
      EXPECT_EQ(error.what(), RuntimeError::Text(101, expected_location(written.size())));
      writes = n;
      continue;
    }
    EXPECT_EQ(console.output(), full);
    break;
  }
  // 13 writes for the clear and the title, 6 prompts, 2 for the rule, 34 for the report lines and
  // 3 for the key prompt: the loop failed each of them once.
  EXPECT_EQ(writes, 58u);
}

TEST(DriverTest, FailedKeyWaitIsTheKeyPrompts) {
  ScriptedConsole console(Typed({1, 0, 1, 0, 0, -1}));
  console.FailRead(7);  // six coefficients, then the key
  const Stopped stopped = RunUntilFailure(console);
  EXPECT_EQ(stopped.line, "Runtime error 100 at key prompt.");
  EXPECT_EQ(stopped.output.substr(stopped.output.size() - kKeyPrompt.size()), kKeyPrompt);
}

TEST(DriverTest, WaitsForOneKeyAfterThePrompt) {
  ScriptedConsole console(Typed({1, 0, 1, 0, 0, -1}) + "qr");
  CurveState state;
  RunTextSide(state, console);
  EXPECT_EQ(console.key_waits(), 1u);
  // End of input counts as the key, so a scripted run without one finishes too.
  ScriptedConsole no_key(Typed({1, 0, 1, 0, 0, -1}));
  RunTextSide(state, no_key);
  EXPECT_EQ(no_key.key_waits(), 1u);
}

TEST(DriverTest, AxesAreExchangedOnlyForAZeroFirstEigenvalue) {
  const CurveState swapped = RunText(Typed({0, 0, -1, 0, 0, 0})).state;
  EXPECT_EQ(swapped.Lambda1, -1.0L);
  EXPECT_EQ(swapped.Lambda2, 0.0L);
  EXPECT_EQ(swapped.A, -1);
  EXPECT_EQ(swapped.C, 0);

  const CurveState kept = RunText(Typed({1, 0, 0, 0, 0, 0})).state;
  EXPECT_EQ(kept.Lambda1, 1.0L);
  EXPECT_EQ(kept.Lambda2, 0.0L);
  EXPECT_EQ(kept.A, 1);
  EXPECT_EQ(kept.C, 0);
}

// A graphics layer that notes when it is called, relative to the console.
class NotingGraphics : public Graphics {
 public:
  explicit NotingGraphics(const ScriptedConsole& console, bool fail = false)
      : console_(console), fail_(fail) {}
  void InitGraph(int16_t&, int16_t&, std::string_view) override {
    opened_after_keys = console_.key_waits();
    output_when_opened = console_.output().size();
    calls.push_back("InitGraph");
  }
  void SetColor(int) override { Draw("SetColor"); }
  void Line(int64_t, int64_t, int64_t, int64_t) override { Draw("Line"); }
  void PutPixel(int64_t, int64_t, int) override { Draw("PutPixel"); }
  void OutTextXY(int64_t, int64_t, std::string_view) override { Draw("OutTextXY"); }
  void WaitKey() override { calls.push_back("WaitKey"); }
  void CloseGraph() override { calls.push_back("CloseGraph"); }

  size_t opened_after_keys = 0;
  size_t output_when_opened = 0;
  std::vector<std::string> calls;

 private:
  void Draw(const char* name) {
    // A failure of the real type carries no location of its own.
    if (fail_) throw RuntimeError(kRealOverflow);
    calls.push_back(name);
  }
  const ScriptedConsole& console_;
  bool fail_;
};

TEST(DriverTest, ProgramDrawsTheGraphAfterTheKey) {
  ScriptedConsole console(Typed({5, 4, 5, 0, 0, -9}));
  NotingGraphics graphics(console);
  RunProgram(console, graphics);
  EXPECT_EQ(graphics.opened_after_keys, 1u);
  EXPECT_EQ(graphics.output_when_opened, console.output().size()) << "the graph writes no text";
  ASSERT_GE(graphics.calls.size(), 3u);
  EXPECT_EQ(graphics.calls.front(), "InitGraph");
  EXPECT_EQ(graphics.calls[graphics.calls.size() - 2], "WaitKey");
  EXPECT_EQ(graphics.calls.back(), "CloseGraph");
}

TEST(DriverTest, GraphFailuresAreLocatedInDrawGraph) {
  ScriptedConsole console(Typed({5, 4, 5, 0, 0, -9}));
  NotingGraphics graphics(console, /*fail=*/true);
  EXPECT_FAILURE(RunProgram(console, graphics), 205, "Runtime error 205 at DrawGraph.");
}

}  // namespace
}  // namespace conic

namespace conic {
namespace {

TEST(RunGuarded, ReturnsSuccessWhenTheRunReturns) {
  std::vector<std::string> lines;
  EXPECT_EQ(RunGuarded([] {}, [&](const std::string& line) { lines.push_back(line); }), kSuccess);
  EXPECT_TRUE(lines.empty());
}

TEST(RunGuarded, AFailureShowsItsLineAndGivesItsStatus) {
  std::vector<std::string> lines;
  const int status = RunGuarded([] { throw RuntimeError(kNotAnInteger, "ReadCoefficients (C)"); },
                                [&](const std::string& line) { lines.push_back(line); });
  EXPECT_EQ(status, kNotAnInteger);
  EXPECT_EQ(lines, std::vector<std::string>{"Runtime error 106 at ReadCoefficients (C)."});
}

TEST(RunGuarded, AnyOtherExceptionGivesStatus70) {
  std::vector<std::string> lines;
  const int status = RunGuarded([] { throw std::length_error("too long"); },
                                [&](const std::string& line) { lines.push_back(line); });
  EXPECT_EQ(status, 70);
  EXPECT_EQ(status, kUnexpectedException);
  EXPECT_EQ(lines, std::vector<std::string>{"conic: too long"});
}

}  // namespace
}  // namespace conic
