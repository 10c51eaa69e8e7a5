// The window display's choices that need no window system: the scale, and failing as the
// graphics error when there is no display to open a window on.
#include "platform/native/sdl_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/failure.h"
#include "plot/screen_graphics.h"

namespace conic {
namespace {

TEST(SdlWindow, ScaleIsTheLargestWholeNumberThatFitsAndAtLeastOne) {
  struct Case {
    int width, height, scale;
  };
  for (const Case& c : std::vector<Case>{{640, 480, 1},
                                         {1279, 959, 1},
                                         {1280, 960, 2},
                                         {1920, 1080, 2},
                                         {1920, 1440, 3},
                                         {3840, 2160, 4},
                                         {2000, 500, 1},
                                         {320, 200, 1},
                                         {0, 0, 1}}) {
    EXPECT_EQ(SdlWindowDisplay::FitScale(c.width, c.height), c.scale)
        << c.width << "x" << c.height;
  }
}

// Sets or unsets an environment variable for the length of a scope.
class EnvScope {
 public:
  EnvScope(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvScope() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SdlWindow, WithoutADisplayOpeningReportsNothingAndDrawingFails) {
  EnvScope x11("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
  EnvScope driver_choice("SDL_VIDEODRIVER", nullptr);
  SdlWindowDisplay display(nullptr);
  ScreenGraphics window(display);
  int16_t driver = 0, mode = 0;
  window.InitGraph(driver, mode, "");
  EXPECT_FALSE(window.opened());
  EXPECT_THROW(window.OutTextXY(260, 240, "Nothing to draw"), GraphicsError);
  window.CloseGraph();
}

}  // namespace
}  // namespace conic
