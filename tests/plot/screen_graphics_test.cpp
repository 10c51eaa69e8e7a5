// The graphics operations over a Screen value: what opening leaves, and that nothing draws unless
// it is open.
#include "plot/screen_graphics.h"

#include <gtest/gtest.h>

#include "core/failure.h"
#include "platform/null/null_display.h"

namespace conic {
namespace {

TEST(ScreenGraphics, OpeningGivesABlackScreenAndWhite) {
  NullDisplay display;
  ScreenGraphics graphics(display);
  int16_t driver = 0, mode = 0;
  graphics.InitGraph(driver, mode, "");
  graphics.SetColor(4);
  graphics.Line(0, 0, 639, 479);
  graphics.CloseGraph();
  EXPECT_EQ(graphics.screen().At(639, 479), 4);  // kept after closing, for inspection

  graphics.InitGraph(driver, mode, "");
  EXPECT_EQ(graphics.screen(), Screen());
  EXPECT_EQ(graphics.colour(), 15);
  EXPECT_EQ(driver, 9);
  EXPECT_EQ(mode, 2);
  graphics.OutTextXY(0, 0, "A");
  graphics.SetColor(5);
  graphics.Line(10, 10, 10, 10);
  graphics.PutPixel(20, 20, 4);
  EXPECT_EQ(graphics.screen().At(3, 0), 15);
  EXPECT_EQ(graphics.screen().At(10, 10), 5);
  EXPECT_EQ(graphics.screen().At(20, 20), 4);
  EXPECT_EQ(graphics.colour(), 5);  // PutPixel's own colour leaves the drawing colour alone
}

TEST(ScreenGraphics, EveryDrawingOperationFailsWhenNoScreenIsOpen) {
  int16_t driver = 0, mode = 0;
  NullDisplay none(NullDisplay::Opening::kCannotOpen), display;
  ScreenGraphics cannot(none);
  cannot.InitGraph(driver, mode, "");  // reports nothing
  EXPECT_EQ(driver, 0);
  ScreenGraphics closed(display);
  closed.InitGraph(driver, mode, "");
  closed.CloseGraph();
  ScreenGraphics never(display);

  for (ScreenGraphics* g : {&cannot, &closed, &never}) {
    EXPECT_THROW(g->SetColor(4), GraphicsError);
    EXPECT_THROW(g->Line(0, 0, 1, 1), GraphicsError);
    EXPECT_THROW(g->PutPixel(0, 0, 15), GraphicsError);
    EXPECT_THROW(g->OutTextXY(0, 0, "x"), GraphicsError);
    EXPECT_EQ(g->screen(), Screen());
  }
}

}  // namespace
}  // namespace conic
