// The text console the stages talk to: clear, write, line end, read an integer, wait for a key.
// Implemented by the real terminal (terminal_console) and by the scripted test console.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace conic {

class Console {
 public:
  virtual ~Console() = default;

  // Empty screen, cursor top left.
  virtual void ClearScreen() = 0;
  // UTF-8 text at the cursor, no line end added.
  virtual void Write(std::string_view text) = 0;
  // Moves to the start of the next line.
  virtual void EndLine() = 0;
  // Reads one integer (blanks and line ends before it skipped; decimal with an optional sign, or
  // "$" and hex digits, a sign before the "$"; 32-bit range), then discards the rest of its line.
  // Throws RuntimeError: kNotAnInteger for a bad answer, kReadFailed when input ends.
  virtual int32_t ReadInteger() = 0;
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
