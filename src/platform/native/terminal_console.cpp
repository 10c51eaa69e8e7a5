#include "platform/native/terminal_console.h"

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include "core/failure.h"

namespace conic {

int TerminalConsole::EditedLines::Next() {
  while (at_ == line_.size()) {
    if (ended_) return -1;
    std::optional<std::string> line = editor_.ReadLine(prompt_);
    if (editor_.TakeWriteFailure()) throw RuntimeError(kWriteFailed);
    prompt_.clear();
    if (!line) {
      ended_ = true;
      return -1;
    }
    line_ = std::move(*line);
    at_ = 0;
  }
  return static_cast<unsigned char>(line_[at_++]);
}

TerminalConsole::TerminalConsole(int input_fd, int output_fd, std::string charset, bool line_editor)
    : input_(input_fd), output_fd_(output_fd), charset_(std::move(charset)) {
  signal(SIGPIPE, SIG_IGN);
  termios mode;
  input_is_terminal_ = isatty(input_fd) && tcgetattr(input_fd, &mode) == 0;
  output_is_terminal_ = isatty(output_fd);
  if (line_editor && input_is_terminal_ && output_is_terminal_) {
    editor_ = LineEditor::Open(input_, output_fd, charset_, [this](std::string_view bytes) {
      try {
        WriteBytes(bytes);
        return true;
      } catch (const RuntimeError&) {
        return false;
      }
    });
  }
}

TerminalConsole::~TerminalConsole() {
  try {
    FlushPrompt();
  } catch (const RuntimeError&) {
    // The run is over either way; its status is already decided.
  }
  if (editor_) editor_->Release();
  key_mode_.reset();
}

void TerminalConsole::ClearScreen() {
  FlushPrompt();
  if (output_is_terminal_) WriteBytes("\x1b[2J\x1b[H");
}

void TerminalConsole::Write(std::string_view text) {
  if (!editor_) {
    WriteBytes(charset_.FromUtf8(text));
    return;
  }
  const size_t line_end = text.rfind('\n');
  if (line_end == std::string_view::npos) {
    prompt_.append(text);
    return;
  }
  prompt_.append(text.substr(0, line_end + 1));
  const std::string whole_lines = std::move(prompt_);
  prompt_ = text.substr(line_end + 1);
  WriteBytes(charset_.FromUtf8(whole_lines));
}

void TerminalConsole::EndLine() {
  FlushPrompt();
  WriteBytes("\n");
}

void TerminalConsole::FlushPrompt() {
  if (prompt_.empty()) return;
  const std::string text = std::move(prompt_);
  prompt_.clear();
  WriteBytes(charset_.FromUtf8(text));
}

void TerminalConsole::WriteBytes(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(output_fd_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd entry = {output_fd_, POLLOUT, 0};
      poll(&entry, 1, -1);
      continue;
    }
    throw RuntimeError(kWriteFailed);
  }
}

ByteSource& TerminalConsole::Answer() {
  if (!editor_) return input_;
  edited_answer_.emplace(*editor_, std::move(prompt_));
  prompt_.clear();
  return *edited_answer_;
}

void TerminalConsole::WaitKey() { WaitKeyFor(-1); }

bool TerminalConsole::WaitKeyFor(int timeout_ms) {
  FlushPrompt();
  if (editor_) editor_->Release();
  if (input_.HasBuffered()) {  // typed ahead
    input_.Consume(1);
    return true;
  }
  if (!input_is_terminal_) {
    if (!input_.WaitReadable(timeout_ms)) return false;
    if (input_.Fill()) input_.Consume(1);
    return true;  // a byte, or the end of input, which counts as the key
  }
  KeyModeScope scope(*this);
  return TakeKey(timeout_ms);
}

bool TerminalConsole::TakeKey(int timeout_ms) {
  if (!input_.WaitReadable(timeout_ms)) return false;
  // One key may send several bytes (an arrow, a Cyrillic letter in UTF-8): all of them are the
  // one key, so none is left to end the next wait.
  unsigned char key[64];
  for (;;) {
    const ssize_t n = read(input_.fd(), key, sizeof key);
    if (n < 0 && errno == EINTR) continue;
    return true;  // a key, or a hang-up or error, which ends the wait like the end of input
  }
}

void TerminalConsole::EnterKeyMode() {
  if (!input_is_terminal_ || key_mode_depth_++ > 0) return;
  if (editor_) editor_->Release();  // one hold of the terminal at a time
  key_mode_.emplace(input_.fd());
  termios key = key_mode_->saved();
  key.c_lflag &= ~(ICANON | ECHO | ECHONL);
  key.c_cc[VMIN] = 1;
  key.c_cc[VTIME] = 0;
  key_mode_->Apply(key);
}

void TerminalConsole::LeaveKeyMode() {
  if (!input_is_terminal_ || key_mode_depth_ == 0 || --key_mode_depth_ > 0) return;
  key_mode_.reset();
}

TerminalConsole::KeyModeScope::KeyModeScope(TerminalConsole& console) : console_(console) {
  console_.EnterKeyMode();
}

TerminalConsole::KeyModeScope::~KeyModeScope() { console_.LeaveKeyMode(); }

std::unique_ptr<TerminalConsole> MakeTerminalConsole() {
  return std::make_unique<TerminalConsole>(STDIN_FILENO, STDOUT_FILENO, LocaleConsoleCharset(),
                                           /*line_editor=*/true);
}

}  // namespace conic
