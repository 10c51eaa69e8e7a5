#include "platform/native/terminal_input.h"

#include <errno.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>

namespace conic {

int TerminalInput::Next() {
  if (start_ == end_ && FillOnce(true) != Read::kData) return -1;
  return buffer_[start_++];
}

int TerminalInput::NextUnlessInterrupted() {
  if (start_ == end_) {
    const Read read = FillOnce(false);
    if (read == Read::kEnd) return -1;
    if (read == Read::kInterrupted) return kInterrupted;
  }
  return buffer_[start_++];
}

bool TerminalInput::Fill() { return FillOnce(true) == Read::kData; }

TerminalInput::Read TerminalInput::FillOnce(bool retry_interrupted) {
  start_ = end_ = 0;
  for (;;) {
    const ssize_t n = read(fd_, buffer_, sizeof buffer_);
    if (n > 0) {
      end_ = static_cast<size_t>(n);
      return Read::kData;
    }
    if (n == 0) return Read::kEnd;
    if (errno == EINTR) {
      if (retry_interrupted) continue;
      return Read::kInterrupted;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd entry = {fd_, POLLIN, 0};
      poll(&entry, 1, -1);
      continue;
    }
    return Read::kEnd;  // a read error ends the input like its end does
  }
}

bool TerminalInput::WaitReadable(int timeout_ms) const {
  if (timeout_ms < 0) return true;  // the read itself blocks
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd entry = {fd_, POLLIN, 0};
    const int ready = poll(&entry, 1, left > 0 ? static_cast<int>(left) : 0);
    if (ready > 0) return true;  // data, end of input or an error: the read tells which
    if (ready == 0) return false;
    if (errno != EINTR) return true;
  }
}

}  // namespace conic
