// The line editor for the answers typed on a terminal (libedit, in its emacs keys): the cursor
// keys, Home, End, Delete and Backspace edit the line, Up and Down recall the answers given so
// far in the run, and after a job control stop the prompt is drawn again with what was typed.
// Keys come from the console's input buffer and text goes out through the console's character
// set conversion, so a pasted column of answers is taken one line per prompt and a Cyrillic
// single-byte terminal sees its own set. libedit itself works in UTF-8, in a locale of its own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/native/terminal_charset.h"
#include "platform/native/terminal_input.h"

namespace conic {

class LineEditor {
 public:
  // Writes bytes already in the terminal's set; false when the write failed.
  using Writer = std::function<bool(std::string_view)>;

  // An editor reading keys from `input` (a terminal)
  // and writing to `output_fd` (a terminal) through `write`. Null when the editor cannot start
  // (no UTF-8 locale to run it in, say): the console then reads in the terminal's own mode.
  static std::unique_ptr<LineEditor> Open(TerminalInput& input, int output_fd,
                                          CharsetConverter& charset, Writer write);
  ~LineEditor();
  LineEditor(const LineEditor&) = delete;
  LineEditor& operator=(const LineEditor&) = delete;

  // Shows `prompt` (UTF-8) and reads one line: its UTF-8 text with the line end, or nothing at
  // the end of input (Ctrl-D on an empty line, a hang-up). A non-blank line joins the history.
  // From the first line on, the editor holds the terminal (terminal_mode.h): raw while a line is
  // edited, without echo between lines, until Release.
  std::optional<std::string> ReadLine(std::string_view prompt);
  // Gives the terminal back its user's mode (also done on destruction).
  void Release();

  // True once after a write failed during ReadLine.
  bool TakeWriteFailure();

 private:
  struct State;
  explicit LineEditor(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace conic
