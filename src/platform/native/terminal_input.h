// The console's one input buffer on a descriptor, shared by the integer reads, the line editor
// and the key waits, so that text typed or pasted ahead is taken in order by whichever asks next.
#pragma once

#include <cstddef>

#include "seams/console.h"

namespace conic {

class TerminalInput : public ByteSource {
 public:
  // Result of NextUnlessInterrupted when a signal handler ran during the wait.
  static constexpr int kInterrupted = -2;

  explicit TerminalInput(int fd) : fd_(fd) {}

  // The next byte, waiting for it; -1 at end of input or on a read error.
  int Next() override;
  // As Next, but returns kInterrupted when a signal arrives while waiting.
  int NextUnlessInterrupted();
  // Reads what the descriptor has now into the buffer; false at end of input.
  bool Fill();
  bool HasBuffered() const { return start_ < end_; }
  void Consume(size_t n) { start_ += n; }
  int fd() const { return fd_; }

  // Waits until the descriptor is readable; false when timeout_ms passed first (negative
  // waits forever, 0 only looks).
  bool WaitReadable(int timeout_ms) const;

 private:
  enum class Read { kData, kEnd, kInterrupted };
  Read FillOnce(bool retry_interrupted);

  int fd_;
  unsigned char buffer_[4096];
  size_t start_ = 0;
  size_t end_ = 0;
};

}  // namespace conic
