// Solve against textbook tasks with their published answers, and the independent facts (see
// support/solution_facts.h) on each of them.
#include "solve/print.h"
#include "solve/solution.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/solution_facts.h"

namespace conic::solve {
namespace {

using exact::Syntax;
using testing::CheckFacts;
using testing::Co;

std::string J(const Root& r) { return r.Print(Syntax::Json); }
std::string J(const Point& p) { return "[" + J(p.x) + ", " + J(p.y) + "]"; }
std::string J(const Line& l) { return "[" + J(l.a) + ", " + J(l.b) + ", " + J(l.c) + "]"; }
template <class T>
std::string Originals(const std::vector<InBoth<T>>& items) {
  std::string text;
  for (const InBoth<T>& item : items) text += (text.empty() ? "" : " ") + J(item.original);
  return text;
}

// Full coefficients as a problem book prints them: a x² + b xy + c y² + d x + e y + f = 0.
Coefficients Book(int a, int b, int c, int d, int e, int f) {
  const Rational two = 2;
  return {Rational(a),       Rational(b) / two, Rational(c),
          Rational(d) / two, Rational(e) / two, Rational(f)};
}

struct Task {
  const char* name;
  Coefficients coefficients;
  Kind kind;
  const char* canonical;  // Json syntax
  const char* centre;     // centre or vertex, original frame ("" when none)
  const char* foci;       // original frame, in order
  const char* eccentricity;
};

const Task kTasks[] = {
    {"rotated shifted ellipse", Book(5, 4, 8, -32, -56, 80), Kind::Ellipse, "X^2/9 + Y^2/4 = 1",
     "[2, 3]", "[4, 2] [0, 4]", "sqrt(5)/3"},
    {"shifted ellipse", Book(4, 0, 9, -16, 18, -11), Kind::Ellipse, "X^2/9 + Y^2/4 = 1", "[2, -1]",
     "[2 + sqrt(5), -1] [2 - sqrt(5), -1]", "sqrt(5)/3"},
    {"ellipse along y", Book(25, 0, 9, 0, 0, -225), Kind::Ellipse, "X^2/25 + Y^2/9 = 1", "[0, 0]",
     "[0, 4] [0, -4]", "4/5"},
    {"circle", Book(1, 0, 1, -4, 6, -3), Kind::Ellipse, "X^2/16 + Y^2/16 = 1", "[2, -3]", "[2, -3]",
     "0"},
    {"shifted hyperbola", Book(16, 0, -9, -64, -54, -161), Kind::Hyperbola, "X^2/9 - Y^2/16 = 1",
     "[2, -3]", "[7, -3] [-3, -3]", "5/3"},
    {"hyperbola along y", Book(9, 0, -16, 0, 0, 144), Kind::Hyperbola, "X^2/9 - Y^2/16 = 1",
     "[0, 0]", "[0, 5] [0, -5]", "5/3"},
    {"xy = 1", Book(0, 2, 0, 0, 0, -2), Kind::Hyperbola, "X^2/2 - Y^2/2 = 1", "[0, 0]",
     "[sqrt(2), sqrt(2)] [-sqrt(2), -sqrt(2)]", "sqrt(2)"},
    {"parabola to the right", Book(0, 0, 1, -8, -4, 28), Kind::Parabola, "Y^2 = 8*X", "[3, 2]",
     "[5, 2]", "1"},
    {"parabola to the left", Book(0, 0, 1, 8, 0, 0), Kind::Parabola, "Y^2 = 8*X", "[0, 0]",
     "[-2, 0]", "1"},
    {"parabola upwards", Book(1, 0, 0, -6, -8, 1), Kind::Parabola, "Y^2 = 8*X", "[3, -1]", "[3, 1]",
     "1"},
    {"parabola downwards", Book(1, 0, 0, 0, 4, 0), Kind::Parabola, "Y^2 = 4*X", "[0, 0]", "[0, -1]",
     "1"},
    // Rotated by cos φ = 4/5, sin φ = 3/5: 25v² - 25u - 50 = 0, v² = u + 2 (a worked answer
    // in circulation drops the sign of 25u; its vertex (8/5, 6/5) is not on the curve).
    {"rotated parabola", Book(9, -24, 16, -20, -15, -50), Kind::Parabola, "Y^2 = X", "[-8/5, -6/5]",
     "[-7/5, -21/20]", "1"},
    {"imaginary ellipse", Book(1, 0, 1, 0, 0, 1), Kind::ImaginaryEllipse, "X^2 + Y^2 = -1",
     "[0, 0]", "", ""},
    {"point", Book(1, 0, 2, -2, 8, 9), Kind::Point, "X^2/2 + Y^2 = 0", "[1, -2]", "", ""},
    {"intersecting lines", Book(1, 0, -4, 0, 0, 0), Kind::IntersectingLines, "X^2/4 - Y^2 = 0",
     "[0, 0]", "", ""},
    {"parallel lines", Book(1, -2, 1, 0, 0, -4), Kind::ParallelLines, "Y^2 = 2", "", "", ""},
    {"coincident lines", Book(1, 2, 1, 0, 0, 0), Kind::CoincidentLines, "Y^2 = 0", "", "", ""},
    {"imaginary parallel lines", Book(0, 0, 1, 0, 0, 1), Kind::ImaginaryParallelLines, "Y^2 = -1",
     "", "", ""},
};

TEST(SolveTest, TextbookTasks) {
  for (const Task& task : kTasks) {
    SCOPED_TRACE(task.name);
    const Solution s = Solve(task.coefficients);
    EXPECT_EQ(s.kind, task.kind);
    EXPECT_EQ(CanonicalEquation(s, Syntax::Json), task.canonical);
    std::string centre;
    if (s.centre) centre = J(s.centre->original);
    if (s.vertex) centre = J(s.vertex->original);
    EXPECT_EQ(centre, task.centre);
    EXPECT_EQ(Originals(s.foci), task.foci);
    EXPECT_EQ(s.eccentricity ? J(*s.eccentricity) : "", task.eccentricity);
    testing::FactStats stats;
    EXPECT_EQ(CheckFacts(s, &stats), "");
    EXPECT_EQ(stats.inexact, 0) << "every point of a textbook task is checked exactly";
    if (s.centre || s.vertex) {
      EXPECT_GT(stats.exact, 0);
    }
  }
}

TEST(SolveTest, TextbookLines) {
  struct Case {
    const char* name;
    Coefficients coefficients;
    const char* directrices;
    const char* asymptotes;
    const char* lines;
    const char* axes;
  } cases[] = {
      {"shifted hyperbola", Book(16, 0, -9, -64, -54, -161), "[5, 0, -19] [5, 0, -1]",
       "[4, -3, -17] [4, 3, 1]", "", "[0, 1, 3] [1, 0, -2]"},
      {"ellipse along y", Book(25, 0, 9, 0, 0, -225), "[0, 4, -25] [0, 4, 25]", "", "",
       "[1, 0, 0] [0, 1, 0]"},
      {"parabola to the right", Book(0, 0, 1, -8, -4, 28), "[1, 0, -1]", "", "", "[0, 1, -2]"},
      {"parabola downwards", Book(1, 0, 0, 0, 4, 0), "[0, 1, -1]", "", "", "[1, 0, 0]"},
      {"intersecting lines", Book(1, 0, -4, 0, 0, 0), "", "", "[1, -2, 0] [1, 2, 0]",
       "[0, 1, 0] [1, 0, 0]"},
      {"parallel lines", Book(1, -2, 1, 0, 0, -4), "", "", "[1, -1, 2] [1, -1, -2]", "[1, -1, 0]"},
      {"coincident lines", Book(1, 2, 1, 0, 0, 0), "", "", "[1, 1, 0]", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Solution s = Solve(c.coefficients);
    EXPECT_EQ(Originals(s.directrices), c.directrices);
    EXPECT_EQ(Originals(s.asymptotes), c.asymptotes);
    EXPECT_EQ(Originals(s.lines), c.lines);
    EXPECT_EQ(Originals(s.axes), c.axes);
  }
}

Coefficients Big(const char* a, const char* b, const char* c, const char* d, const char* e,
                 const char* f) {
  return {Rational(a), Rational(b), Rational(c), Rational(d), Rational(e), Rational(f)};
}

// Values far beyond 64 bits stay exact: the facts hold to the last digit.
TEST(SolveTest, HugeAndFractionalCoefficients) {
  const Coefficients cases[] = {
      Big("999999999999999989", "123456789012345678", "-987654321098765432", "555555555555555555",
          "-444444444444444443", "999999999999999999"),
      Big("1/3", "7/11", "-5/13", "17/19", "-23/29", "31/37"),
      Big("123456789012345678", "0", "123456789012345678", "1", "-1", "-999999999999999999"),
      Big("-1/999999999999999999", "0", "-1/999999999999999998", "0", "0", "1"),
      // AC = B² with 18-digit numbers: a parabola, and a pair of parallel lines.
      Big("111111111111111111", "333333333333333333", "999999999999999999", "1", "2", "3"),
      Big("111111111111111111", "333333333333333333", "999999999999999999", "0", "0", "-7"),
      Co(32767, 32767, 32767, -32767, 32767, -32767),
      Co(-32767, 32767, -32767, 32767, 32767, 32767),
      Co(32767, -32767, -32767, 32767, -32767, 32767),
  };
  for (const Coefficients& c : cases) {
    const Solution s = Solve(c);
    SCOPED_TRACE(CanonicalEquation(s, Syntax::Text));
    EXPECT_EQ(CheckFacts(s), "");
  }
}

// A discriminant that is not a square: every value is one radical at most nested once, with no
// square factor in a radicand's integer content, whatever that content is made of (the last case
// has 1777² 21589² 30131687² in a 45-digit one before the split; D = 4·1777·21589, I2 =
// 9·30131687). By hand for the first: sin²φ = (2 - √2)/4, (a²/c)² = 8 + 6√2.
TEST(SolveTest, NonSquareDiscriminantSimplestForms) {
  struct Case {
    Coefficients coefficients;
    const char* sin;
    const char* rotated_D;       // the coefficient of 2x′ after the rotation
    const char* origin_rotated;  // x′0
    const char* directrix_canonical;
    const char* directrix;  // its free term in the entered frame
    const char* focus;      // x of the first
    const char* vertex;     // y of the first
  } cases[] = {
      {Co(1, 1, 3, 1, 1, -7), "-sqrt(2 - sqrt(2))/2", "sqrt(4 - 2*sqrt(2))/2",
       "-sqrt(2 + sqrt(2))/2", "-sqrt(8 + 6*sqrt(2))", "1 - 2*sqrt(2 + 2*sqrt(2))",
       "2*sqrt(1 + sqrt(2)) - 1", "-sqrt(2)"},
      {Big("3/2", "-3/4", "9/4", "1/2", "-1/8", "-7/2"), "sqrt(50 - 10*sqrt(5))/10",
       "sqrt(850 - 10*sqrt(5))/80", "-sqrt(250 + 82*sqrt(5))/60", "-7*sqrt(5 + 3*sqrt(5))/10",
       "(10 + sqrt(5) - 21*sqrt(5 + 5*sqrt(5)))/30", "(21*sqrt(1 + sqrt(5)) - 11)/30",
       "(21*sqrt(2) - 2)/30"},
      {Co(23787, 102, 11401, -671, 30233, 24424),
       "-sqrt(2943539743008818 + 475172206058*sqrt(38363653))/76727306",
       "-sqrt(672955389605434928646385 + 108606819215685520554*sqrt(38363653))/38363653",
       "sqrt(380742298200696762116851746339521 + 61465623045138221566411794286*sqrt(38363653))/"
       "10403654259353499",
       "-8*sqrt(6120760915963895669232180552296 + 1577469231981445112586999946*sqrt(38363653))/"
       "10403654259353499",
       "(-1485076448761 - 239740271*sqrt(38363653) - 16*sqrt(23010825535573396996781 + "
       "3715230383201107693*sqrt(38363653)))/9220296222",
       "(10733837 + 16*sqrt(59093665369*sqrt(38363653) - 365967069630217))/271185183",
       "(-9197312566769963 - 8*sqrt(459735452452329665050035614406 + "
       "74219802189850190507074070*sqrt(38363653)))/3467884753117833"},
  };
  for (const Case& c : cases) {
    const Solution s = Solve(c.coefficients);
    SCOPED_TRACE(CanonicalEquation(s, Syntax::Json));
    EXPECT_EQ(J(s.sin_phi), c.sin);
    EXPECT_EQ(J(s.e2.x), J(-s.sin_phi));
    EXPECT_EQ(J(s.after_rotation.D), c.rotated_D);
    EXPECT_EQ(J(s.origin_rotated.x), c.origin_rotated);
    ASSERT_EQ(s.directrices.size(), 2u);
    EXPECT_EQ(J(s.directrices[0].canonical.c), c.directrix_canonical);
    EXPECT_EQ(J(s.directrices[0].original.c), c.directrix);
    EXPECT_EQ(J(s.foci[0].original.x), c.focus);
    EXPECT_EQ(J(s.vertices[0].original.y), c.vertex);
    EXPECT_EQ(CheckFacts(s), "");
  }
  // The same one radical in the other two syntaxes.
  const Solution s = Solve(Co(1, 1, 3, 1, 1, -7));
  EXPECT_EQ(s.sin_phi.Print(Syntax::Text), "\u2212\u221a(2 \u2212 \u221a2)/2");
  EXPECT_EQ(s.sin_phi.Print(Syntax::Latex), "-\\frac{\\sqrt{2 - \\sqrt{2}}}{2}");
  EXPECT_EQ(s.directrices[1].canonical.c.PrintGrouped(Syntax::Text), "\u221a(8 + 6\u221a2)");
}

// Curves a hair away from a degenerate kind keep their kind and their exact size.
TEST(SolveTest, NearlyDegenerate) {
  struct Case {
    Coefficients coefficients;
    Kind kind;
    const char* canonical;
  } cases[] = {
      // (x + 1/32767)² + y² = 1/32767²: a circle of radius 1/32767.
      {Co(32767, 0, 32767, 1, 0, 0), Kind::Ellipse, "X^2/(1/1073676289) + Y^2/(1/1073676289) = 1"},
      // 32767 (x - y)² = 1: two lines 1/√65534 either side of x = y.
      {Co(32767, -32767, 32767, 0, 0, -1), Kind::ParallelLines, "Y^2 = 1/65534"},
      {Co(32767, -32767, 32767, 0, 0, 0), Kind::CoincidentLines, "Y^2 = 0"},
      {Co(32767, -32767, 32767, 0, 0, 1), Kind::ImaginaryParallelLines, "Y^2 = -1/65534"},
      // One unit of the linear term makes the coincident pair a parabola.
      {Co(32767, -32767, 32767, 1, 0, 0), Kind::Parabola, "Y^2 = (sqrt(2)/65534)*X"},
      // x² - y² ± 1/32767: the two hyperbolas beside the pair of lines.
      {Co(32767, 0, -32767, 0, 0, 0), Kind::IntersectingLines, "X^2 - Y^2 = 0"},
      {Co(32767, 0, -32767, 0, 0, -1), Kind::Hyperbola, "X^2/(1/32767) - Y^2/(1/32767) = 1"},
      {Co(32767, 0, -32767, 0, 0, 1), Kind::Hyperbola, "X^2/(1/32767) - Y^2/(1/32767) = 1"},
      // I2 = 32767² - 32766² = 65533: a long thin ellipse, and the point it shrinks to.
      {Co(32767, 32766, 32767, 0, 0, -1), Kind::Ellipse, "X^2 + Y^2/(1/65533) = 1"},
      {Co(32767, 32766, 32767, 0, 0, 0), Kind::Point, "X^2/65533 + Y^2 = 0"},
  };
  for (const Case& c : cases) {
    const Solution s = Solve(c.coefficients);
    SCOPED_TRACE(CanonicalEquation(s, Syntax::Json));
    EXPECT_EQ(s.kind, c.kind);
    if (*c.canonical) {
      EXPECT_EQ(CanonicalEquation(s, Syntax::Json), c.canonical);
    }
    EXPECT_EQ(CheckFacts(s), "");
  }
}

// The JSON exact syntax: integers, + - * / ( ) and sqrt only, never a decimal point.
TEST(SolveTest, JsonExactSyntaxOnly) {
  const auto check = [](const Root& r) {
    const std::string json = r.Print(Syntax::Json);
    std::string rest = json;
    for (size_t at; (at = rest.find("sqrt")) != std::string::npos;) rest.erase(at, 4);
    EXPECT_EQ(rest.find_first_not_of("0123456789+-*/() "), std::string::npos) << json;
  };
  for (const Task& task : kTasks) {
    const Solution s = Solve(task.coefficients);
    for (const auto& f : s.foci) check(f.original.x), check(f.original.y);
    for (const auto& l : s.directrices)
      check(l.original.a), check(l.original.b), check(l.original.c);
  }
  const Solution s = Solve(Co(1, 2, 3, 4, 5, 6));
  for (const auto& v : s.vertices) check(v.original.x), check(v.original.y);
  for (const auto& l : s.directrices) check(l.original.c), check(l.canonical.c);
  check(s.cos_phi), check(s.sin_phi), check(*s.eccentricity);
}

TEST(SolveTest, NotOfSecondOrder) {
  EXPECT_THROW(Solve(Co(0, 0, 0, 1, 2, 3)), std::invalid_argument);
}

}  // namespace
}  // namespace conic::solve
