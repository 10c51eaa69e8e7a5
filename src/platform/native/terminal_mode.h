// The user's terminal mode while the program holds the terminal in another one (the key wait's
// single keys, the line editor's raw keys): saved when the hold starts and put back on every way
// out of it: its end, a fatal signal (the process then dies of that signal), exit() from inside
// a library, and a job control stop (Ctrl-Z), after which the held mode is taken again.
#pragma once

#include <termios.h>

namespace conic {

class TerminalModeHold {
 public:
  // Saves the mode of `fd` (a terminal) and takes over SIGINT, SIGTERM, SIGHUP, SIGQUIT and
  // SIGTSTP for the length of the hold. The mode itself is left as it is: see Apply.
  explicit TerminalModeHold(int fd);
  // Puts the saved mode back and the previous signal actions.
  ~TerminalModeHold();
  TerminalModeHold(const TerminalModeHold&) = delete;
  TerminalModeHold& operator=(const TerminalModeHold&) = delete;

  // The user's mode, as it was when the hold started.
  const termios& saved() const { return saved_; }
  // Sets the terminal to `mode` for the rest of the hold.
  void Apply(const termios& mode);
  // Puts the user's mode back early (the hold still ends as usual).
  void Restore();

  // True once after the process was stopped and continued during a hold: whatever the hold
  // showed may have been written over by the shell.
  static bool TakeContinued();

 private:
  int fd_;
  termios saved_{};
};

}  // namespace conic
