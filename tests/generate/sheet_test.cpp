#include "generate/sheet.h"

#include <gtest/gtest.h>

namespace conic::generate {
namespace {

// The whole sheet and key of a small set, checked by hand: 4(x + 3)² + 3(y − 2)² = 48 is an
// ellipse with its major axis along y, vertices 4 above and below (−3, 2) and 2√3 to the sides,
// foci 2 above and below, directrices y = 2 ± a/e = 2 ± 8; (x − 2)² = −24(y + 1) opens downwards
// from (2, −1) with p = 12. The students' sheet names the set by its code alone; the key adds
// the seed.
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
            "Level: easy. Set code: A5CW78\n"
            "Reduce the equation to canonical form, determine the type of the curve, find its "
            "parameters, the centre (the vertex of a parabola), the semi-axes, the vertices, the "
            "foci, the eccentricity, the directrices and the asymptotes (where they exist), and "
            "sketch it.\n"
            "\n"
            "1. 4x² + 3y² + 24x − 12y = 0\n"
            "2. x² − 4x + 24y + 28 = 0\n"
            "\n"
            "Second-order curves. Answers\n"
            "Level: easy. Set code: A5CW78. Seed: 11\n"
            "\n"
            "Variant 1\n"
            "1. 4x² + 3y² + 24x − 12y = 0\n"
            "   Ellipse: X²/16 + Y²/12 = 1\n"
            "   cos φ = 0, sin φ = 1, O′(−3, 2)\n"
            "   a = 4, b = 2√3, c = 2, e = 1/2\n"
            "   vertices: A₁(−3, 6), A₂(−3, −2)\n"
            "   B₁(−3 − 2√3, 2), B₂(2√3 − 3, 2)\n"
            "   foci: F₁(−3, 4), F₂(−3, 0)\n"
            "   directrices: y = 10, y = −6\n"
            "\n"
            "2. x² − 4x + 24y + 28 = 0\n"
            "   Parabola: Y² = 24X\n"
            "   cos φ = 0, sin φ = −1, O′(2, −1)\n"
            "   p = 12, e = 1, vertex (2, −1), focus F(2, −7), directrix y = 5\n");
}

// Where the seed goes: on no sheet a student gets, in every format; on the key, and on a sheet
// that has the answers under its tasks.
TEST(SheetTest, TheSeedIsOnlyWhereTheAnswersAre) {
  Request request;
  request.count = 3;
  request.variants = 2;
  request.seed = 987654321;
  const ProblemSet set = Generate(request);
  const std::string seed = "987654321";
  for (Format format : {Format::kText, Format::kMarkdown, Format::kLatex}) {
    SheetOptions options;
    options.format = format;
    options.language = *lang::Language::FromCode("en");
    options.answers = Answers::kSeparate;
    const std::string all = RenderSheet(set, options);
    const size_t key = all.find("Answers");
    ASSERT_NE(key, std::string::npos);
    EXPECT_EQ(all.find(seed), all.find(seed, key)) << all;
    EXPECT_NE(all.find(seed, key), std::string::npos) << all;
    EXPECT_NE(all.find(SetCode(request)), std::string::npos) << all;
    options.answers = Answers::kInline;
    EXPECT_NE(RenderSheet(set, options).find("Seed: " + seed), std::string::npos);
  }
}

}  // namespace
}  // namespace conic::generate
