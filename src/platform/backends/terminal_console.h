// The console on the process's standard input and output: a terminal (canonical mode for
// numbers, one key without echo for the key waits) or pipes. Writes UTF-8, or the terminal's
// Cyrillic single-byte set through iconv.
#pragma once

#include <memory>

#include "platform/console.h"

namespace conic {

std::unique_ptr<Console> MakeTerminalConsole();

}  // namespace conic
