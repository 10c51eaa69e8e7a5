#include "report/equation_text.h"

#include <cstdlib>

namespace conic {

std::string EquationText(int a, int b, int c, int d, int e, int f) {
  struct Term {
    long coefficient;
    const char* monomial;
  };
  const Term terms[] = {{a, "x²"},     {2L * b, "xy"}, {c, "y²"},
                        {2L * d, "x"}, {2L * e, "y"},  {f, ""}};
  std::string text;
  for (const Term& term : terms) {
    if (term.coefficient == 0) continue;
    const bool negative = term.coefficient < 0;
    if (text.empty()) {
      if (negative) text += "−";
    } else {
      text += negative ? " − " : " + ";
    }
    const long magnitude = std::labs(term.coefficient);
    if (magnitude != 1 || *term.monomial == '\0') text += std::to_string(magnitude);
    text += term.monomial;
  }
  if (text.empty()) text = "0";
  return text + " = 0";
}

}  // namespace conic
