// The PNG file of the screen, and the off-screen screen of --png that writes it when it closes.
#include "platform/native/png_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/failure.h"
#include "platform/native/displays.h"
#include "platform/null/scripted_console.h"
#include "plot/screen_graphics.h"
#include "support/failure_check.h"

namespace conic {
namespace {

namespace fs = std::filesystem;

class PngFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("conic_png_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

// Every colour of the palette, a line and some text.
Screen Sample() {
  Screen screen;
  for (int colour = 0; colour < 16; ++colour) {
    for (int x = 0; x < 40; ++x) screen.Line(colour * 40 + x, 0, colour * 40 + x, 20, colour);
  }
  screen.Line(-50, 479, 700, 30, 4);
  screen.OutTextXY(260, 240, "Nothing to draw", 15);
  return screen;
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(PngFileTest, WritesA640By480PaletteImageThatReadsBackTheSame) {
  const Screen screen = Sample();
  WritePngFile(screen, Path("sample.png"));

  const std::string bytes = Bytes(Path("sample.png"));
  ASSERT_GT(bytes.size(), 33u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  EXPECT_EQ(bytes.substr(12, 4), "IHDR");
  EXPECT_EQ(bytes.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\xe0", 8));  // 640 x 480
  EXPECT_EQ(bytes[25], 3);                                                     // palette colour

  std::string error;
  const auto read = ReadPngFile(Path("sample.png"), &error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_EQ(*read, screen);
}

TEST_F(PngFileTest, AnUnwritablePathFailsWithStatus3AndLeavesNoFile) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {Path("missing/dir/graph.png"), "No such file or directory"},
      {dir_.string(), "Is a directory"},
  };
  for (const auto& [path, reason] : cases) {
    EXPECT_FAILURE(WritePngFile(Sample(), path), kPngWriteFailed,
                   "conic: cannot write PNG file '" + path + "': " + reason);
  }
  EXPECT_FALSE(fs::exists(Path("missing")));
}

TEST_F(PngFileTest, ReadingRejectsOtherSizesAndMissingFiles) {
  std::string error;
  EXPECT_FALSE(ReadPngFile(Path("none.png"), &error).has_value());
  EXPECT_NE(error.find("none.png"), std::string::npos);
  std::ofstream(Path("junk.png")) << "not a png";
  EXPECT_FALSE(ReadPngFile(Path("junk.png"), &error).has_value());
}

TEST_F(PngFileTest, TheOffScreenScreenIsWrittenWhenItClosesAndNeverWaits) {
  const auto display = MakePngDisplay(Path("graph.png"));
  ScreenGraphics screen_graphics(*display);
  ScreenGraphics* const graphics = &screen_graphics;
  int16_t driver = 0, mode = 0;
  graphics->InitGraph(driver, mode, "");
  graphics->SetColor(5);
  graphics->Line(0, 0, 639, 479);
  graphics->OutTextXY(10, 10, "x");
  graphics->WaitKey();  // returns at once: there is nobody to press a key
  EXPECT_FALSE(fs::exists(Path("graph.png")));
  graphics->CloseGraph();

  Screen expected;
  expected.Line(0, 0, 639, 479, 5);
  expected.OutTextXY(10, 10, "x", 5);
  const auto written = ReadPngFile(Path("graph.png"));
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(*written, expected);

  const auto unwritable_display = MakePngDisplay(Path("missing/graph.png"));
  ScreenGraphics unwritable_graphics(*unwritable_display);
  ScreenGraphics* const unwritable = &unwritable_graphics;
  unwritable->InitGraph(driver, mode, "");
  EXPECT_THROW(unwritable->CloseGraph(), Failure);
}

}  // namespace
}  // namespace conic
