// The scripted console: input from a string, output into a string. Used by tests, benchmarks and
// sweeps to run every stage exactly as the program does. It can fail its Nth write or read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "seams/console.h"

namespace conic {

// The console is its own byte source: the answers are read from the one input string.
class ScriptedConsole : public Console, private ByteSource {
 public:
  explicit ScriptedConsole(std::string input = {}) : input_(std::move(input)) {}

  void ClearScreen() override;
  void Write(std::string_view text) override;
  void EndLine() override;
  ByteSource& Answer() override;
  void WaitKey() override;

  // Everything written, with "\n" for each line end and "\f" for each clear.
  const std::string& output() const { return output_; }
  size_t key_waits() const { return key_waits_; }
  // The Nth write (1-based, counting Write, EndLine and ClearScreen) throws kWriteFailed;
  // the Nth read (Answer and WaitKey) throws kReadFailed. 0 disables.
  void FailWrite(size_t n) { fail_write_ = n; }
  void FailRead(size_t n) { fail_read_ = n; }

 private:
  int Next() override;
  void CountWrite();
  void CountRead();

  std::string input_;
  size_t position_ = 0;
  std::string output_;
  size_t writes_ = 0;
  size_t reads_ = 0;
  size_t key_waits_ = 0;
  size_t fail_write_ = 0;
  size_t fail_read_ = 0;
};

}  // namespace conic
