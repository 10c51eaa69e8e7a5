// Files replaced whole: the one way the program writes a picture to a path (`--png`, `conic
// figure -o`). The bytes go to a temporary file beside the target and are renamed over it, so the
// path shows the old file or the new one, never a part; the temporary file is taken away when
// the write fails and when SIGINT, SIGTERM, SIGHUP or SIGQUIT ends the process during it.
#pragma once

#include <string>
#include <string_view>

#include "core/failure.h"

namespace conic {

// The file could not be written; the caller words the message. `error` is the errno, `reason`
// the C library's words for it in the process's locale.
class FileWriteError : public Failure {
 public:
  FileWriteError(std::string path, int error, std::string reason)
      : Failure(kFigureWriteFailed, "conic: cannot write '" + path + "': " + reason),
        path_(std::move(path)),
        error_(error),
        reason_(std::move(reason)) {}
  const std::string& path() const { return path_; }
  int error() const { return error_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string path_;
  int error_;
  std::string reason_;
};

// Checks, creating nothing, that WriteFileAtomically(path, ...) would be let through: the path is
// no folder, an existing file may be written, and the folder of the file may take a new file and
// let it be renamed there. Throws the FileWriteError the write would throw. A path that passes may
// still fail when written (a full disk).
void CheckFileWritable(const std::string& path);

// Whether the bytes reach the disk before the rename shows them. Either way the path holds the old
// file or the whole new one while the system runs; kSynced (fsync before the rename) keeps that
// through a power cut as well, on any file system. kRenamed leaves it to the file system: ext4
// writes a file's data out before a rename that replaces another file commits, but a new file
// may come back empty after a cut. The fsync waits for the disk: about 0.3 ms on an idle machine,
// several ms when other writers keep the disk busy.
enum class Durability { kSynced, kRenamed };

// Writes `bytes` to `path` through a temporary file in the same folder and a rename. A symbolic
// link, or a chain of them, is followed to the file it names, which may not exist yet; the link
// stays. An existing file keeps its permissions (and its owner where the user may give it). A
// path that names a device or a named pipe (/dev/full, /dev/stdout on a pipe) is written in place.
// Throws FileWriteError, having left nothing behind.
void WriteFileAtomically(const std::string& path, std::string_view bytes,
                         Durability durability = Durability::kSynced);

}  // namespace conic
