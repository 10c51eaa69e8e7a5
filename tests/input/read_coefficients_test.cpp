#include "input/read_coefficients.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/null/scripted_console.h"
#include "support/text_run.h"
#include "support/typed_input.h"

namespace conic {
namespace {

using testing::kPrompts;
using testing::kTitle;

struct Entry {
  CurveState state;
  std::string output;
};

Entry Enter(const std::string& input) {
  Entry entry;
  ScriptedConsole console(input);
  ReadCoefficients(entry.state, console);
  entry.output = console.output();
  return entry;
}

std::array<int, 6> Coefficients(const CurveState& s) { return {s.A, s.B, s.C, s.D, s.E, s.F}; }

const std::string kOutOfRange = "Коэффициент должен быть целым числом от -32767 до 32767.\n";
const std::string kNotSecondOrder =
    "Коэффициенты A, B и C не могут быть все равны нулю: это не уравнение второго порядка.\n";

TEST(ReadCoefficientsTest, NormalForm) {
  struct Case {
    std::array<int, 6> typed;
    std::array<int, 6> normalised;
  } cases[] = {
      {{1, 2, 1, 3, 4, 5}, {1, 2, 1, 3, 4, 5}},        // already normal; A = C never exchanges
      {{1, -1, 2, 3, -4, 5}, {-1, 1, -2, -3, 4, -5}},  // negated; then -1 >= -2 stays
      {{1, 2, 3, 4, 5, 6}, {3, 2, 1, 5, 4, 6}},        // A < C: A with C, D with E
      {{0, 0, 1, -1, 0, 0}, {1, 0, 0, 0, -1, 0}},      // y^2 - 2x = 0 becomes x^2 - 2y = 0
      {{1, 0, 2, 3, 4, 5}, {2, 0, 1, 4, 3, 5}},        // B = 0 is not negated
      {{2, -1, 1, 3, 4, 5}, {-1, 1, -2, -4, -3, -5}},  // the order test sees the negated values
      {{32767, -32767, -32767, 32767, -32767, 32767},
       {32767, 32767, -32767, 32767, -32767, -32767}},
  };
  for (const Case& c : cases) {
    const std::string input = testing::Typed(c.typed);
    EXPECT_EQ(Coefficients(Enter(input).state), c.normalised) << input;
  }
}

TEST(ReadCoefficientsTest, DialogueText) {
  const Entry entry = Enter("5\n4\n5\n0\n0\n-9\n");
  EXPECT_EQ(entry.output, kTitle + kPrompts);
  EXPECT_EQ(Coefficients(entry.state), (std::array<int, 6>{5, 4, 5, 0, 0, -9}));
}

TEST(ReadCoefficientsTest, AnswerForms) {
  // Empty lines are skipped, the second number of a line is lost, and the next answer starts on
  // a new line.
  const Entry entry = Enter("\n\n   +7\n$10 99\n-$1F\t\n\n0 1 2\n0\n5\n");
  EXPECT_EQ(entry.output, kTitle + kPrompts);
  EXPECT_EQ(Coefficients(entry.state), (std::array<int, 6>{7, 16, -31, 0, 0, 5}));
}

TEST(ReadCoefficientsTest, OutOfRangeIsAskedAgain) {
  const Entry entry = Enter("40000\n-32768\n32767\n-$7FFF\n2147483647\n1\n0\n0\n0\n");
  EXPECT_EQ(entry.output, kTitle + "Введите A:" + kOutOfRange + "Введите A:" + kOutOfRange +
                              "Введите A:Введите B:Введите C:" + kOutOfRange +
                              "Введите C:Введите D:Введите E:Введите F:" + testing::kRule38 + "\n");
  // -32767 for B is negated with everything else.
  EXPECT_EQ(Coefficients(entry.state), (std::array<int, 6>{-1, 32767, -32767, 0, 0, 0}));
}

TEST(ReadCoefficientsTest, NoSecondOrderTermAsksForAllSixAgain) {
  const Entry entry = Enter("0\n0\n0\n1\n2\n3\n0\n0\n0\n0\n0\n0\n0\n0\n-1\n0\n0\n4\n");
  const std::string again = kNotSecondOrder + "\n";
  EXPECT_EQ(entry.output, kTitle + kPrompts + again + kPrompts + again + kPrompts);
  EXPECT_EQ(Coefficients(entry.state), (std::array<int, 6>{0, 0, -1, 0, 0, 4}));
}

}  // namespace
}  // namespace conic
