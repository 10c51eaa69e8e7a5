#include "generate/moodle.h"

#include <gtest/gtest.h>

#include "generate/latex_html.h"
#include "support/solution_facts.h"

namespace conic::generate {
namespace {

using solve::testing::Co;

// The generated tasks never hold these characters; a translation or a teacher's text may.
TEST(MoodleTest, Escapes) {
  EXPECT_EQ(moodle::ClozeText(R"(no rotation / 90°)"), R"(no rotation \/ 90°)");
  EXPECT_EQ(moodle::ClozeText(R"(a}b#c~d"e\f)"), R"(a\}b\#c\~d\"e\\f)");
  EXPECT_EQ(moodle::Cdata("<p>x</p>"), "<![CDATA[<p>x</p>]]>");
  EXPECT_EQ(moodle::Cdata("a]]>b"), "<![CDATA[a]]]]><![CDATA[>b]]>");
}

// 0.5% of the value, at least 0.001, rounded up to two significant digits.
TEST(MoodleTest, Tolerance) {
  const std::pair<double, const char*> cases[] = {
      {0, "0.001"},
      {0.1, "0.001"},
      {0.21, "0.0011"},
      {-3, "0.015"},
      {2.8284271247461903, "0.015"},
      {19.9, "0.1"},
      {123.456, "0.62"},
      {1000, "5"},
      {-4321, "22"},
      {0.3333333333333333, "0.0017"},
  };
  for (const auto& [value, tolerance] : cases)
    EXPECT_EQ(moodle::Tolerance(value), tolerance) << value;
}

TEST(MoodleTest, LatexToHtml) {
  EXPECT_EQ(LatexToHtml("\\section*{Equation: $x^2 = \\frac{1}{2}$}\n\n"
                        "\\subsection*{1. Matrices}\n\n"
                        "Text 50\\% \\& more~here: $I_2 < 0,\\allowbreak I_3$.\\\\ next\n\n"
                        "\\[ \\begin{pmatrix} 1 & 2 \\\\[1ex] 3 & 4 \\end{pmatrix} \\]\n\n"),
            "<h3>Equation: \\(x^2 = \\frac{1}{2}\\)</h3>\n"
            "<h4>1. Matrices</h4>\n"
            "<p>Text 50% &amp; more&nbsp;here: \\(I_2 &lt; 0,I_3\\).<br> next</p>\n"
            "<div>\\[ \\begin{pmatrix} 1 &amp; 2 \\\\[1ex] 3 &amp; 4 \\end{pmatrix} \\]</div>\n");
}

std::string Quiz(const solve::Coefficients& equation, Kind kind) {
  ProblemSet set;
  set.request.count = 1;
  set.request.seed = 9;
  Task task;
  task.kind = kind;
  task.equation = equation;
  set.variants = {{task}};
  return RenderMoodle(set, *lang::Language::FromCode("en"));
}

std::string QuestionText(const std::string& quiz) {
  const std::size_t begin = quiz.find("<questiontext");
  return quiz.substr(begin, quiz.find("</questiontext>") - begin);
}

// The cases a generated set does not make.
TEST(MoodleTest, FramesTheGeneratorDoesNotMake) {
  // x² + y² − 4x − 6y + 4 = 0, the circle of radius 3 about (2, 3): any frame turned any way
  // is canonical, so no rotation is asked; its one focus is the centre, c = e = 0.
  const std::string circle = QuestionText(Quiz(Co(1, 0, 1, -2, -3, 4), Kind::Ellipse));
  EXPECT_EQ(circle.find("canonical \\(X\\) axis:"), std::string::npos) << circle;
  EXPECT_NE(circle.find("\\(O'\\): \\(x_0\\) = {1:NUMERICAL:=2:0.01}, \\(y_0\\) = "
                        "{1:NUMERICAL:=3:0.015}"),
            std::string::npos)
      << circle;
  EXPECT_NE(circle.find("\\(c\\) = {1:NUMERICAL:=0:0.001}, \\(e\\) = {1:NUMERICAL:=0:0.001}"),
            std::string::npos);
  EXPECT_NE(circle.find("The focus \\(F\\): \\(x\\) = {1:NUMERICAL:=2:0.01}, \\(y\\) = "
                        "{1:NUMERICAL:=3:0.015}"),
            std::string::npos);
  EXPECT_NE(Quiz(Co(1, 0, 1, -2, -3, 4), Kind::Ellipse).find("<defaultgrade>9</defaultgrade>"),
            std::string::npos);

  // 9x² + 4y² = 36: the major axis along y (φ = 90°), the foci (0, ±√5) of equal x, the one
  // above first.
  const std::string upright = QuestionText(Quiz(Co(9, 0, 4, 0, 0, -36), Kind::Ellipse));
  EXPECT_NE(upright.find("{1:MULTICHOICE:along Ox (tan φ = 0)~=along Oy (φ = ±90°)}"),
            std::string::npos)
      << upright;
  EXPECT_NE(
      upright.find("\\(F_1\\): \\(x\\) = {1:NUMERICAL:=0:0.001}, \\(y\\) = "
                   "{1:NUMERICAL:=2.23606797749979:0.012}; \\(F_2\\): \\(x\\) = "
                   "{1:NUMERICAL:=0:0.001}, \\(y\\) = {1:NUMERICAL:=-2.23606797749979:0.012}"),
      std::string::npos)
      << upright;

  // y² = −8x opens to the left, φ = 180°: its axis is along Ox all the same.
  const std::string left = QuestionText(Quiz(Co(0, 0, 1, 4, 0, 0), Kind::Parabola));
  EXPECT_NE(left.find("{1:MULTICHOICE:=along Ox (tan φ = 0)~along Oy (φ = ±90°)}"),
            std::string::npos)
      << left;
  EXPECT_NE(left.find("\\(x\\) = {1:NUMERICAL:=-2:0.01}, \\(y\\) = {1:NUMERICAL:=0:0.001}"),
            std::string::npos);
}

}  // namespace
}  // namespace conic::generate
