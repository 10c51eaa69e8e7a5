// PNG files of the 640x480 screen: written as a 16-colour palette image by the off-screen
// screen of `--png`, read back (any PNG, mapped to the palette) by the golden-screen tests.
#pragma once

#include <optional>
#include <string>

#include "screen/screen.h"

namespace conic {

// Writes the screen to `path`, replacing a file there whole (WriteFileAtomically: a link is
// written through, a device or a named pipe in place). Throws Failure(kPngWriteFailed, "conic:
// cannot write PNG file '<path>': <reason>"), the path quoted, and leaves nothing behind when it
// cannot.
void WritePngFile(const Screen& screen, const std::string& path);

// WritePngFile in two steps, for a screen that is gone by the time its file is written: the
// file's bytes now, written by Write later. Write throws what WritePngFile would have thrown,
// a failure to encode included.
class EncodedPng {
 public:
  explicit EncodedPng(const Screen& screen);
  void Write(const std::string& path) const;

 private:
  std::string bytes_;
  std::string error_;  // why the screen could not be encoded, empty when it was
};

// Checks, without creating anything, that WritePngFile could create or replace `path`
// (CheckFileWritable). Throws the same Failure as WritePngFile when it could not. A path that
// passes may still fail when written (a full disk).
void CheckPngPath(const std::string& path);

// The screen a 640x480 PNG shows, or nothing when the file cannot be read, has another size, or
// holds a colour outside the palette (`error` then says why).
std::optional<Screen> ReadPngFile(const std::string& path, std::string* error = nullptr);

}  // namespace conic
