// The printers' whole outputs for a few equations, byte for byte against tests/solve/golden
// (support/golden.h). Beside each golden, the facts the output must show whatever its wording.
#include "solve/print.h"

#include <gtest/gtest.h>

#include <string>

#include "solve/solve_text.h"
#include "support/golden.h"

namespace conic::solve {
namespace {

struct Case {
  const char* name;
  const char* input;
  Format format;
  const char* lang;
  const char* canonical;  // the canonical equation as the format prints it
  const char* kind;       // the kind's name in that language
};

const Case kCases[] = {
    {"ellipse_textbook.ru", "5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0", Format::kText, "ru",
     "X²/9 + Y²/4 = 1", "Тип кривой: эллипс."},
    {"ellipse_textbook.en", "5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0", Format::kText, "en",
     "X²/9 + Y²/4 = 1", "The curve is an ellipse."},
    {"ellipse_textbook.ru", "5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0", Format::kMarkdown, "ru",
     "$$\\frac{X^2}{9} + \\frac{Y^2}{4} = 1$$", "Тип кривой: эллипс."},
    {"ellipse_textbook.ru", "5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0", Format::kLatex, "ru",
     "\\[ \\frac{X^2}{9} + \\frac{Y^2}{4} = 1 \\]", "Тип кривой: эллипс."},
    {"ellipse_textbook", "5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0", Format::kJson, "ru",
     "\"canonical\": \"X^2/9 + Y^2/4 = 1\"", "\"kind\": \"ellipse\""},
    {"hyperbola_irrational.ru", "x^2 + 3xy - 2y^2 + 7x - y - 5 = 0", Format::kText, "ru", nullptr,
     "Тип кривой: гипербола."},
    {"hyperbola_xy.en", "xy = 2", Format::kMarkdown, "en",
     "$$\\frac{X^2}{4} - \\frac{Y^2}{4} = 1$$", "The curve is a hyperbola."},
    {"parabola.ru", "x^2 - 2xy + y^2 - 10x - 6y + 25 = 0", Format::kText, "ru", "Y² = 4√2·X",
     "Тип кривой: парабола."},
    {"circle.en", "x^2 + y^2 - 2x - 3 = 0", Format::kText, "en", "X² + Y² = 4",
     "The curve is a circle."},
    {"intersecting_lines.ru", "x^2 + xy - 2y^2 + x + 5y - 2 = 0", Format::kText, "ru",
     "(x − y + 2)(x + 2y − 1) = 0", "Тип кривой: пара пересекающихся прямых."},
    {"hyperbola_fraction.en", "2x^2/5 - 3y^2 = 1", Format::kLatex, "en",
     "\\[ \\frac{2X^2}{5} - 3Y^2 = 1 \\]", "The curve is a hyperbola."},
    {"point.ru", "(x - 1)^2 + 2(y + 1)^2 = 0", Format::kText, "ru", "X²/2 + Y² = 0",
     "Тип кривой: точка (пара мнимых пересекающихся прямых)."},
    {"parallel_lines.ru", "x^2 + 2xy + y^2 - 1 = 0", Format::kText, "ru", "Y² = 1/2",
     "Тип кривой: пара параллельных прямых."},
    {"imaginary_parallel_lines.en", "x^2 + 1 = 0", Format::kText, "en", "Y² = −1",
     "The curve is a pair of imaginary parallel lines."},
};

const char* Extension(Format format) {
  switch (format) {
    case Format::kText:
      return ".txt";
    case Format::kMarkdown:
      return ".md";
    case Format::kLatex:
      return ".tex";
    default:
      return ".jsonl";
  }
}

std::string Render(const Case& c) {
  const SolvedText solved = SolveText(c.input);
  if (!solved.solved()) {
    ADD_FAILURE() << c.input << ": " << solved.error.id;
    return {};
  }
  const Solution& s = solved.solution;
  const lang::Language language = *lang::Language::FromCode(c.lang);
  return DocumentBegin(c.format, language) + PrintSolution(s, c.format, language, {1, c.input}) +
         DocumentEnd(c.format, language);
}

TEST(SolvePrinters, WholeOutputsMatchTheGoldens) {
  for (const Case& c : kCases) {
    EXPECT_TRUE(testing::MatchesGoldenFile(
        Render(c), "solve/golden/" + std::string(c.name) + Extension(c.format)));
  }
}

TEST(SolvePrinters, EveryOutputShowsTheCanonicalEquationAndTheKind) {
  for (const Case& c : kCases) {
    const std::string out = Render(c);
    if (c.canonical != nullptr) {
      EXPECT_NE(out.find(c.canonical), std::string::npos) << c.name;
    }
    EXPECT_NE(out.find(c.kind), std::string::npos) << c.name;
    if (c.format == Format::kJson) {
      EXPECT_EQ(out.find('\n'), out.size() - 1) << "one line of JSON: " << c.name;
      continue;
    }
    // The six steps, in the textbook's order.
    std::size_t at = 0;
    for (const char* step : {"1. ", "2. ", "3. ", "4. ", "5. ", "6. "}) {
      const std::size_t next = out.find(step, at);
      ASSERT_NE(next, std::string::npos) << c.name << ": step " << step;
      at = next;
    }
  }
}

TEST(SolvePrinters, LatexIsAWholeDocumentAndJsonLinesHaveNone) {
  const lang::Language en = *lang::Language::FromCode("en");
  const std::string begin = DocumentBegin(Format::kLatex, lang::Language());
  EXPECT_EQ(begin.rfind("\\documentclass", 0), 0u);
  EXPECT_NE(begin.find("\\usepackage[T2A]{fontenc}"), std::string::npos);
  EXPECT_NE(begin.find("\\usepackage[english,russian]{babel}"), std::string::npos);
  EXPECT_NE(DocumentBegin(Format::kLatex, en).find("[russian,english]{babel}"), std::string::npos);
  EXPECT_EQ(DocumentEnd(Format::kLatex, en), "\\end{document}\n");
  for (Format f : {Format::kText, Format::kMarkdown, Format::kJson}) {
    EXPECT_EQ(DocumentBegin(f, en), "");
    EXPECT_EQ(DocumentEnd(f, en), "");
  }
  EXPECT_EQ(PrintRejected(7, "not a number: 'a\"b'", Format::kJson),
            "{\"line\": 7, \"error\": \"not a number: 'a\\\"b'\"}\n");
  EXPECT_EQ(PrintRejected(7, "x", Format::kText), "");
}

}  // namespace
}  // namespace conic::solve
