// The heading's equation as entered: spacing made even, the syntax's signs, powers and products,
// the terms as typed; nothing for the six numbers or a character no equation holds.
#include "solve/entered_equation.h"

#include <gtest/gtest.h>

namespace conic::solve {
namespace {

TEST(EnteredEquationTest, AsTyped) {
  using exact::Syntax;
  struct {
    const char* input;
    Syntax syntax;
    const char* expected;  // null: nothing to show
  } cases[] = {
      {"x^2/4 - y^2/9 = 1", Syntax::Text, "x\u00b2/4 \u2212 y\u00b2/9 = 1"},
      {"x^2/4 - y^2/9 = 1", Syntax::Latex, "x^2/4 - y^2/9 = 1"},
      {"  2(x -1)^2+ 3 y\u00b2 \u22124 = x*y", Syntax::Text,
       "2(x \u2212 1)\u00b2 + 3y\u00b2 \u2212 4 = x\u00b7y"},
      {"2(x -1)^2 = x\u00b7y", Syntax::Latex, "2(x - 1)^2 = x \\cdot y"},
      // Unary signs stay with what they sign; a unary plus goes.
      {"-x^2 + y^2 = -3(x+y)", Syntax::Text, "\u2212x\u00b2 + y\u00b2 = \u22123(x + y)"},
      {"+x^2 = 1", Syntax::Text, "x\u00b2 = 1"},
      // No `=`: the equation is = 0. The Cyrillic х and у are x and y.
      {"\u0445^2 + \u0443^2 - 1", Syntax::Text, "x\u00b2 + y\u00b2 \u2212 1 = 0"},
      {"(x^2)^10 = 1", Syntax::Text, "(x\u00b2)\u00b9\u2070 = 1"},
      {"(x^2)^10 = 1", Syntax::Latex, "(x^2)^{10} = 1"},
      // A blank after a division keeps the product apart from the denominator.
      {"0.25x^2 + 1/2 y = 3 x/4", Syntax::Text, "0.25x\u00b2 + 1/2 y = 3x/4"},
      {"1 0 1 0 0 -1", Syntax::Text, nullptr},
      {"1, 0, 1, 0, 0, -1", Syntax::Text, nullptr},
      {"x^2 + y^2 = 1 \\", Syntax::Latex, nullptr},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> got = EnteredEquation(c.input, c.syntax);
    if (c.expected == nullptr) {
      EXPECT_FALSE(got) << c.input << " gave " << *got;
    } else {
      EXPECT_EQ(got.value_or("(nothing)"), c.expected) << c.input;
    }
  }
}

}  // namespace
}  // namespace conic::solve
