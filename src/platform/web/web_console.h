// The console of the web page: the terminal in the page, reached through a few JavaScript calls.
// The page does the line discipline (echo, Backspace) and hands over whole typed lines, as a
// terminal in canonical mode would; the reads suspend the program (Asyncify) until it answers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "input/integer_input.h"
#include "seams/console.h"

namespace conic {

class WebConsole : public Console {
 public:
  void ClearScreen() override;
  void Write(std::string_view text) override;
  void EndLine() override;
  int32_t ReadInteger() override;
  // Takes the next byte already typed, or waits for one key; the page does not echo it.
  void WaitKey() override;

 private:
  // The typed lines not yet consumed, shared by the integer reader and the key wait, like the
  // input buffer of a terminal.
  class Source : public ByteSource {
   public:
    explicit Source(WebConsole& owner) : owner_(owner) {}
    int Next() override;

   private:
    WebConsole& owner_;
  };
  // Waits for the next typed line; false when the page has ended the input (Ctrl-D).
  bool FetchLine();

  std::string pending_;
  size_t position_ = 0;
};

}  // namespace conic
