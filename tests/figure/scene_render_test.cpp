#include <gtest/gtest.h>

#include "figure/render_scene.h"
#include "figure/svg_writer.h"

namespace conic::figure {
namespace {

TEST(FormatFixed, RoundsFromAnInteger) {
  EXPECT_EQ(FormatFixed(0, 3), "0");
  EXPECT_EQ(FormatFixed(-0.0001, 3), "0");
  EXPECT_EQ(FormatFixed(1.5, 0), "2");
  EXPECT_EQ(FormatFixed(-1.5, 0), "-2");
  EXPECT_EQ(FormatFixed(12.5, 3), "12.5");
  EXPECT_EQ(FormatFixed(-0.25, 2), "-0.25");
  EXPECT_EQ(FormatFixed(0.05, 3), "0.05");
  EXPECT_EQ(FormatFixed(123456.789, 1), "123456.8");
  EXPECT_EQ(FormatFixed(1e-7, 9), "0.0000001");
}

}  // namespace
}  // namespace conic::figure
