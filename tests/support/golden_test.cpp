// The rule every golden follows (support/golden.h), on goldens of the test's own in a
// temporary folder: a match, a mismatch and what it leaves, an update and an update that fails.
#include "support/golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace conic::testing {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class GoldenRule : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("conic_golden_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir_);
    before_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    unsetenv("CONIC_UPDATE_GOLDENS");
    fs::current_path(before_);
    fs::remove_all(dir_);
  }
  fs::path dir_, before_;
};

// Cases checked against Python's difflib.unified_diff(n=1), which the scripts' goldens use.
TEST(UnifiedDiff, WritesTheChangedLinesWithOneLineOfContext) {
  struct Case {
    const char* before;
    const char* after;
    const char* diff;
  };
  const Case cases[] = {
      {"a\nb\n", "a\nb\n", ""},
      {"a\nb\nc\n", "a\nB\nc\n", "--- g\n+++ a\n@@ -1,3 +1,3 @@\n a\n-b\n+B\n c\n"},
      {"a\nb\nc\nd\ne\nf\ng\n", "A\nb\nc\nd\ne\nf\nG\n",
       "--- g\n+++ a\n@@ -1,2 +1,2 @@\n-a\n+A\n b\n@@ -6,2 +6,2 @@\n f\n-g\n+G\n"},
      {"a\nb\nc\nd\n", "A\nb\nc\nD\n", "--- g\n+++ a\n@@ -1,4 +1,4 @@\n-a\n+A\n b\n c\n-d\n+D\n"},
      {"a\n", "a\nb", "--- g\n+++ a\n@@ -1 +1,2 @@\n a\n+b\n"},
      {"", "x\n", "--- g\n+++ a\n@@ -0,0 +1 @@\n+x\n"},
      {"x\ny\n", "", "--- g\n+++ a\n@@ -1,2 +0,0 @@\n-x\n-y\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnifiedDiff(c.before, c.after, "g", "a"), c.diff) << c.before << "|" << c.after;
  }
}

TEST_F(GoldenRule, AMatchPassesAndLeavesNothing) {
  Write(dir_ / "out.txt", "one\ntwo\n");
  EXPECT_TRUE(MatchesGoldenFile("one\ntwo\n", (dir_ / "out.txt").string()));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(GoldenRule, AMismatchWritesTheOutputAndTheDiffAndSaysHowToUpdate) {
  const fs::path golden = dir_ / "sub" / "out.txt";
  fs::create_directories(golden.parent_path());
  Write(golden, "one\ntwo\nthree\n");
  const ::testing::AssertionResult result = MatchesGoldenFile("one\n2\nthree\n", golden.string());
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(
      message.find("golden " + golden.string() + " differs from line 2 on: 1 lines out, 1 in."),
      std::string::npos)
      << message;
  EXPECT_NE(message.find("rerun with CONIC_UPDATE_GOLDENS=1"), std::string::npos) << message;
  EXPECT_EQ(Read(dir_ / "out_actual.txt"), "one\n2\nthree\n");
  const std::string diff = Read(dir_ / "out_diff.txt.diff");
  EXPECT_NE(diff.find("@@ -1,3 +1,3 @@\n one\n-two\n+2\n three\n"), std::string::npos) << diff;
  EXPECT_NE(message.find(diff), std::string::npos) << "the diff follows the message";
  EXPECT_EQ(Read(golden), "one\ntwo\nthree\n");
}

TEST_F(GoldenRule, AMissingGoldenIsUnreadableAndTheOutputIsWritten) {
  const ::testing::AssertionResult result = MatchesGoldenFile("new\n", (dir_ / "new.md").string());
  ASSERT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("new.md is unreadable (No such file or directory)"),
            std::string::npos)
      << result.message();
  EXPECT_EQ(Read(dir_ / "new_actual.md"), "new\n");
  EXPECT_FALSE(fs::exists(dir_ / "new_diff.md.diff"));
}

TEST_F(GoldenRule, AnUpdateRewritesTheGoldenAndFailsWhenItCannot) {
  setenv("CONIC_UPDATE_GOLDENS", "1", 1);
  Write(dir_ / "out.txt", "old\n");
  EXPECT_TRUE(MatchesGoldenFile("new\n", (dir_ / "out.txt").string()));
  EXPECT_EQ(Read(dir_ / "out.txt"), "new\n");
  EXPECT_FALSE(fs::exists(dir_ / "out_actual.txt"));

  const fs::path nowhere = dir_ / "missing" / "out.txt";
  const ::testing::AssertionResult result = MatchesGoldenFile("new\n", nowhere.string());
  ASSERT_FALSE(result);
  EXPECT_EQ(
      std::string(result.message()).rfind("cannot update golden " + nowhere.string() + ": ", 0), 0u)
      << result.message();
}

}  // namespace
}  // namespace conic::testing
