// The text console the stages talk to: clear, write, line end, the bytes of an answer, wait for a
// key. Implemented by the terminal (platform/native), the page (platform/web) and the scripted
// console (platform/null); what an answer means is read by the stages (input/integer_input.h).
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace conic {

// A stream of input bytes. Next() returns the next byte (0..255), or -1 at end of input.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual int Next() = 0;
};

class Console {
 public:
  virtual ~Console() = default;

  // Empty screen, cursor top left.
  virtual void ClearScreen() = 0;
  // UTF-8 text at the cursor, no line end added.
  virtual void Write(std::string_view text) = 0;
  // Moves to the start of the next line.
  virtual void EndLine() = 0;
  // Starts one answer and gives its bytes, read as far as the reader needs (ReadInteger in
  // input/integer_input.h reads to the end of the answer's line). Valid until the next call on
  // the console. A terminal shows the prompt written so far while the answer is typed.
  virtual ByteSource& Answer() = 0;
  // Blocks until one key is pressed; no echo, the key is not used. End of input counts as a key.
  virtual void WaitKey() = 0;

  // Where the program is, for the run-time error line ("ReadCoefficients (A)").
  void SetLocation(std::string location) { location_ = std::move(location); }
  const std::string& Location() const { return location_; }

 private:
  std::string location_;
};

// Writes the text and a line end.
inline void WriteLn(Console& console, std::string_view text = {}) {
  if (!text.empty()) console.Write(text);
  console.EndLine();
}

}  // namespace conic
