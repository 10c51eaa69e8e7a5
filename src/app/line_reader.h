// Reads a file descriptor a line at a time in memory bounded by what it keeps of a line: a line
// longer than that is cut while it is read, and its rest is skipped unseen, so no input makes it
// hold more than the kept part and one block. It takes what each read(2) gives, so a line typed
// on a terminal is handed on as soon as it is entered.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace conic {

class LineReader {
 public:
  // Keeps at most `keep` bytes of each line.
  LineReader(int fd, std::size_t keep);

  // The next line without its '\n' (the last one may have none), cut to `keep` bytes; valid
  // until the next call. False at the end of the input or when it cannot be read (failed()).
  bool Next(std::string_view& line);
  bool failed() const { return failed_; }

 private:
  // Reads the next block; false at the end of the input or on an error.
  bool Fill();

  const int fd_;
  const std::size_t keep_;
  std::vector<char> block_;
  std::size_t begin_ = 0, end_ = 0;  // the bytes of block_ not yet handed on
  std::string spanning_;             // the kept part of a line that spans blocks
  bool at_end_ = false;
  bool failed_ = false;
};

}  // namespace conic
