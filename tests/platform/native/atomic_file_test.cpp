// The file writer of --png and conic figure -o on a private folder: what it replaces, what it
// follows, what it leaves alone, and that a refusal leaves nothing behind. The permission cases,
// which need an ordinary user, and the signals are tested on the real binary (tests/e2e).
#include "platform/native/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace conic {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string t = (fs::temp_directory_path() / "conic_atomic_file_XXXXXX").string();
    ASSERT_NE(::mkdtemp(t.data()), nullptr);
    dir_ = t;
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Every name in the folder and its subfolders, relative to it, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir_))
      names.push_back(e.path().lexically_relative(dir_).string());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path dir_;
};

TEST_F(AtomicFile, WritesANewFileWithTheUmaskAndLeavesNoTemporary) {
  const fs::path p = dir_ / "a.svg";
  WriteFileAtomically(p, "hello");
  EXPECT_EQ(Slurp(p), "hello");
  EXPECT_EQ(Names(), std::vector<std::string>{"a.svg"});
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(fs::status(p).permissions(), static_cast<fs::perms>(0666 & ~mask));
}

TEST_F(AtomicFile, ReplacesAFileWholeKeepingItsPermissionsAndFollowsALink) {
  const fs::path p = dir_ / "a.svg";
  WriteFileAtomically(p, "a long old content");
  fs::permissions(p, static_cast<fs::perms>(0640));
  WriteFileAtomically(p, "new");
  EXPECT_EQ(Slurp(p), "new");
  EXPECT_EQ(fs::status(p).permissions(), static_cast<fs::perms>(0640));
  fs::create_symlink("a.svg", dir_ / "link.svg");
  WriteFileAtomically(dir_ / "link.svg", "through the link");
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.svg"));
  EXPECT_EQ(Slurp(p), "through the link");
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.svg", "link.svg"}));
}

// A link to a file not there yet is written through as well: the file appears where the last
// link of the chain points, each relative link read from its own folder, and every link stays.
TEST_F(AtomicFile, ALinkToAFileNotYetThereIsWrittenThrough) {
  fs::create_directories(dir_ / "sub" / "deep");
  struct Case {
    std::vector<std::pair<std::string, std::string>> links;  // link name -> what it holds
    std::string written;                                     // the path given
    std::string created;                                     // where the file appears
  } cases[] = {
      {{{"plain.svg", "new1.svg"}}, "plain.svg", "new1.svg"},
      {{{"sub/up.svg", "../new2.svg"}}, "sub/up.svg", "new2.svg"},
      {{{"chain.svg", "sub/step.svg"}, {"sub/step.svg", "deep/../../new3.svg"}},
       "chain.svg",
       "new3.svg"},
      {{{"absolute.svg", (dir_ / "sub" / "deep" / "new4.svg").string()}},
       "absolute.svg",
       "sub/deep/new4.svg"},
  };
  for (const Case& c : cases) {
    for (const auto& [name, to] : c.links) fs::create_symlink(to, dir_ / name);
    WriteFileAtomically(dir_ / c.written, c.created);
    EXPECT_EQ(Slurp(dir_ / c.created), c.created);
    for (const auto& [name, to] : c.links) {
      EXPECT_TRUE(fs::is_symlink(dir_ / name)) << name << " was replaced";
      EXPECT_EQ(fs::read_symlink(dir_ / name), to);
    }
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"absolute.svg", "chain.svg", "new1.svg", "new2.svg",
                                               "new3.svg", "plain.svg", "sub", "sub/deep",
                                               "sub/deep/new4.svg", "sub/step.svg", "sub/up.svg"}));
}

// A device takes the bytes where it is; even root's write must never put a file in its place.
TEST_F(AtomicFile, ADeviceIsWrittenInPlaceAndStays) {
  fs::create_symlink("/dev/null", dir_ / "null.svg");
  for (const fs::path& p : {fs::path("/dev/null"), dir_ / "null.svg"}) {
    WriteFileAtomically(p, "discarded");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
  }
  EXPECT_TRUE(fs::is_symlink(dir_ / "null.svg"));
  EXPECT_EQ(Names(), std::vector<std::string>{"null.svg"});
}

// A name as long as a folder takes still gets its temporary file beside it.
TEST_F(AtomicFile, TheLongestNameIsWritten) {
  const fs::path p = dir_ / std::string(NAME_MAX, 'n');
  WriteFileAtomically(p, "long");
  EXPECT_EQ(Slurp(p), "long");
  EXPECT_EQ(Names().size(), 1u);
}

TEST_F(AtomicFile, FailuresNameThePathAndLeaveNothing) {
  fs::create_symlink("loop_b", dir_ / "loop_a");
  fs::create_symlink("loop_a", dir_ / "loop_b");
  fs::create_symlink("missing/new.svg", dir_ / "to_missing_folder");
  struct Case {
    fs::path path;
    int error;
  } cases[] = {
      {dir_ / "missing" / "a.svg", ENOENT},
      {dir_, EISDIR},
      {dir_ / "loop_a", ELOOP},
      {dir_ / "to_missing_folder", ENOENT},
      {"", ENOENT},
      {"/dev/full", ENOSPC},
  };
  for (const Case& c : cases) {
    if (c.error != ENOSPC) {
      try {
        CheckFileWritable(c.path);
        ADD_FAILURE() << c.path << " passed the check";
      } catch (const FileWriteError& e) {
        EXPECT_EQ(e.reason(), std::strerror(c.error)) << c.path << " checked";
      }
    }
    try {
      WriteFileAtomically(c.path, std::string(100000, 'x'));
      ADD_FAILURE() << c.path << " was written";
    } catch (const FileWriteError& e) {
      EXPECT_EQ(e.status(), kFigureWriteFailed);
      EXPECT_EQ(e.path(), c.path.string());
      EXPECT_EQ(e.reason(), std::strerror(c.error)) << c.path;
      EXPECT_EQ(std::string(e.what()),
                "conic: cannot write '" + c.path.string() + "': " + std::strerror(c.error));
    }
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"loop_a", "loop_b", "to_missing_folder"}));
}

}  // namespace
}  // namespace conic
