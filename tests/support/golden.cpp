#include "support/golden.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

#include "platform/native/png_file.h"

namespace conic::testing {
namespace {

constexpr uint8_t kDimmed = 8;  // dark grey: a pixel that matches and is not black
constexpr uint8_t kWrong = 14;  // yellow, a colour no picture of the program uses

bool UpdateRequested() {
  const char* update = std::getenv("CONIC_UPDATE_GOLDENS");
  return update != nullptr && std::string(update) == "1";
}

std::filesystem::path OutputPath(const std::string& file) {
  return std::filesystem::absolute(std::filesystem::current_path() / file);
}

}  // namespace

std::string GoldenPath(const std::string& name) {
  return std::string(CONIC_TEST_DATA_DIR) + "/golden/" + name + ".png";
}

::testing::AssertionResult MatchesGolden(const Screen& screen, const std::string& name) {
  const std::string golden_path = GoldenPath(name);
  if (UpdateRequested()) {
    WritePngFile(screen, golden_path);
    std::printf("updated golden %s\n", golden_path.c_str());
    return ::testing::AssertionSuccess();
  }

  const std::string how_to_update =
      "If the new picture is the intended one, rerun with CONIC_UPDATE_GOLDENS=1 to rewrite " +
      golden_path + ", look at it, and commit it.";
  const std::filesystem::path actual_path = OutputPath(name + "_actual.png");
  std::string error;
  const std::optional<Screen> golden = ReadPngFile(golden_path, &error);
  if (!golden) {
    WritePngFile(screen, actual_path.string());
    return ::testing::AssertionFailure()
           << "golden " << name << " unreadable (" << error << "); actual screen written to "
           << actual_path << ". " << how_to_update;
  }
  if (*golden == screen) return ::testing::AssertionSuccess();

  Screen diff;
  size_t wrong = 0;
  int first_x = -1, first_y = -1;
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      if (golden->At(x, y) != screen.At(x, y)) {
        if (wrong++ == 0) first_x = x, first_y = y;
        diff.PutPixel(x, y, kWrong);
      } else if (screen.At(x, y) != 0) {
        diff.PutPixel(x, y, kDimmed);
      }
    }
  }
  const std::filesystem::path diff_path = OutputPath(name + "_diff.png");
  WritePngFile(screen, actual_path.string());
  WritePngFile(diff, diff_path.string());
  return ::testing::AssertionFailure()
         << "screen differs from golden " << name << " in " << wrong << " pixels, first at ("
         << first_x << ", " << first_y << "): golden colour " << int(golden->At(first_x, first_y))
         << ", actual " << int(screen.At(first_x, first_y)) << ".\n  actual: " << actual_path
         << "\n  diff:   " << diff_path << "\n"
         << how_to_update;
}

}  // namespace conic::testing
