#include "platform/native/input_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace conic {
namespace {

// The file opened for reading; a folder, which open() accepts, refused as EISDIR.
int OpenForReading(const std::string& path) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throw FileReadError(path, errno);
  struct stat info;
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd);
    throw FileReadError(path, error);
  }
  return fd;
}

}  // namespace

FileReadError::FileReadError(std::string path, int error)
    : Failure(kReadFailed, "conic: cannot read '" + path + "': " + std::strerror(error)),
      path_(std::move(path)),
      error_(error) {}

bool PathExists(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0;
}

void ReadStandardInputFrom(const std::string& path) {
  const int fd = OpenForReading(path);
  if (fd == STDIN_FILENO) return;  // standard input was closed, and the file took its place
  const bool moved = ::dup2(fd, STDIN_FILENO) == STDIN_FILENO;
  const int error = errno;
  ::close(fd);
  if (!moved) throw FileReadError(path, error);
}

std::string ReadFileStart(const std::string& path, std::size_t max_bytes) {
  const int fd = OpenForReading(path);
  std::string bytes(max_bytes + 1, '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      throw FileReadError(path, error);
    }
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(done);
  return bytes;
}

bool StandardInputAwaitsTyping() {
#ifdef __EMSCRIPTEN__
  // Under node (the command's WebAssembly build) descriptor 0 can be neither polled nor told
  // from a terminal; that build reads what it is given and says nothing.
  return false;
#else
  if (::isatty(STDIN_FILENO) != 1) return false;
  // In the terminal's line mode the descriptor is readable only once a whole line has come.
  pollfd input{STDIN_FILENO, POLLIN, 0};
  int ready;
  do {
    ready = ::poll(&input, 1, 0);
  } while (ready < 0 && errno == EINTR);
  return ready == 0;
#endif
}

}  // namespace conic
