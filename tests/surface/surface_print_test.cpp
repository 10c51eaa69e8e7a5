// `conic solve`'s printers for surfaces: whole outputs of one surface of each kind, byte for
// byte against tests/surface/golden (support/golden.h), and beside them the facts each output
// must show whatever its wording: the kind's name and the canonical equation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/golden.h"
#include "surface/equation.h"
#include "surface/print.h"
#include "surface/print_words.h"
#include "surface/solution.h"

namespace conic::surface {
namespace {

// One row feeds the golden, JSON and canonical-equation tests of this namespace, so a new surface
// needs only a new row and its golden files.
struct Case {
  // Must be unique, since it forms the file names, as in cone.ru.txt and cone.ru.tex.
  const char* name;  // the golden's name
  const char* input;
  // May repeat between rows: ellipsoid_surds has a golden of its own but is still of kind
  // "ellipsoid".
  const char* kind;       // the kind's name in the JSON
  // Compared byte for byte, so the minus is U+2212, not the ASCII hyphen. Null leaves the row out
  // of the canonical equation test, as for trigonometric_roots.
  const char* canonical;  // as the text prints it
};

// Order matters: the LaTeX test takes the cone by its index, and kinds.jsonl holds the lines in
// this order. The spellings vary on purpose of coverage: the cone has superscripts and U+2212, and
// imaginary_elliptic_cylinder has Cyrillic letters for x and y, which retyping in Latin would
// lose. An expected value can be worked by hand: in (x + 2y - 2z)^2 = 9 the normal has length √(1
// + 4 + 4) = 3, so the left side is 9Y² and Y² = 1.
const Case kCases[] = {
    {"ellipsoid", "5x^2 + 6y^2 + 7z^2 - 4xy + 4yz - 10x + 8y + 14z - 6 = 0", "ellipsoid",
     "X²/6 + Y²/3 + Z²/2 = 1"},
    {"imaginary_ellipsoid", "x^2 + 2y^2 + 3z^2 + 2x - 4y + 6 = 0", "imaginary_ellipsoid",
     "X²/3 + Y²/(3/2) + Z² = −1"},
    {"imaginary_cone", "(x - 1)^2 + 2(y + 2)^2 + 3z^2 = 0", "imaginary_cone",
     "X²/3 + Y²/(3/2) + Z² = 0"},
    {"hyperboloid_one_sheet", "2xy + 2xz + 2yz + 1 = 0", "hyperboloid_one_sheet",
     "X² + Y² − Z²/(1/2) = 1"},
    {"hyperboloid_two_sheets", "2xy + 2xz + 2yz = 1", "hyperboloid_two_sheets",
     "X² + Y² − Z²/(1/2) = −1"},
    {"cone", "x² − 2y² + z² + 4xy − 8xz − 4yz − 14x − 4y + 14z + 16 = 0", "cone",
     "X²/2 + Y²/2 − Z² = 0"},
    {"elliptic_paraboloid", "x^2 + 2y^2 - 2xz + z^2 + 4y - 6z + 4x = 0", "elliptic_paraboloid",
     "X²/(√2/4) + Y²/(√2/4) = 2Z"},
    {"hyperbolic_paraboloid", "4xy + 2x + 4y - 6z - 3 = 0", "hyperbolic_paraboloid",
     "X²/(3/2) − Y²/(3/2) = 2Z"},
    {"elliptic_cylinder", "2x^2 + 5y^2 + 2z^2 - 2xy - 4xz + 2yz + 2x - 10y - 2z - 1 = 0",
     "elliptic_cylinder", "X²/2 + Y² = 1"},
    {"imaginary_elliptic_cylinder", "х^2 + у^2 + 2х + 5 + 0z = 0", "imaginary_elliptic_cylinder",
     "X²/4 + Y²/4 = −1"},
    {"hyperbolic_cylinder", "(x + z)^2 - 4y^2 = 4", "hyperbolic_cylinder", "X²/2 − Y² = 1"},
    {"parabolic_cylinder", "(x - y + z)^2 = 2x + 2y", "parabolic_cylinder", "Y² = (2√2/3)·X"},
    {"intersecting_planes", "(x + y - z)(x - y + 2z - 1) = 0", "intersecting_planes",
     "X²/((11 + 6√2)/7) − Y² = 0"},
    {"imaginary_intersecting_planes", "x^2 + 2y^2 + 2xz + z^2 = 0", "imaginary_intersecting_planes",
     "X² + Y² = 0"},
    {"parallel_planes", "(x + 2y - 2z)^2 = 9", "parallel_planes", "Y² = 1"},
    {"imaginary_parallel_planes", "(x + y + z)^2 + 4 = 0", "imaginary_parallel_planes",
     "Y² = −4/3"},
    {"coincident_planes", "x^2 + y^2 + z^2 + 2xy - 2xz - 2yz = 0", "coincident_planes", "Y² = 0"},
    {"ellipsoid_surds", "x^2 + 2y^2 + 3z^2 + 2xy + 2yz = 1", "ellipsoid",
     "X²/(2 + √3) + Y²/(1/2) + Z²/(2 − √3) = 1"},
    {"trigonometric_roots", "x^2 + y^2 - z^2 + 2xy + 2yz = 1", "hyperboloid_one_sheet", nullptr},
};

Solution SolveLine(const char* input) {
  const ParsedSurface parsed = ParseSurface(input);
  // A gtest ASSERT cannot be used in a function that returns a value, so a failed parse is
  // recorded with ADD_FAILURE and fixed coefficients are solved instead. The caller still gets a
  // Solution, and the remaining rows still run.
  if (!parsed.coefficients) {
    ADD_FAILURE() << input << ": " << parsed.error.id;
    return Solve({1, 1, 1, 0, 0, 0, 0, 0, 0, -1});
  }
  return Solve(*parsed.coefficients);
}

// Parses and solves afresh on each call, so no output depends on an earlier one. The language code
// must be one that FromCode knows, because its result is dereferenced at once.
std::string Render(const Case& c, solve::Format format, const char* lang) {
  std::string out;
  AppendSolution(out, SolveLine(c.input), format, *lang::Language::FromCode(lang), {1, c.input});
  return out;
}

TEST(SurfacePrinters, WholeTextsMatchTheGoldens) {
  for (const Case& c : kCases)
    EXPECT_TRUE(testing::MatchesGoldenFile(Render(c, solve::Format::kText, "ru"),
                                           "surface/golden/" + std::string(c.name) + ".ru.txt"));
  // English goldens exist for these rows only. They are looked up by name, so the names must match
  // the table: a name without a row compares nothing.
  for (const char* name : {"cone", "hyperbolic_paraboloid", "parabolic_cylinder"})
    for (const Case& c : kCases) {
      if (std::string(c.name) != name) continue;
      EXPECT_TRUE(testing::MatchesGoldenFile(Render(c, solve::Format::kText, "en"),
                                             "surface/golden/" + std::string(name) + ".en.txt"));
    }
}

// LaTeX: the text's steps with their mathematics typeset, inside the curves' document;
// Markdown: the text in a code block.
TEST(SurfacePrinters, LatexAndMarkdownMatchTheGoldens) {
  for (const Case& c : kCases)
    EXPECT_TRUE(testing::MatchesGoldenFile(Render(c, solve::Format::kLatex, "ru"),
                                           "surface/golden/" + std::string(c.name) + ".ru.tex"));
  // Index 5 must stay the cone, because the pieces expected below carry this equation's numbers.
  const Case& cone = kCases[5];
  const std::string latex = Render(cone, solve::Format::kLatex, "ru");
  // Lambda, minus, subscript one, a piece of a tall bracket and superscript two belong to the text
  // format. The cone's own input contains U+2212 and the superscript, so an equation echoed
  // unconverted would be caught too.
  for (const char* unicode : {"\u03bb", "\u2212", "\u2081", "\u239b", "\u00b2"})
    EXPECT_EQ(latex.find(unicode), std::string::npos) << "left for pdflatex: " << unicode;
  // Typeset as a textbook: the matrices as pmatrix, the factored cubic, the substitution
  // aligned at its signs of equality, the canonical equation with \frac, the check of O′.
  for (const char* piece :
       {"\\begin{pmatrix} 1 & 2 & -4 \\\\",
        "\\[ (\\lambda - 6)(\\lambda^2 + 6\\lambda + 9) = 0 \\]",
        "\\begin{aligned} x &= 1 + \\frac{1}{3}X + \\frac{2}{3}Y + \\frac{2}{3}Z \\\\ y &= 1",
        "\\frac{X^2}{2} + \\frac{Y^2}{2} - Z^2 = 0",
        "a_{11}x_0 + a_{12}y_0 + a_{13}z_0 + a_{14} &= 1 \\cdot 1 + 2 \\cdot 1 - 4 \\cdot (-1) - 7 "
        "= 1 + 2 + 4 - 7 = 0",
        "\\section*{Уравнение: $x^2 - 2y^2 + z^2 + 4xy - 8xz - 4yz - 14x - 4y + 14z + 16 = 0$}"})
    EXPECT_NE(latex.find(piece), std::string::npos) << piece;
  EXPECT_TRUE(testing::MatchesGoldenFile(Render(cone, solve::Format::kMarkdown, "en"),
                                         "surface/golden/cone.en.md"));
}

TEST(SurfacePrinters, JsonLinesMatchTheGolden) {
  std::string all;
  for (const Case& c : kCases) {
    const std::string line = Render(c, solve::Format::kJson, "ru");
    // The first newline must also be the last character. An empty output would pass here, as npos
    // equals size() - 1 when the size is 0, but the search for the kind then fails.
    EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line of JSON: " << c.name;
    // The quotes on both sides make the whole name match: "cone" is not found in "imaginary_cone".
    EXPECT_NE(line.find("\"kind\": \"" + std::string(c.kind) + "\""), std::string::npos) << c.name;
    // Each line brings its own newline, so plain joining gives the golden's form.
    all += line;
  }
  EXPECT_TRUE(testing::MatchesGoldenFile(all, "surface/golden/kinds.jsonl"));
}

TEST(SurfacePrinters, EveryTextShowsItsCanonicalEquationAfterTheFiveSteps) {
  for (const Case& c : kCases) {
    if (c.canonical == nullptr) continue;
    const std::string out = Render(c, solve::Format::kText, "en");
    std::size_t at = 0;
    for (const char* step : {"\n1. ", "\n2. ", "\n3. ", "\n4. ", "\n5. "}) {
      // Searching from the previous step's position demands the order 1 to 5, not mere presence.
      // ASSERT leaves the test here, since later searches would have no valid start.
      const std::size_t next = out.find(step, at);
      ASSERT_NE(next, std::string::npos) << c.name << ": no step " << step;
      at = next;
    }
    // The indent and the newline pin both ends: "Y² = 1" is found neither inside "X²/2 − Y² = 1"
    // nor at the start of "Y² = 1/2".
    EXPECT_NE(out.find("    " + std::string(c.canonical) + "\n"), std::string::npos) << c.name;
    EXPECT_EQ(CanonicalEquation(SolveLine(c.input), exact::Syntax::Text), c.canonical) << c.name;
    // The check ends the text: three equations of the centre, or the equation itself at the
    // vertex, each worked out to 0.
    const std::size_t check = out.find("\nCheck: the point O\u2032 = ");
    ASSERT_NE(check, std::string::npos) << c.name;
    std::vector<std::string> rows;
    // Here p stands on the newline before a row. Starting from check + 1 steps over the newline
    // that opens the match, so the "Check:" line itself is not counted. The output must end in a
    // newline: there p + 1 reaches out.size() and the loop stops.
    for (std::size_t p = out.find('\n', check + 1); p + 1 < out.size(); p = out.find('\n', p + 1)) {
      const std::string row = out.substr(p + 1, out.find('\n', p + 1) - p - 1);
      if (!row.empty()) rows.push_back(row);
    }
    const bool on_surface = out.find("lies on the surface", check) != std::string::npos;
    EXPECT_EQ(rows.size(), on_surface ? 1u : 3u) << c.name;
    for (const std::string& row : rows) {
      // rfind from position 0 can match only at the start, which makes this a prefix test.
      EXPECT_EQ(row.rfind("    ", 0), 0u) << c.name << ": " << row;
      EXPECT_EQ(row.substr(row.size() - 4), " = 0") << c.name << ": " << row;
    }
  }
}

}  // namespace
}  // namespace conic::surface

// The message table's marked mathematics as LaTeX: the signs a sentence uses, a matrix entry's
// subscript, and no spaces doubled or left before a subscript.
TEST(SurfaceWords, MarkedMathematicsIsSetAsLatex) {
  // Two-digit indices need braces, since a_12 would set only the 1 as a subscript. The spaces
  // between e_X, e_Y and e_Z become \; because LaTeX ignores ordinary spaces in mathematics.
  static constexpr std::pair<const char*, const char*> kCases[] = {
      {"I\u2083 = 54 \u2260 0", "I_3 = 54 \\neq 0"},
      {"\u03bb\u2081 = 6", "\\lambda_1 = 6"},
      {"\u03bb = 6", "\\lambda = 6"},
      {"a12, a13, a44", "a_{12}, a_{13}, a_{44}"},
      {"I\u2081\u00b7K\u2083 = \u22121/2", "I_1 \\cdot K_3 = -1/2"},
      {"O\u2032 + (e_X e_Y e_Z)\u00b7(X, Y, Z)", "O' + (e_X\\;e_Y\\;e_Z) \\cdot (X, Y, Z)"},
      {"Y = \u00b1X/a", "Y = \\pm X/a"},
      {"det = 1", "\\det = 1"},
      {"2\u00d72", "2 \\times 2"},
      {"X\u00b2, Y\u00b2", "X^2, Y^2"},
  };
  for (const auto& [math, latex] : kCases)
    EXPECT_EQ(conic::surface::MathLatex(math), latex) << math;
  // The last argument chooses LaTeX, where the value is set between dollar signs. With false the
  // value stands in the sentence as given, so the caller passes U+2212 itself.
  EXPECT_EQ(conic::surface::Sentence(*conic::lang::Language::FromCode("ru"), "surface.text.scale",
                                     {"-6"}, true),
            "Делим на $-6$:");
  EXPECT_EQ(conic::surface::Sentence(*conic::lang::Language::FromCode("ru"), "surface.text.scale",
                                     {"\u22126"}, false),
            "Делим на \u22126:");
  // Prose outside mathematics needs its special characters escaped: a bare % would start a LaTeX
  // comment and swallow the rest of the line.
  EXPECT_EQ(conic::surface::ProseLatex("a_b & 50% \u2014 {x}"), "a\\_b \\& 50\\% --- \\{x\\}");
}
