#include "platform/native/terminal_console.h"

#include <errno.h>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <chrono>
#include <cstdlib>
#include <iterator>

#include "core/failure.h"

namespace conic {
namespace {

// What a fatal signal during a key wait must put back before the process dies. Only one console
// holds the terminal in key mode at a time.
volatile sig_atomic_t g_mode_fd = -1;
termios g_saved_mode;
termios g_key_mode;

constexpr int kFatalSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction g_previous_fatal[std::size(kFatalSignals)];
bool g_fatal_installed[std::size(kFatalSignals)];
struct sigaction g_previous_stop;
bool g_stop_installed = false;

void RestoreModeAndDie(int signal_number) {
  const int saved_errno = errno;
  if (g_mode_fd >= 0) tcsetattr(g_mode_fd, TCSANOW, &g_saved_mode);
  for (size_t i = 0; i < std::size(kFatalSignals); ++i) {
    if (kFatalSignals[i] == signal_number) sigaction(signal_number, &g_previous_fatal[i], nullptr);
  }
  // Delivered with its previous (normally default) action once this handler returns, so the
  // exit status still shows the signal.
  raise(signal_number);
  errno = saved_errno;
}

// A library may end the process with exit() in the middle of a key wait (Xlib does when the
// window's display goes away): the terminal gets its mode back on that way out too.
void RestoreModeAtExit() {
  if (g_mode_fd >= 0) tcsetattr(g_mode_fd, TCSANOW, &g_saved_mode);
}

// Ctrl-Z: give the shell its mode back while stopped, take key mode again when continued.
void RestoreModeAndStop(int) {
  const int saved_errno = errno;
  if (g_mode_fd >= 0) tcsetattr(g_mode_fd, TCSANOW, &g_saved_mode);
  struct sigaction ours;
  sigaction(SIGTSTP, &g_previous_stop, &ours);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);
  // Here again after SIGCONT.
  sigaction(SIGTSTP, &ours, nullptr);
  if (g_mode_fd >= 0) tcsetattr(g_mode_fd, TCSANOW, &g_key_mode);
  errno = saved_errno;
}

void InstallHandlers() {
  struct sigaction action = {};
  sigemptyset(&action.sa_mask);
  for (int s : kFatalSignals) sigaddset(&action.sa_mask, s);
  sigaddset(&action.sa_mask, SIGTSTP);
  for (size_t i = 0; i < std::size(kFatalSignals); ++i) {
    sigaction(kFatalSignals[i], nullptr, &g_previous_fatal[i]);
    // A signal the process ignores (a background job's SIGINT) stays ignored.
    g_fatal_installed[i] = g_previous_fatal[i].sa_handler != SIG_IGN;
    if (g_fatal_installed[i]) {
      action.sa_handler = RestoreModeAndDie;
      sigaction(kFatalSignals[i], &action, nullptr);
    }
  }
  sigaction(SIGTSTP, nullptr, &g_previous_stop);
  g_stop_installed = g_previous_stop.sa_handler == SIG_DFL;
  if (g_stop_installed) {
    action.sa_handler = RestoreModeAndStop;
    sigaction(SIGTSTP, &action, nullptr);
  }
}

void RemoveHandlers() {
  for (size_t i = 0; i < std::size(kFatalSignals); ++i) {
    if (g_fatal_installed[i]) sigaction(kFatalSignals[i], &g_previous_fatal[i], nullptr);
    g_fatal_installed[i] = false;
  }
  if (g_stop_installed) sigaction(SIGTSTP, &g_previous_stop, nullptr);
  g_stop_installed = false;
}

// Waits until fd is readable; false when timeout_ms passed first (negative waits forever).
bool WaitReadable(int fd, int timeout_ms) {
  if (timeout_ms < 0) return true;  // the read itself blocks
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd entry = {fd, POLLIN, 0};
    const int ready = poll(&entry, 1, left > 0 ? static_cast<int>(left) : 0);
    if (ready > 0) return true;  // data, end of input or an error: the read tells which
    if (ready == 0) return false;
    if (errno != EINTR) return true;
  }
}

// Length of the UTF-8 sequence that starts with `lead`, at least 1.
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::string NormalisedName(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c >= 'a' && c <= 'z')
      out.push_back(static_cast<char>(c - 'a' + 'A'));
    else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
      out.push_back(c);
  }
  return out;
}

// The character set part of a locale name such as "ru_RU.KOI8-R@euro".
std::string_view CodesetOfLocaleName(std::string_view name) {
  const size_t dot = name.find('.');
  if (dot == std::string_view::npos) return {};
  name.remove_prefix(dot + 1);
  return name.substr(0, name.find('@'));
}

}  // namespace

std::string ConsoleCharset(std::string_view codeset) {
  // Locale names spell the sets many ways ("koi8r", "ISO8859-5"); iconv gets one spelling.
  struct Alias {
    std::string_view normalised;
    const char* iconv_name;
  };
  static constexpr Alias kCyrillic[] = {{"CP866", "CP866"},
                                        {"IBM866", "CP866"},
                                        {"866", "CP866"},
                                        {"KOI8R", "KOI8-R"},
                                        {"KOI8U", "KOI8-U"},
                                        {"KOI8RU", "KOI8-RU"},
                                        {"CP1251", "CP1251"},
                                        {"WINDOWS1251", "CP1251"},
                                        {"ISO88595", "ISO-8859-5"},
                                        {"CYRILLIC", "ISO-8859-5"},
                                        {"CP855", "CP855"},
                                        {"IBM855", "CP855"},
                                        {"MACCYRILLIC", "MAC-CYRILLIC"},
                                        {"MACUKRAINIAN", "MAC-UK"}};
  const std::string name = NormalisedName(codeset);
  for (const Alias& alias : kCyrillic) {
    if (name == alias.normalised) return alias.iconv_name;
  }
  return {};
}

int TerminalConsole::Input::Next() {
  if (start_ == end_ && !Fill()) return -1;
  return buffer_[start_++];
}

bool TerminalConsole::Input::Fill() {
  start_ = end_ = 0;
  for (;;) {
    const ssize_t n = read(fd_, buffer_, sizeof buffer_);
    if (n > 0) {
      end_ = static_cast<size_t>(n);
      return true;
    }
    if (n == 0) return false;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd entry = {fd_, POLLIN, 0};
      poll(&entry, 1, -1);
      continue;
    }
    return false;  // a read error ends the input like its end does
  }
}

TerminalConsole::TerminalConsole(int input_fd, int output_fd, std::string charset)
    : input_(input_fd), output_fd_(output_fd) {
  signal(SIGPIPE, SIG_IGN);
  input_is_terminal_ = isatty(input_fd) && tcgetattr(input_fd, &saved_mode_) == 0;
  output_is_terminal_ = isatty(output_fd);
  if (!charset.empty() && NormalisedName(charset) != "UTF8") {
    const iconv_t cd = iconv_open(charset.c_str(), "UTF-8");
    if (cd != reinterpret_cast<iconv_t>(-1)) {
      converter_ = cd;
      charset_ = std::move(charset);
    }
  }
}

TerminalConsole::~TerminalConsole() {
  if (key_mode_depth_ > 0) {
    key_mode_depth_ = 1;
    LeaveKeyMode();
  }
  if (converter_) iconv_close(static_cast<iconv_t>(converter_));
}

void TerminalConsole::ClearScreen() {
  if (output_is_terminal_) WriteBytes("\x1b[2J\x1b[H");
}

void TerminalConsole::Write(std::string_view text) {
  if (converter_)
    WriteBytes(Convert(text));
  else
    WriteBytes(text);
}

void TerminalConsole::EndLine() { WriteBytes("\n"); }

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

std::string TerminalConsole::Convert(std::string_view utf8) const {
  const iconv_t cd = static_cast<iconv_t>(converter_);
  std::string out(utf8.size() + 16, '\0');
  char* in = const_cast<char*>(utf8.data());
  size_t in_left = utf8.size();
  size_t used = 0;
  while (in_left > 0) {
    char* to = out.data() + used;
    size_t to_left = out.size() - used;
    const size_t result = iconv(cd, &in, &in_left, &to, &to_left);
    used = out.size() - to_left;
    if (result != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
      continue;
    }
    // A character the set lacks (or a broken sequence): the box line becomes "-", the rest "?".
    const size_t skip = std::min(SequenceLength(static_cast<unsigned char>(*in)), in_left);
    const bool box_line = std::string_view(in, skip) == "\u2500";
    if (used == out.size()) out.resize(out.size() * 2);
    out[used++] = box_line ? '-' : '?';
    in += skip;
    in_left -= skip;
  }
  out.resize(used);
  return out;
}

int32_t TerminalConsole::ReadInteger() { return ReadIntegerFrom(input_); }

void TerminalConsole::WaitKey() { WaitKeyFor(-1); }

bool TerminalConsole::WaitKeyFor(int timeout_ms) {
  if (input_.HasBuffered()) {  // typed ahead
    input_.Consume(1);
    return true;
  }
  if (!input_is_terminal_) {
    if (!WaitReadable(input_.fd(), timeout_ms)) return false;
    if (input_.Fill()) input_.Consume(1);
    return true;  // a byte, or the end of input, which counts as the key
  }
  KeyModeScope scope(*this);
  return TakeKey(timeout_ms);
}

bool TerminalConsole::TakeKey(int timeout_ms) {
  if (!WaitReadable(input_.fd(), timeout_ms)) return false;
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
  assert(g_mode_fd < 0 && "Only one console may hold the terminal in key mode at a time.");
  // The mode may have changed since construction (a shell job control stop, for instance).
  tcgetattr(input_.fd(), &saved_mode_);
  termios key = saved_mode_;
  key.c_lflag &= ~(ICANON | ECHO | ECHONL);
  key.c_cc[VMIN] = 1;
  key.c_cc[VTIME] = 0;
  g_saved_mode = saved_mode_;
  g_key_mode = key;
  // Both modes are in place before a handler can see the descriptor.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  g_mode_fd = input_.fd();
  static const bool at_exit_registered = std::atexit(RestoreModeAtExit) == 0;
  (void)at_exit_registered;
  InstallHandlers();
  tcsetattr(input_.fd(), TCSANOW, &key);
}

void TerminalConsole::LeaveKeyMode() {
  if (!input_is_terminal_ || key_mode_depth_ == 0 || --key_mode_depth_ > 0) return;
  tcsetattr(input_.fd(), TCSANOW, &saved_mode_);
  RemoveHandlers();
  g_mode_fd = -1;
}

TerminalConsole::KeyModeScope::KeyModeScope(TerminalConsole& console) : console_(console) {
  console_.EnterKeyMode();
}

TerminalConsole::KeyModeScope::~KeyModeScope() { console_.LeaveKeyMode(); }

std::unique_ptr<TerminalConsole> MakeTerminalConsole() {
  // Only the character set is taken from the locale; numbers and messages stay in the C locale.
  std::string codeset;
  const char* previous = setlocale(LC_CTYPE, nullptr);
  const std::string previous_name = previous ? previous : "C";
  if (setlocale(LC_CTYPE, "")) {
    codeset = nl_langinfo(CODESET);
  } else {
    // The locale is not installed; its name still says what the terminal shows.
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
      const char* value = std::getenv(variable);
      if (value && *value) {
        codeset = CodesetOfLocaleName(value);
        break;
      }
    }
  }
  setlocale(LC_CTYPE, previous_name.c_str());
  return std::make_unique<TerminalConsole>(STDIN_FILENO, STDOUT_FILENO, ConsoleCharset(codeset));
}

}  // namespace conic
