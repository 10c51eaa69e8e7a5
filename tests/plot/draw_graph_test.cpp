// The frame of the graph stage: one open, the dispatch, "Nothing to draw", one key wait and one
// close for every kind, and the graphics error when no screen can be opened.
#include "plot/draw_graph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/driver.h"
#include "core/failure.h"
#include "platform/null/scripted_console.h"
#include "support/failure_check.h"
#include "support/golden.h"
#include "support/test_screen.h"
#include "support/typed_input.h"

namespace conic {
namespace {

struct GraphRun {
  CurveState state;
  ScriptedConsole console;
  testing::TestScreen graphics;
};

void RunGraph(GraphRun& run) {
  RunTextSide(run.state, run.console);
  DrawGraph(run.state, run.graphics);
}

struct NothingCase {
  const char* golden;
  std::vector<int> coefficients;
  CurveType type;
};

TEST(DrawGraph, NothingToDrawShowsOnlyTheWhiteNoticeAt260And240) {
  const std::vector<NothingCase> cases = {
      {"nothing_to_draw_imaginary_ellipse", {1, 0, 1, 0, 0, 1}, CurveType::ImaginaryEllipse},
      {"nothing_to_draw_point", {1, 0, 1, 0, 0, 0}, CurveType::Point},
  };
  Screen notice;
  notice.OutTextXY(260, 240, "Nothing to draw", 15);

  for (const NothingCase& c : cases) {
    SCOPED_TRACE(c.golden);
    GraphRun run{{}, ScriptedConsole(testing::Typed(c.coefficients, "k")), testing::TestScreen()};
    RunGraph(run);
    ASSERT_EQ(run.state.CurveType, c.type);
    EXPECT_TRUE(testing::MatchesGolden(run.graphics.screen(), c.golden));

    // What the stage states, independently of the golden: the text alone, white, its 15 cells
    // covering columns 260 to 379 and rows 240 to 247, the first and last cells lit.
    const Screen& screen = run.graphics.screen();
    EXPECT_EQ(screen, notice);
    bool first_cell = false, last_cell = false;
    for (int y = 0; y < Screen::kHeight; ++y) {
      for (int x = 0; x < Screen::kWidth; ++x) {
        if (screen.At(x, y) == 0) continue;
        EXPECT_EQ(screen.At(x, y), 15) << "at (" << x << ", " << y << ")";
        EXPECT_TRUE(x >= 260 && x <= 379 && y >= 240 && y <= 247)
            << "at (" << x << ", " << y << ")";
        first_cell |= x < 268;
        last_cell |= x >= 372;
      }
    }
    EXPECT_TRUE(first_cell && last_cell);
  }
}

struct KindCase {
  std::vector<int> coefficients;
  CurveType type;
};

// One equation of every kind, and each path of the parallel lines.
const std::vector<KindCase> kEveryKind = {
    {{1, 0, 1, 0, 0, 1}, CurveType::ImaginaryEllipse},
    {{1, 0, 1, 0, 0, 0}, CurveType::Point},
    {{2, 1, 2, 0, 0, 0}, CurveType::Point},  // rotated: the overlay follows the notice
    {{1, 0, -4, 0, 0, 0}, CurveType::IntersectingLines},
    {{1, 0, 0, 0, 0, -4}, CurveType::ParallelLines},
    {{1, 0, 0, -1, 0, 1}, CurveType::ParallelLines},  // the double line
    {{1, 0, 0, 0, 0, 4}, CurveType::ParallelLines},   // imaginary: the step ends the stage
    {{1, 0, 1, 0, 0, -1}, CurveType::Ellipse},
    {{1, 0, -1, 0, 0, -1}, CurveType::HyperbolaX},
    {{1, 0, -1, 0, 0, 1}, CurveType::HyperbolaY},
    {{1, 0, 0, 0, -2, 0}, CurveType::Parabola},
};

TEST(DrawGraph, EveryKindOpensOnceWaitsForOneKeyAndClosesOnce) {
  for (const KindCase& c : kEveryKind) {
    SCOPED_TRACE(::testing::Message() << "kind " << int(c.type) << ", F = " << c.coefficients[5]);
    GraphRun run{{}, ScriptedConsole(testing::Typed(c.coefficients, "k")), testing::TestScreen()};
    RunGraph(run);
    ASSERT_EQ(run.state.CurveType, c.type);
    EXPECT_EQ(run.graphics.init_calls(), 1);
    EXPECT_EQ(run.graphics.key_waits(), 1);
    EXPECT_EQ(run.graphics.close_calls(), 1);
    EXPECT_FALSE(run.graphics.opened());
    EXPECT_EQ(run.console.key_waits(), 1u);  // the prompt's key; the graph's is the screen's
    EXPECT_EQ(run.state.GraphDriver, 9);     // written back by InitGraph
  }
}

TEST(DrawGraph, WithoutAScreenTheFirstDrawingFailsAfterTheWholeReport) {
  for (const KindCase& c : kEveryKind) {
    SCOPED_TRACE(::testing::Message() << "kind " << int(c.type) << ", F = " << c.coefficients[5]);
    ScriptedConsole shown(testing::Typed(c.coefficients, "k"));
    testing::TestScreen screen;
    RunProgram(shown, screen);

    ScriptedConsole console(testing::Typed(c.coefficients, "k"));
    testing::TestScreen none(testing::TestScreen::Opening::kCannotOpen);
    EXPECT_FAILURE(RunProgram(console, none), 1,
                   "BGI Error: Graphics not initialized (use InitGraph)");
    EXPECT_EQ(console.output(), shown.output());
    EXPECT_EQ(none.init_calls(), 1);
    EXPECT_EQ(none.key_waits(), 0);
  }
}

}  // namespace
}  // namespace conic
