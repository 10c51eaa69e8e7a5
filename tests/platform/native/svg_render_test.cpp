#include "platform/native/svg_render.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace conic {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\" viewBox=\"0 0 200 "
    "100\"><rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"#000\"/></svg>";

std::uint32_t BigEndian(const std::string& s, std::size_t at) {
  return (std::uint32_t{static_cast<unsigned char>(s[at])} << 24) |
         (std::uint32_t{static_cast<unsigned char>(s[at + 1])} << 16) |
         (std::uint32_t{static_cast<unsigned char>(s[at + 2])} << 8) |
         std::uint32_t{static_cast<unsigned char>(s[at + 3])};
}

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class AtomicWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string t = (fs::temp_directory_path() / "conic_svg_render_XXXXXX").string();
    ASSERT_NE(::mkdtemp(t.data()), nullptr);
    dir_ = t;
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path dir_;
};

TEST(RenderFigure, PngHasTheRequestedSizeAndTheSvgScaledToIt) {
  const std::string png = RenderFigure(kSvg, FigureFormat::kPng, 400, 200);
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_EQ(BigEndian(png, 16), 400u);
  EXPECT_EQ(BigEndian(png, 20), 200u);
}

TEST(RenderFigure, PdfIsOnePageOfTheSvgSizeAt96PerInch) {
  const std::string pdf = RenderFigure(kSvg, FigureFormat::kPdf, 200, 100);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 150 75 ]"), std::string::npos);
  EXPECT_EQ(pdf, RenderFigure(kSvg, FigureFormat::kPdf, 200, 100)) << "the same bytes each time";
}

TEST(RenderFigure, SvgIsTheTextItselfAndBadSvgIsAnError) {
  EXPECT_EQ(RenderFigure(kSvg, FigureFormat::kSvg, 1, 1), kSvg);
  EXPECT_THROW(RenderFigure("<svg", FigureFormat::kPng, 100, 100), FigureRenderError);
}

TEST_F(AtomicWrite, WritesANewFileWithTheUmaskAndLeavesNoTemporary) {
  const fs::path p = dir_ / "a.svg";
  WriteFileAtomically(p, "hello");
  EXPECT_EQ(Slurp(p), "hello");
  EXPECT_EQ(Names(), std::vector<std::string>{"a.svg"});
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(fs::status(p).permissions(), static_cast<fs::perms>(0666 & ~mask));
}

TEST_F(AtomicWrite, ReplacesAFileWholeKeepingItsPermissionsAndFollowsALink) {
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

TEST_F(AtomicWrite, FailuresNameThePathAndLeaveNothing) {
  struct Case {
    fs::path path;
    int error;
  } cases[] = {
      {dir_ / "missing" / "a.svg", ENOENT},
      {dir_, EISDIR},
      {"/dev/full", ENOSPC},
  };
  for (const Case& c : cases) {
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
  EXPECT_TRUE(Names().empty());
}

}  // namespace
}  // namespace conic
