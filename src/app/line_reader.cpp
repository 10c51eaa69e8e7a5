#include "app/line_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace conic {
namespace {

constexpr std::size_t kBlock = std::size_t{1} << 16;

}  // namespace

LineReader::LineReader(int fd, std::size_t keep) : fd_(fd), keep_(keep), block_(kBlock) {}

bool LineReader::Fill() {
  begin_ = end_ = 0;
  if (at_end_) return false;
  for (;;) {
    const ssize_t n = ::read(fd_, block_.data(), block_.size());
    if (n > 0) {
      end_ = static_cast<std::size_t>(n);
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    failed_ = n < 0;
    at_end_ = true;
    return false;
  }
}

bool LineReader::Next(std::string_view& line) {
  bool spanning = false;
  spanning_.clear();
  for (;;) {
    if (begin_ == end_ && !Fill()) {
      line = spanning_;
      return spanning;
    }
    const char* start = block_.data() + begin_;
    const std::size_t available = end_ - begin_;
    const char* newline = static_cast<const char*>(std::memchr(start, '\n', available));
    const std::size_t length =
        newline != nullptr ? static_cast<std::size_t>(newline - start) : available;
    begin_ += length + (newline != nullptr ? 1 : 0);
    // A whole line in the block, the common case, is handed on where it lies.
    if (!spanning && newline != nullptr && length <= keep_) {
      line = std::string_view(start, length);
      return true;
    }
    spanning = true;
    spanning_.append(start, std::min(length, keep_ - spanning_.size()));
    if (newline != nullptr) {
      line = spanning_;
      return true;
    }
  }
}

}  // namespace conic
