#include "platform/native/atomic_file.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <vector>

namespace conic {
namespace {

[[noreturn]] void Fail(const std::string& path, int error) {
  throw FileWriteError(path, error, std::strerror(error));
}

// As many links as the kernel follows in one lookup before it calls the chain a loop.
constexpr int kMaxLinks = 40;

// What a write to a path replaces.
struct Destination {
  std::string target;     // the path with the links of its last component followed
  bool in_place = false;  // a device or a pipe, written to rather than replaced
  bool exists = false;
  struct stat info {};  // the existing file's
};

// The leading part of `path` up to and with its last '/', empty for a bare name.
std::string FolderPrefix(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ReadLink(const std::string& path, const std::string& named) {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (n < 0) Fail(named, errno);
    if (static_cast<std::size_t>(n) < buffer.size()) return std::string(buffer.data(), n);
    buffer.resize(buffer.size() * 2);
  }
}

// `path` with its last component's links followed, also to a file that does not exist yet (the
// kernel would create it there, and rename would replace the link instead). The folders on the
// way are left to the kernel.
std::string FollowLinks(const std::string& path) {
  std::string target = path;
  for (int followed = 0;; ++followed) {
    struct stat info;
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
    if (followed == kMaxLinks) Fail(path, ELOOP);
    const std::string link = ReadLink(target, path);
    // A relative link names its file from the link's own folder.
    target = link.front() == '/' ? link : FolderPrefix(target) + link;
  }
}

// Throws the FileWriteError that writing to `path` would meet, as far as it can be told beforehand.
Destination Examine(const std::string& path) {
  if (path.empty()) Fail(path, ENOENT);
  Destination d;
  if (::stat(path.c_str(), &d.info) == 0) {
    if (S_ISDIR(d.info.st_mode)) Fail(path, EISDIR);
    d.exists = true;
    if (!S_ISREG(d.info.st_mode)) {
      if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) Fail(path, errno);
      d.target = path;
      d.in_place = true;
      return d;
    }
  } else if (errno != ENOENT) {
    Fail(path, errno);
  }
  d.target = FollowLinks(path);
  if (d.exists && ::faccessat(AT_FDCWD, d.target.c_str(), W_OK, AT_EACCESS) != 0) Fail(path, errno);
  // The temporary file is made in the target's folder and renamed there.
  const std::string prefix = FolderPrefix(d.target);
  const std::string folder = prefix.empty() ? "." : prefix;
  struct stat parent;
  if (::stat(folder.c_str(), &parent) != 0) Fail(path, errno);
  if (!S_ISDIR(parent.st_mode)) Fail(path, ENOTDIR);
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) Fail(path, errno);
  // In a sticky folder (/tmp) only the file's owner, the folder's or root may rename over it.
  const uid_t user = ::geteuid();
  if (d.exists && (parent.st_mode & S_ISVTX) != 0 && user != 0 && d.info.st_uid != user &&
      parent.st_uid != user) {
    Fail(path, EPERM);
  }
  return d;
}

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void WriteInPlace(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) Fail(path, errno);
  const bool ok = WriteAll(fd, bytes);
  const int write_errno = errno;
  const bool closed = ::close(fd) == 0;
  if (!ok) Fail(path, write_errno);
  if (!closed) Fail(path, errno);
}

// The temporary file of the write in progress, for the signal handlers. Its name is copied here
// and marked live only while the signals are held off, so a handler sees it exactly while the
// file exists.
constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
char g_temporary[PATH_MAX];
volatile sig_atomic_t g_temporary_live = 0;
struct sigaction g_previous[std::size(kCleanedSignals)];
bool g_installed[std::size(kCleanedSignals)];

void RemoveTemporaryAndDie(int signal_number) {
  const int saved_errno = errno;
  if (g_temporary_live) ::unlink(g_temporary);
  for (std::size_t i = 0; i < std::size(kCleanedSignals); ++i) {
    if (kCleanedSignals[i] == signal_number) ::sigaction(signal_number, &g_previous[i], nullptr);
  }
  // Delivered with its previous (normally default) action once this handler returns, so the
  // exit status still shows the signal.
  ::raise(signal_number);
  errno = saved_errno;
}

// The handlers, for the length of one write.
class TemporaryCleanup {
 public:
  TemporaryCleanup() {
    struct sigaction action = {};
    action.sa_handler = RemoveTemporaryAndDie;
    ::sigemptyset(&action.sa_mask);
    for (int s : kCleanedSignals) ::sigaddset(&action.sa_mask, s);
    for (std::size_t i = 0; i < std::size(kCleanedSignals); ++i) {
      ::sigaction(kCleanedSignals[i], nullptr, &g_previous[i]);
      // A signal the process ignores (a background job's SIGINT) stays ignored.
      g_installed[i] = g_previous[i].sa_handler != SIG_IGN;
      if (g_installed[i]) ::sigaction(kCleanedSignals[i], &action, nullptr);
    }
  }
  ~TemporaryCleanup() {
    for (std::size_t i = 0; i < std::size(kCleanedSignals); ++i) {
      if (g_installed[i]) ::sigaction(kCleanedSignals[i], &g_previous[i], nullptr);
    }
  }
  TemporaryCleanup(const TemporaryCleanup&) = delete;
  TemporaryCleanup& operator=(const TemporaryCleanup&) = delete;
};

// The cleaned signals held off for the life of the scope.
class HeldSignals {
 public:
  HeldSignals() {
    sigset_t set;
    ::sigemptyset(&set);
    for (int s : kCleanedSignals) ::sigaddset(&set, s);
    ::sigprocmask(SIG_BLOCK, &set, &previous_);
  }
  ~HeldSignals() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t previous_;
};

// Permissions as a newly created file would get: 0666 less the umask, or the old file's.
mode_t ModeFor(const Destination& d) {
  if (d.exists) return d.info.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void CheckFileWritable(const std::string& path) { Examine(path); }

void WriteFileAtomically(const std::string& path, std::string_view bytes, Durability durability) {
  const Destination d = Examine(path);
  if (d.in_place) return WriteInPlace(path, bytes);
  // ".NAME.XXXXXX" beside the target; a name near the longest a folder takes is shortened.
  const std::string prefix = FolderPrefix(d.target);
  const std::string name = d.target.substr(prefix.size());
  std::string temp = prefix + "." + name.substr(0, NAME_MAX - 8) + ".XXXXXX";
  if (temp.size() >= sizeof g_temporary) Fail(path, ENAMETOOLONG);
  assert(!g_temporary_live && "WriteFileAtomically is not reentrant");

  const TemporaryCleanup cleanup;
  int fd;
  {
    const HeldSignals held;
    fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) Fail(path, errno);
    std::memcpy(g_temporary, temp.c_str(), temp.size() + 1);
    g_temporary_live = 1;
  }
  int error = 0;
  if (d.exists && (d.info.st_uid != ::geteuid() || d.info.st_gid != ::getegid()) &&
      ::fchown(fd, d.info.st_uid, d.info.st_gid) != 0) {
    // Only root may give a file away: the new one is then the writer's own.
  }
  if (::fchmod(fd, ModeFor(d)) != 0 || !WriteAll(fd, bytes) ||
      (durability == Durability::kSynced && ::fsync(fd) != 0)) {
    error = errno;
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  {
    const HeldSignals held;
    if (error == 0 && ::rename(temp.c_str(), d.target.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(temp.c_str());
    g_temporary_live = 0;
  }
  if (error != 0) Fail(path, error);
}

}  // namespace conic
