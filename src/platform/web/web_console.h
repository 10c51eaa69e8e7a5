// The console of the web page: the terminal in the page, reached through a few JavaScript calls.
// The page does the line discipline (echo, Backspace) and hands over whole typed lines, as a
// terminal in canonical mode would; the reads suspend the program (Asyncify) until it answers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "seams/console.h"

namespace conic {

// The typed lines not yet consumed are the console's bytes, shared by the answers and the key
// wait, like the input buffer of a terminal.
class WebConsole : public Console, private ByteSource {
 public:
  void ClearScreen() override;
  void Write(std::string_view text) override;
  void EndLine() override;
  ByteSource& Answer() override;
  // Takes the next byte already typed, or waits for one key; the page does not echo it.
  void WaitKey() override;

 private:
  int Next() override;
  // Waits for the next typed line; false when the page has ended the input (Ctrl-D).
  bool FetchLine();

  std::string pending_;
  size_t position_ = 0;
};

}  // namespace conic
