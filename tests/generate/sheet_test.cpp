#include "generate/sheet.h"

#include <gtest/gtest.h>

namespace conic::generate {
namespace {

// The whole sheet and key of a small set, checked by hand: 4(x + 4)² + 3(y − 2)² = 48 is an
// ellipse with its major axis along y and foci 2 above and below (−4, 2); (x − 2)² = 10(y + 1)
// opens upwards from (2, −1) with p = 5.
TEST(SheetTest, TextSheetAndKey) {
  Request request;
  request.kinds = {Kind::Ellipse, Kind::Parabola};
  request.count = 2;
  request.level = Level::kEasy;
  request.seed = 11;
  SheetOptions options;
  options.language = *lang::Language::FromCode("en");
  EXPECT_EQ(RenderSheet(Generate(request), options),
            "Second-order curves. Variant 1\n"
            "Level: easy. Seed: 11\n"
            "Reduce the equation to canonical form, determine the type of the curve, find its "
            "parameters, the centre (vertex), the semi-axes, the foci, the eccentricity and the "
            "directrices (where they exist), and sketch it.\n"
            "\n"
            "1. 4x² + 3y² + 32x − 12y + 28 = 0\n"
            "2. x² − 4x − 10y − 6 = 0\n"
            "\n"
            "Second-order curves. Answers\n"
            "Level: easy. Seed: 11\n"
            "\n"
            "Variant 1\n"
            "1. 4x² + 3y² + 32x − 12y + 28 = 0\n"
            "   Ellipse: X²/16 + Y²/12 = 1\n"
            "   cos φ = 0, sin φ = 1, O′(−4, 2)\n"
            "   a = 4, b = 2√3, c = 2, e = 1/2\n"
            "   foci: F₁(−4, 4), F₂(−4, 0)\n"
            "\n"
            "2. x² − 4x − 10y − 6 = 0\n"
            "   Parabola: Y² = 10X\n"
            "   cos φ = 0, sin φ = 1, O′(2, −1)\n"
            "   p = 5, focus F(2, 3/2), directrix y = −7/2\n");
}

}  // namespace
}  // namespace conic::generate
