// Where a command's input comes from, beside its command line: a file named on it, and standard
// input as a terminal someone is about to type into.
#pragma once

#include <cstddef>
#include <string>

#include "core/failure.h"

namespace conic {

// A named input file could not be opened or read; `error` is the errno, the caller words the
// message (in its language, with SystemErrorText).
class FileReadError : public Failure {
 public:
  FileReadError(std::string path, int error);
  const std::string& path() const { return path_; }
  int error() const { return error_; }

 private:
  std::string path_;
  int error_;
};

// Whether `path` names anything at all: a file, a folder, a device, a dangling link.
bool PathExists(const std::string& path);

// Makes the file at `path` the process's standard input (descriptor 0), so that whatever reads
// standard input reads the file. A folder is refused (EISDIR) rather than read as empty. Throws
// FileReadError.
void ReadStandardInputFrom(const std::string& path);

// The first `max_bytes` bytes of the file at `path` and one more when it is longer, so that the
// caller can tell. Throws FileReadError, also for a folder.
std::string ReadFileStart(const std::string& path, std::size_t max_bytes);

// Whether standard input is a terminal with nothing typed ahead (no whole line waiting): the
// moment to tell the user what the program waits for.
bool StandardInputAwaitsTyping();

}  // namespace conic
