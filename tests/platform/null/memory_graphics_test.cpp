// The in-memory graphics screen: what opening leaves, and that nothing draws unless it is open.
#include "platform/null/memory_graphics.h"

#include <gtest/gtest.h>

#include "core/failure.h"

namespace conic {
namespace {

TEST(MemoryGraphics, OpeningGivesABlackScreenAndWhite) {
  MemoryGraphics graphics;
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

TEST(MemoryGraphics, EveryDrawingOperationFailsWhenNoScreenIsOpen) {
  int16_t driver = 0, mode = 0;
  MemoryGraphics cannot(MemoryGraphics::Opening::kCannotOpen);
  cannot.InitGraph(driver, mode, "");  // reports nothing
  EXPECT_EQ(driver, 0);
  MemoryGraphics closed;
  closed.InitGraph(driver, mode, "");
  closed.CloseGraph();
  MemoryGraphics never;

  for (MemoryGraphics* g : {&cannot, &closed, &never}) {
    EXPECT_THROW(g->SetColor(4), GraphicsError);
    EXPECT_THROW(g->Line(0, 0, 1, 1), GraphicsError);
    EXPECT_THROW(g->PutPixel(0, 0, 15), GraphicsError);
    EXPECT_THROW(g->OutTextXY(0, 0, "x"), GraphicsError);
    EXPECT_EQ(g->screen(), Screen());
  }
}

}  // namespace
}  // namespace conic
