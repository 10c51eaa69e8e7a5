// The intersecting lines drawn as the first implementation drew them (the quotient of the roots
// divided again at every step, x a stored real through libm) against DrawDegenerate, call by call
// and pixel by pixel, over a sweep of equations whose lines cross at every kind of slope.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "app/driver.h"
#include "platform/null/null_display.h"
#include "platform/null/scripted_console.h"
#include "plot/degenerate.h"
#include "plot/plot_state.h"
#include "plot/screen_graphics.h"
#include "support/recording_graphics.h"
#include "support/reference_real.h"

namespace conic::testing {
namespace {

void ReferenceLines(CurveState& state, Graphics& graphics) {
  state.P1 = reference::StoreReal(std::sqrt(static_cast<long double>(state.P1)));
  state.P2 = reference::StoreReal(std::sqrt(static_cast<long double>(state.P2)));
  for (long double x = -320.0L; x <= 320.0L; x = reference::StoreReal(x + 0.01L)) {
    const long double k = state.P1 / state.P2;
    const int64_t column = 320 + reference::Round(x);
    graphics.PutPixel(column, 240 + reference::Round(k * x), kWhite);
    graphics.PutPixel(column, 240 - reference::Round(k * x), kWhite);
  }
  graphics.SetColor(kRed);
  graphics.Line(0, 240, 640, 240);
  graphics.Line(320, 0, 320, 480);
}

struct Drawn {
  NullDisplay display;
  ScreenGraphics screen{display};
  RecordingGraphics recorded{screen};
  CurveState state;

  explicit Drawn(const CurveState& prepared) : state(prepared) {
    int16_t driver = 0, mode = 0;
    recorded.InitGraph(driver, mode, "");
  }
};

// An empty string, or what differs.
std::string Compare(const std::vector<int>& typed) {
  std::string input;
  for (int c : typed) input += std::to_string(c) + "\n";
  ScriptedConsole console(input + "\n");
  CurveState prepared;
  RunTextSide(prepared, console);
  if (prepared.CurveType != CurveType::IntersectingLines) return "not intersecting lines";

  Drawn ours(prepared);
  PlotState plot;
  DrawDegenerate(ours.state, plot, ours.recorded);
  Drawn theirs(prepared);
  ReferenceLines(theirs.state, theirs.recorded);
  if (ours.state.P1 != theirs.state.P1 || ours.state.P2 != theirs.state.P2) return "roots differ";
  if (ours.recorded.calls() != theirs.recorded.calls()) return "calls differ";
  if (!(ours.screen.screen() == theirs.screen.screen())) return "screens differ";
  return "";
}

std::string Typed(const std::vector<int>& c) {
  std::string s;
  for (int v : c) s += std::to_string(v) + " ";
  return s;
}

// Slopes from nearly flat to nearly vertical: x^2 - c y^2 and c x^2 - y^2, and x y.
TEST(IntersectingLinesScreenSweep, SlopesOfTheAxisAlignedPairs) {
  std::vector<std::vector<int>> cases = {{0, 1, 0, 0, 0, 0}, {0, -3, 0, 0, 0, 0}};
  for (int c : {1, 2, 3, 4, 7, 9, 10, 99, 100, 1000, 12345, 32767}) {
    cases.push_back({1, 0, -c, 0, 0, 0});
    cases.push_back({c, 0, -1, 0, 0, 0});
    cases.push_back({-c, 0, 3, 0, 0, 0});
  }
  for (const auto& typed : cases) EXPECT_EQ(Compare(typed), "") << Typed(typed);
}

class IntersectingLinesScreenSweep : public ::testing::TestWithParam<int> {};

// 2 (a1 x + b1 y + c1)(a2 x + b2 y + c2) for factors that are not parallel: rotated, shifted.
TEST_P(IntersectingLinesScreenSweep, ProductsOfTwoCrossingLines) {
  std::mt19937_64 random(0x11E5 + GetParam());
  std::uniform_int_distribution<int> factor(-60, 60);
  int compared = 0;
  while (compared < 40) {
    const int a1 = factor(random), b1 = factor(random), c1 = factor(random);
    const int a2 = factor(random), b2 = factor(random), c2 = factor(random);
    if (a1 * b2 == a2 * b1) continue;  // parallel or degenerate factors
    const std::vector<int> typed = {2 * a1 * a2,       a1 * b2 + a2 * b1, 2 * b1 * b2,
                                    a1 * c2 + a2 * c1, b1 * c2 + b2 * c1, 2 * c1 * c2};
    const std::string result = Compare(typed);
    if (result == "not intersecting lines") continue;  // rounding saw no Delta = 0
    EXPECT_EQ(result, "") << Typed(typed);
    ++compared;
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, IntersectingLinesScreenSweep, ::testing::Range(0, 4));

}  // namespace
}  // namespace conic::testing
