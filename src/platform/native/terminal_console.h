// The console on the process's standard input and output: a terminal or pipes. On a terminal
// the answers are read with the line editor and the key waits take one key without echo; on
// pipes the bytes are read and written as they are. Writes UTF-8, or the terminal's Cyrillic
// single-byte set (terminal_charset.h). The terminal's mode is held only while a line or a key
// is read, and put back on every way out (terminal_mode.h).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/native/line_editor.h"
#include "platform/native/terminal_charset.h"
#include "platform/native/terminal_input.h"
#include "platform/native/terminal_mode.h"
#include "seams/console.h"

namespace conic {

class TerminalConsole : public Console {
 public:
  // Reads from input_fd and writes to output_fd (neither is closed). `charset` is the iconv name
  // of the output's character set; empty or "UTF-8" writes the text as it is. With
  // `line_editor`, the answers are edited when both descriptors are terminals; without it they
  // are read in the terminal's own mode. Ignores SIGPIPE, so that a closed pipe fails the write
  // instead of killing the process.
  TerminalConsole(int input_fd, int output_fd, std::string charset = {}, bool line_editor = false);
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  // Clear-and-home when the output is a terminal, nothing otherwise.
  void ClearScreen() override;
  // Written at once (no buffering), except that with the line editor the text after the last
  // line end waits to become the next answer's prompt, which the editor draws (and draws again
  // after a stop). Throws RuntimeError(kWriteFailed) when the write fails.
  void Write(std::string_view text) override;
  void EndLine() override;
  // With the line editor: one edited line after another, as far as the answer is read, the
  // first with the prompt. Without it: the input buffer, in whatever mode the terminal is in
  // (normally canonical with echo).
  ByteSource& Answer() override;
  // On a terminal: one key press without echo. Otherwise the next input byte; end of input
  // counts as the key.
  void WaitKey() override;

  // True when the input is a terminal.
  bool IsTerminal() const { return input_is_terminal_; }
  // The descriptor keys come from: readable when WaitKeyFor(0) would find one not yet read.
  int InputDescriptor() const { return input_.fd(); }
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
  const std::string& charset() const { return charset_.charset(); }

 private:
  // The bytes of an answer as the line editor gives them, line after line; the first line is
  // read with the prompt, any further one (after an empty line) with none, as a terminal shows
  // it.
  class EditedLines : public ByteSource {
   public:
    EditedLines(LineEditor& editor, std::string prompt)
        : editor_(editor), prompt_(std::move(prompt)) {}
    int Next() override;

   private:
    LineEditor& editor_;
    std::string prompt_;
    std::string line_;
    size_t at_ = 0;
    bool ended_ = false;
  };

  void WriteBytes(std::string_view bytes);
  // Writes the text held back as a prompt.
  void FlushPrompt();
  void EnterKeyMode();
  void LeaveKeyMode();
  // One key, once key mode is on. timeout_ms as for WaitKeyFor.
  bool TakeKey(int timeout_ms);

  TerminalInput input_;
  int output_fd_;
  CharsetConverter charset_;
  bool input_is_terminal_ = false;
  bool output_is_terminal_ = false;
  std::unique_ptr<LineEditor> editor_;
  std::optional<EditedLines> edited_answer_;  // the answer being read with the line editor
  std::string prompt_;  // UTF-8 written after the last line end, with the line editor
  int key_mode_depth_ = 0;
  std::optional<TerminalModeHold> key_mode_;
};

// The console on descriptors 0 and 1, in the character set of the user's locale.
std::unique_ptr<TerminalConsole> MakeTerminalConsole();

}  // namespace conic
