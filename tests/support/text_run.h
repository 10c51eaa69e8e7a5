// Runs the text side of the program over a scripted console, and the fixed texts of its
// dialogue, so tests can compare a whole transcript byte for byte.
#pragma once

#include <string>

#include "app/driver.h"
#include "core/curve_state.h"
#include "platform/null/scripted_console.h"
#include "support/typed_input.h"

namespace conic::testing {

struct TextRun {
  CurveState state;
  std::string output;
};

inline TextRun RunText(const std::string& input) {
  TextRun run;
  ScriptedConsole console(input);
  RunTextSide(run.state, console);
  run.output = console.output();
  return run;
}

inline const std::string kRule38 = "──────────────────────────────────────";

// The clear and the seven title lines.
inline const std::string kTitle =
    "\fПриведение к каноническому виду\n"
    "общего уравнения линии второго порядка\n" +
    kRule38 +
    "\n"
    "\n"
    "Задайте уравнение линии Ax^2 + 2Bxy + Cy^2 + 2Dx + 2Ey + F\n"
    "коэффициентами A, B, C, D, E, F:\n"
    "\n";

// The six prompts of one entry without echo (a scripted console shows no typed input), then the
// closing rule.
inline const std::string kPrompts =
    "Введите A:Введите B:Введите C:Введите D:Введите E:Введите F:" + kRule38 + "\n";

inline const std::string kKeyPrompt = "\nНажмите клавишу для построения графика.\n";

// The transcript of a run with one plain entry and the given report.
inline std::string Transcript(const std::string& report) {
  return kTitle + kPrompts + report + kKeyPrompt;
}

}  // namespace conic::testing
