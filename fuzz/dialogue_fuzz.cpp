// Fuzzes the whole program on the scripted console and the in-memory screen. The first two bytes
// choose a console write to fail (0 for none), the rest is what the user types. Whatever arrives,
// a run either completes with its report and both key waits, or ends with the failure that the
// input explains: input ended (100), the chosen write failed (101), not an integer (106).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/driver.h"
#include "core/failure.h"
#include "platform/null/scripted_console.h"
#include "support/test_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const size_t fail_write = static_cast<size_t>(data[0]) | static_cast<size_t>(data[1]) << 8;
  conic::ScriptedConsole console(std::string(reinterpret_cast<const char*>(data) + 2, size - 2));
  if (fail_write != 0) console.FailWrite(fail_write);
  conic::testing::TestScreen graphics;
  try {
    conic::RunProgram(console, graphics);
  } catch (const conic::RuntimeError& error) {
    const int code = error.code();
    const bool explained = code == conic::kReadFailed || code == conic::kNotAnInteger ||
                           (code == conic::kWriteFailed && fail_write != 0);
    if (!explained) std::abort();  // a real overflow or a failure nothing here caused
    return 0;
  }
  // Anything else thrown (a graphics error on an open screen) escapes and is reported.
  const bool complete =
      console.key_waits() == 1 && graphics.init_calls() == 1 && graphics.close_calls() == 1 &&
      graphics.key_waits() == 1 &&
      console.output().find("Нажмите клавишу для построения графика.\n") != std::string::npos;
  if (!complete) std::abort();
  return 0;
}
