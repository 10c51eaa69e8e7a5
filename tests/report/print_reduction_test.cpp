#include "report/print_reduction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "platform/null/scripted_console.h"
#include "support/text_run.h"

namespace conic {
namespace {

using testing::RunText;
using testing::Transcript;
using testing::Typed;

TEST(PrintReductionTest, EllipseWithAxesExchanged) {
  const std::string report = R"(Собственные значения матрицы квадратичной формы:
Lambda1 = 4.00
Lambda2 = 1.00
────────────────────────
Преобразования базиса:
Поворот на 0.00 рад
────────────────────────
Уравнение после поворота базиса без переноса:
4.00 x^2 + 1.00 y^2 + 16.00 x + -4.00 y + 1.00 = 0
────────────────────────
Параллельный перенос осей:
    * в направлении oX на -2.00
    * в направлении oY на 2.00
────────────────────────
Тип линии и канонический вид уравнения после переноса:
Эллипс
x^2 / 4.75 + y^2 / 19.00 = 1
)";
  EXPECT_EQ(RunText(Typed({1, 0, 4, -2, 8, 1})).output, Transcript(report));
}

TEST(PrintReductionTest, RotatedEllipse) {
  const std::string report = R"(Собственные значения матрицы квадратичной формы:
Lambda1 = 9.00
Lambda2 = 1.00
────────────────────────
Преобразования базиса:
Поворот на 0.79 рад
────────────────────────
Уравнение после поворота базиса без переноса:
9.00 x^2 + 1.00 y^2 + -9.00 = 0
────────────────────────
Параллельный перенос осей:
    * в направлении oX на 0.00
    * в направлении oY на 0.00
────────────────────────
Тип линии и канонический вид уравнения после переноса:
Эллипс
x^2 / 1.00 + y^2 / 9.00 = 1
)";
  const auto run = RunText(Typed({5, 4, 5, 0, 0, -9}));
  EXPECT_EQ(run.output, Transcript(report));
  EXPECT_EQ(run.state.X0, 0.0L);
  EXPECT_EQ(run.state.Y0, 0.0L);
}

TEST(PrintReductionTest, ParabolaWithItsVertex) {
  const std::string report = R"(Собственные значения матрицы квадратичной формы:
Lambda1 = 1.00
Lambda2 = 0.00
────────────────────────
Преобразования базиса:
Поворот на 0.00 рад
────────────────────────
Уравнение после поворота базиса без переноса:
1.00 x^2 + -2.00 x + -4.00 y + 5.00 = 0
────────────────────────
Параллельный перенос осей:
    * в направлении oX на 1.00
    * в направлении oY на 1.00
────────────────────────
Тип линии и канонический вид уравнения после переноса:
Парабола
1.00 x^2 + -4.00 y = 0
)";
  const auto run = RunText(Typed({1, 0, 0, -1, -2, 5}));
  EXPECT_EQ(run.output, Transcript(report));
  EXPECT_EQ(run.state.X0, 1.0L);
  EXPECT_EQ(run.state.Y0, 1.0L);
}

// The report with its eight varying lines filled in; everything else is fixed text.
std::string Report(const std::string& lambda1, const std::string& lambda2, const std::string& phi,
                   const std::string& rotated, const std::string& x0, const std::string& y0,
                   const std::string& name, const std::string& canonical) {
  const std::string separator = "────────────────────────";
  const std::string lines[] = {
      "Собственные значения матрицы квадратичной формы:",
      "Lambda1 = " + lambda1,
      "Lambda2 = " + lambda2,
      separator,
      "Преобразования базиса:",
      "Поворот на " + phi + " рад",
      separator,
      "Уравнение после поворота базиса без переноса:",
      rotated,
      separator,
      "Параллельный перенос осей:",
      "    * в направлении oX на " + x0,
      "    * в направлении oY на " + y0,
      separator,
      "Тип линии и канонический вид уравнения после переноса:",
      name,
      canonical,
  };
  std::string report;
  for (const std::string& line : lines) report += line + "\n";
  return report;
}

// Several equations of every kind, each as the whole transcript of a run.
TEST(PrintReductionTest, WholeReportsOfEveryKind) {
  struct Case {
    std::initializer_list<int> typed;
    const char* lambda1;
    const char* lambda2;
    const char* phi;
    const char* rotated;
    const char* x0;
    const char* y0;
    const char* name;
    const char* canonical;
  } cases[] = {
      // clang-format off
      // Imaginary ellipses: the denominators are |K/Lambda1| and |K/Lambda2|.
      {{1, 0, 1, 0, 0, 1}, "1.00", "1.00", "0.00",
       "1.00 x^2 + 1.00 y^2 + 1.00 = 0", "0.00", "0.00",
       "Мнимый эллипс", "x^2 / 1.00 + y^2 / 1.00 = -1"},
      {{-1, 0, -2, 0, 0, -1}, "-1.00", "-2.00", "0.00",
       "-1.00 x^2 + -2.00 y^2 + -1.00 = 0", "0.00", "0.00",
       "Мнимый эллипс", "x^2 / 1.00 + y^2 / 0.50 = -1"},
      // Points.
      {{3, 1, 3, 0, 0, 0}, "4.00", "2.00", "0.79",
       "4.00 x^2 + 2.00 y^2 = 0", "0.00", "0.00",
       "Точка", "x = 0, y = 0"},
      {{1, 0, 1, -1, 2, 5}, "1.00", "1.00", "0.00",
       "1.00 x^2 + 1.00 y^2 + -2.00 x + 4.00 y + 5.00 = 0", "1.00", "-2.00",
       "Точка", "x = 0, y = 0"},
      // Intersecting lines: the square roots of P1 and P2.
      {{1, 0, -4, 0, 0, 0}, "1.00", "-4.00", "0.00",
       "1.00 x^2 + -4.00 y^2 = 0", "0.00", "0.00",
       "Вырожденая гипербола (пересекающиеся прямые)", "1.00 x +/- 2.00 y = 0"},
      {{2, 0, -8, 0, 0, 0}, "2.00", "-8.00", "0.00",
       "2.00 x^2 + -8.00 y^2 = 0", "0.00", "0.00",
       "Вырожденая гипербола (пересекающиеся прямые)", "1.41 x +/- 2.83 y = 0"},
      {{1, 0, -1, -1, 1, 0}, "1.00", "-1.00", "0.00",
       "1.00 x^2 + -1.00 y^2 + -2.00 x + 2.00 y = 0", "1.00", "1.00",
       "Вырожденая гипербола (пересекающиеся прямые)", "1.00 x +/- 1.00 y = 0"},
      // Parallel lines, all three qualifiers.
      {{1, 0, 0, 0, 0, -4}, "1.00", "0.00", "0.00",
       "1.00 x^2 + -4.00 = 0", "0.00", "0.00",
       "Вырожденная парабола (параллельные прямые)", "1.00 x^2 + -4.00 = 0"},
      {{1, 0, 0, -1, 0, -3}, "1.00", "0.00", "0.00",
       "1.00 x^2 + -2.00 x + -3.00 = 0", "1.00", "0.00",
       "Вырожденная парабола (параллельные прямые)", "1.00 x^2 + -4.00 = 0"},
      {{1, 0, 0, 0, 0, 4}, "1.00", "0.00", "0.00",
       "1.00 x^2 + 4.00 = 0", "0.00", "0.00",
       "Вырожденная парабола (мнимые параллельные прямые)", "1.00 x^2 + 4.00 = 0"},
      {{0, 0, -1, 0, 0, -4}, "-1.00", "0.00", "0.00",
       "-1.00 x^2 + -4.00 = 0", "0.00", "0.00",
       "Вырожденная парабола (мнимые параллельные прямые)", "-1.00 x^2 + -4.00 = 0"},
      {{1, 0, 0, -1, 0, 1}, "1.00", "0.00", "0.00",
       "1.00 x^2 + -2.00 x + 1.00 = 0", "1.00", "0.00",
       "Вырожденная парабола (совпадающие параллельные прямые)", "1.00 x^2 + 0.00 = 0"},
      {{1, 0, 0, 0, 0, 0}, "1.00", "0.00", "0.00",
       "1.00 x^2 = 0", "0.00", "0.00",
       "Вырожденная парабола (совпадающие параллельные прямые)", "1.00 x^2 + 0.00 = 0"},
      // Ellipses.
      {{1, 0, 4, 0, 0, -4}, "4.00", "1.00", "0.00",
       "4.00 x^2 + 1.00 y^2 + -4.00 = 0", "0.00", "0.00",
       "Эллипс", "x^2 / 1.00 + y^2 / 4.00 = 1"},
      {{1, 0, 4, -2, 8, 4}, "4.00", "1.00", "0.00",
       "4.00 x^2 + 1.00 y^2 + 16.00 x + -4.00 y + 4.00 = 0", "-2.00", "2.00",
       "Эллипс", "x^2 / 4.00 + y^2 / 16.00 = 1"},
      {{1, 0, 4, 1, 0, 0}, "4.00", "1.00", "0.00",
       "4.00 x^2 + 1.00 y^2 + 2.00 y = 0", "0.00", "-1.00",
       "Эллипс", "x^2 / 0.25 + y^2 / 1.00 = 1"},
      {{-1, 0, -2, 0, 0, 1}, "-1.00", "-2.00", "0.00",
       "-1.00 x^2 + -2.00 y^2 + 1.00 = 0", "0.00", "0.00",
       "Эллипс", "x^2 / 1.00 + y^2 / 0.50 = 1"},
      // Hyperbolas.
      {{1, 0, -1, 0, 0, -4}, "1.00", "-1.00", "0.00",
       "1.00 x^2 + -1.00 y^2 + -4.00 = 0", "0.00", "0.00",
       "Гипербола, пересекающая ось oX", "x^2 / 4.00 - y^2 / 4.00 = 1"},
      {{0, 1, 0, 0, 0, -2}, "1.00", "-1.00", "0.79",
       "1.00 x^2 + -1.00 y^2 + -2.00 = 0", "0.00", "0.00",
       "Гипербола, пересекающая ось oX", "x^2 / 2.00 - y^2 / 2.00 = 1"},
      {{1, 0, -1, 0, 0, 4}, "1.00", "-1.00", "0.00",
       "1.00 x^2 + -1.00 y^2 + 4.00 = 0", "0.00", "0.00",
       "Гипербола, пересекающая ось oY", "x^2 / 4.00 - y^2 / 4.00 = -1"},
      {{1, 0, -1, -1, 0, 4}, "1.00", "-1.00", "0.00",
       "1.00 x^2 + -1.00 y^2 + -2.00 x + 4.00 = 0", "1.00", "0.00",
       "Гипербола, пересекающая ось oY", "x^2 / 3.00 - y^2 / 3.00 = -1"},
      // Parabolas; the second is turned by atan(24/7)/2 and has its axes exchanged.
      {{1, 0, 0, 0, -2, 0}, "1.00", "0.00", "0.00",
       "1.00 x^2 + -4.00 y = 0", "0.00", "0.00",
       "Парабола", "1.00 x^2 + -4.00 y = 0"},
      {{9, -12, 16, -10, -70, 5}, "-25.00", "0.00", "0.64",
       "-25.00 x^2 + 100.00 x + 100.00 y + -5.00 = 0", "2.00", "-0.95",
       "Парабола", "-25.00 x^2 + 100.00 y = 0"},
      // The stored Phi lies just below pi/4, so D1 = cos(Phi) - sin(Phi) is a tiny positive
      // value: left out of the equation, it still makes X0 and Y0 tiny negatives.
      {{1, 1, 1, 1, -1, 0}, "2.00", "0.00", "0.79",
       "2.00 x^2 + -2.83 y = 0", "-0.00", "-0.00",
       "Парабола", "2.00 x^2 + -2.83 y = 0"},
      {{0, 0, -1, 1, 0, 0}, "-1.00", "0.00", "0.00",
       "-1.00 x^2 + 2.00 y = 0", "0.00", "0.00",
       "Парабола", "-1.00 x^2 + 2.00 y = 0"},
      // clang-format on
  };
  for (const Case& c : cases) {
    std::string typed;
    for (int n : c.typed) typed += std::to_string(n) + " ";
    SCOPED_TRACE("typed " + typed);
    EXPECT_EQ(RunText(Typed(c.typed)).output,
              Transcript(
                  Report(c.lambda1, c.lambda2, c.phi, c.rotated, c.x0, c.y0, c.name, c.canonical)));
  }
}

// The kinds that thresholds on K would name wrongly; the report still shows the parameters as
// computed, which are below a hundredth.
TEST(PrintReductionTest, TinyCurvesKeepTheirKind) {
  struct Case {
    std::initializer_list<int> typed;
    const char* tail;  // from the translation to the end of the report
  } cases[] = {
      {{1, 0, 1001, 0, 1, 0},
       "    * в направлении oX на -0.00\n    * в направлении oY на 0.00\n"
       "────────────────────────\n"
       "Тип линии и канонический вид уравнения после переноса:\n"
       "Эллипс\nx^2 / 0.00 + y^2 / 0.00 = 1\n"},
      {{1, 0, -1001, 0, 1, 0},
       "    * в направлении oX на 0.00\n    * в направлении oY на 0.00\n"
       "────────────────────────\n"
       "Тип линии и канонический вид уравнения после переноса:\n"
       "Гипербола, пересекающая ось oY\nx^2 / 0.00 - y^2 / 0.00 = -1\n"},
      {{32767, 0, 32767, 1, 0, 0},
       "    * в направлении oX на -0.00\n    * в направлении oY на 0.00\n"
       "────────────────────────\n"
       "Тип линии и канонический вид уравнения после переноса:\n"
       "Эллипс\nx^2 / 0.00 + y^2 / 0.00 = 1\n"},
  };
  for (const Case& c : cases) {
    const std::string output = RunText(Typed(c.typed)).output;
    const std::string tail = std::string(c.tail) + testing::kKeyPrompt;
    ASSERT_GE(output.size(), tail.size());
    EXPECT_EQ(output.substr(output.size() - tail.size()), tail);
  }
}

// PrintReduction on a state set by hand, for values the integer entry rarely reaches.
struct ReportOf {
  explicit ReportOf(CurveState state) : state(state) {
    ScriptedConsole console;
    PrintReduction(this->state, console);
    text = console.output();
  }
  // Line n of the report, 1-based, without its line end.
  std::string Line(int n) const {
    size_t begin = 0;
    for (int i = 1; i < n; ++i) begin = text.find('\n', begin) + 1;
    return text.substr(begin, text.find('\n', begin) - begin);
  }
  CurveState state;
  std::string text;
};

CurveState Rotated(long double lambda1, long double lambda2, long double d1, long double e1,
                   int16_t f) {
  CurveState s;
  s.Lambda1 = lambda1;
  s.Lambda2 = lambda2;
  s.D1 = d1;
  s.E1 = e1;
  s.F = f;
  s.CurveType = CurveType::Ellipse;
  return s;
}

TEST(PrintReductionTest, RotatedEquationLine) {
  struct Case {
    CurveState state;
    const char* line;
  } cases[] = {
      // Terms at most a thousandth in magnitude are left out although they are not zero.
      {Rotated(1, 0.0009L, 0.0009L, -0.0009L, 0), "1.00 x^2 = 0"},
      {Rotated(1, 0.0011L, 0.0011L, -0.0011L, 0), "1.00 x^2 + 0.00 y^2 + 0.00 x + -0.00 y = 0"},
      // Without the x^2 term the line starts with the joiner of the first term written.
      {Rotated(-0.0004L, -2, 0, 3, 0), " + -2.00 y^2 + 6.00 y = 0"},
      {Rotated(0.0004L, 0, 0, 0, -7), " + -7.00 = 0"},
      // The doubled linear terms are what is shown: 2 * 0.0625 is the exact half 0.125, which
      // rounds away from zero.
      {Rotated(1, 1, 0.0625L, -0.0625L, 0), "1.00 x^2 + 1.00 y^2 + 0.13 x + -0.13 y = 0"},
      {Rotated(1, -1, 0, 0, -4), "1.00 x^2 + -1.00 y^2 + -4.00 = 0"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReportOf(c.state).Line(9), c.line);
}

TEST(PrintReductionTest, Translation) {
  struct Case {
    CurveState state;
    long double x0;
    long double y0;
  } cases[] = {
      {Rotated(4, 1, 8, -2, 1), -2, 2},       // a centre
      {Rotated(2, -3, 0, 0, 5), 0, 0},        // -0 / 2 is stored as 0
      {Rotated(1, 0, -1, -2, 5), 1, 1},       // the vertex of a parabola
      {Rotated(2, 0, 2, 0.0005L, 9), -1, 0},  // parallel lines: Y0 = 0 whatever F is
      {Rotated(-1, 0, 3, -0.5L, -4), 3, 5},   // (9 / -1 + 4) / (2 * -0.5)
  };
  for (const Case& c : cases) {
    const ReportOf report(c.state);
    EXPECT_EQ(report.state.X0, c.x0);
    EXPECT_EQ(report.state.Y0, c.y0);
    // A zero translation is never a negative zero, which would show as -0.00.
    if (c.x0 == 0) {
      EXPECT_FALSE(std::signbit(report.state.X0.value()));
    }
    if (c.y0 == 0) {
      EXPECT_FALSE(std::signbit(report.state.Y0.value()));
    }
  }
}

TEST(PrintReductionTest, CanonicalLines) {
  auto with = [](CurveType type, long double p1, long double p2) {
    CurveState s = Rotated(1, 1, 0, 0, 1);
    s.CurveType = type;
    s.P1 = p1;
    s.P2 = p2;
    return s;
  };
  struct Case {
    CurveState state;
    const char* name;
    const char* equation;
  } cases[] = {
      {with(CurveType::Point, 5, 7), "Точка", "x = 0, y = 0"},
      {with(CurveType::IntersectingLines, 2, 0.25L), "Вырожденая гипербола (пересекающиеся прямые)",
       "1.41 x +/- 0.50 y = 0"},
      {with(CurveType::Ellipse, 0.125L, 2.625L), "Эллипс", "x^2 / 0.13 + y^2 / 2.63 = 1"},
      {with(CurveType::HyperbolaX, 3, 0.5L), "Гипербола, пересекающая ось oX",
       "x^2 / 3.00 - y^2 / 0.50 = 1"},
      {with(CurveType::HyperbolaY, 3, 0.5L), "Гипербола, пересекающая ось oY",
       "x^2 / 3.00 - y^2 / 0.50 = -1"},
      {with(CurveType::Parabola, -25, 100), "Парабола", "-25.00 x^2 + 100.00 y = 0"},
      {with(CurveType::ImaginaryEllipse, 4, 0.5L), "Мнимый эллипс", "x^2 / 4.00 + y^2 / 0.50 = -1"},
  };
  for (const Case& c : cases) {
    const ReportOf report(c.state);
    EXPECT_EQ(report.Line(16), c.name);
    EXPECT_EQ(report.Line(17), c.equation);
    EXPECT_EQ(report.text.size(), report.text.rfind(c.equation) + strlen(c.equation) + 1)
        << "nothing follows the canonical equation";
  }
}

TEST(PrintReductionTest, IntersectingLinesLeaveTheirParameters) {
  CurveState s = Rotated(2, -8, 0, 0, 0);
  s.CurveType = CurveType::IntersectingLines;
  s.P1 = 2;
  s.P2 = 8;
  const ReportOf report(s);
  EXPECT_EQ(report.Line(17), "1.41 x +/- 2.83 y = 0");
  EXPECT_EQ(report.state.P1, 2.0L);
  EXPECT_EQ(report.state.P2, 8.0L);
}

}  // namespace
}  // namespace conic
