// The console on the process's standard input and output: a terminal (canonical mode for
// numbers, one key without echo for the key waits) or pipes. Writes UTF-8, or the terminal's
// Cyrillic single-byte set through iconv. Owns the terminal mode while a key is awaited and puts
// it back on every way out, a fatal signal included.
#pragma once

#include <termios.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "input/integer_input.h"

namespace conic {

class TerminalConsole : public Console {
 public:
  // Reads from input_fd and writes to output_fd (neither is closed). `charset` is the iconv name
  // of the output's character set; empty or "UTF-8" writes the text as it is. Ignores SIGPIPE,
  // so that a closed pipe fails the write instead of killing the process.
  TerminalConsole(int input_fd, int output_fd, std::string charset = {});
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  // Clear-and-home when the output is a terminal, nothing otherwise.
  void ClearScreen() override;
  // Written at once (no buffering). Throws RuntimeError(kWriteFailed) when the write fails.
  void Write(std::string_view text) override;
  void EndLine() override;
  // In whatever mode the terminal is in (normally canonical with echo); the program never echoes.
  int32_t ReadInteger() override;
  // On a terminal: one key press without echo. Otherwise the next input byte; end of input
  // counts as the key.
  void WaitKey() override;

  // True when the input is a terminal.
  bool IsTerminal() const { return input_is_terminal_; }
  // Waits up to timeout_ms (0: only looks, negative: forever) for a key, as WaitKey does, and
  // returns true when one arrived or the input has ended. The terminal is in key mode only for
  // the length of the call, unless a KeyModeScope holds it there.
  bool WaitKeyFor(int timeout_ms);

  // Keeps the terminal in key mode (non-canonical, no echo) from construction to destruction, so
  // that a loop of short WaitKeyFor calls does not switch the mode back and forth. Nothing on a
  // non-terminal input. Scopes nest.
  class KeyModeScope {
   public:
    explicit KeyModeScope(TerminalConsole& console);
    ~KeyModeScope();
    KeyModeScope(const KeyModeScope&) = delete;
    KeyModeScope& operator=(const KeyModeScope&) = delete;

   private:
    TerminalConsole& console_;
  };

  // The iconv name the output is converted to ("" for none).
  const std::string& charset() const { return charset_; }

 private:
  // The one input buffer, shared by the integer reads and the key waits.
  class Input : public ByteSource {
   public:
    explicit Input(int fd) : fd_(fd) {}
    int Next() override;
    // Reads what the descriptor has now into the buffer; false at end of input.
    bool Fill();
    bool HasBuffered() const { return start_ < end_; }
    void Consume(size_t n) { start_ += n; }
    void Drop() { start_ = end_ = 0; }
    int fd() const { return fd_; }

   private:
    int fd_;
    unsigned char buffer_[4096];
    size_t start_ = 0;
    size_t end_ = 0;
  };

  void WriteBytes(std::string_view bytes);
  std::string Convert(std::string_view utf8) const;
  void EnterKeyMode();
  void LeaveKeyMode();
  // One key, once key mode is on. timeout_ms as for WaitKeyFor.
  bool TakeKey(int timeout_ms);

  Input input_;
  int output_fd_;
  std::string charset_;
  void* converter_ = nullptr;  // iconv_t, or null for UTF-8 output
  bool input_is_terminal_ = false;
  bool output_is_terminal_ = false;
  int key_mode_depth_ = 0;
  termios saved_mode_{};
};

// The console on descriptors 0 and 1, in the character set of the user's locale.
std::unique_ptr<TerminalConsole> MakeTerminalConsole();

// The iconv name to write for a locale character set (as nl_langinfo(CODESET) or a locale name
// spells it) when it is a Cyrillic single-byte set; "" (UTF-8, no conversion) for anything else.
std::string ConsoleCharset(std::string_view codeset);

}  // namespace conic
