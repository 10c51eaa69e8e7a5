#include "platform/native/terminal_mode.h"

#include <errno.h>
#include <signal.h>

#include <atomic>
#include <cassert>
#include <cstdlib>
#include <iterator>

namespace conic {
namespace {

// What a signal handler must put back. Only one hold exists at a time.
volatile sig_atomic_t g_mode_fd = -1;
volatile sig_atomic_t g_continued = 0;
termios g_saved_mode;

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

// A library may end the process with exit() in the middle of a hold (Xlib does when the
// window's display goes away): the terminal gets its mode back on that way out too.
void RestoreModeAtExit() {
  if (g_mode_fd >= 0) tcsetattr(g_mode_fd, TCSANOW, &g_saved_mode);
}

// Ctrl-Z: give the shell the user's mode while stopped, take the held one again when continued.
void RestoreModeAndStop(int) {
  const int saved_errno = errno;
  termios held;
  const bool have_held = g_mode_fd >= 0 && tcgetattr(g_mode_fd, &held) == 0;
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
  if (have_held) tcsetattr(g_mode_fd, TCSANOW, &held);
  g_continued = 1;
  errno = saved_errno;
}

void InstallHandlers() {
  struct sigaction action = {};
  sigemptyset(&action.sa_mask);
  for (int s : kFatalSignals) sigaddset(&action.sa_mask, s);
  sigaddset(&action.sa_mask, SIGTSTP);
  // No SA_RESTART: a read in progress returns EINTR, so the reader can redraw after a stop.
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

}  // namespace

TerminalModeHold::TerminalModeHold(int fd) : fd_(fd) {
  assert(g_mode_fd < 0 && "Only one TerminalModeHold may exist at a time.");
  // Taken now rather than once at start: a job control stop may have changed it since.
  tcgetattr(fd_, &saved_);
  g_saved_mode = saved_;
  // The mode is in place before a handler can see the descriptor.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  g_mode_fd = fd_;
  g_continued = 0;
  static const bool at_exit_registered = std::atexit(RestoreModeAtExit) == 0;
  (void)at_exit_registered;
  InstallHandlers();
}

TerminalModeHold::~TerminalModeHold() {
  tcsetattr(fd_, TCSANOW, &saved_);
  RemoveHandlers();
  g_mode_fd = -1;
}

void TerminalModeHold::Apply(const termios& mode) { tcsetattr(fd_, TCSANOW, &mode); }

void TerminalModeHold::Restore() { tcsetattr(fd_, TCSANOW, &saved_); }

bool TerminalModeHold::TakeContinued() {
  if (!g_continued) return false;
  g_continued = 0;
  return true;
}

}  // namespace conic
