#include "report/equation_text.h"

#include <cstdlib>
#include <string_view>

namespace conic {

std::string EquationText(int a, int b, int c, int d, int e, int f) {
  struct Term {
    long coefficient;
    std::string_view monomial;
  };
  const Term terms[] = {{a, "x²"},     {2L * b, "xy"}, {c, "y²"},
                        {2L * d, "x"}, {2L * e, "y"},  {f, ""}};
  constexpr std::string_view kMinus = "−";  // U+2212, the minus sign of typeset mathematics
  std::string text;
  for (const Term& term : terms) {
    if (term.coefficient == 0) continue;
    const bool negative = term.coefficient < 0;
    if (text.empty()) {
      if (negative) text.append(kMinus);
    } else {
      text.push_back(' ');
      if (negative)
        text.append(kMinus);
      else
        text.push_back('+');
      text.push_back(' ');
    }
    const long magnitude = std::labs(term.coefficient);
    if (magnitude != 1 || term.monomial.empty()) text.append(std::to_string(magnitude));
    text.append(term.monomial);
  }
  if (text.empty()) text.push_back('0');
  text.append(" = 0");
  return text;
}

}  // namespace conic
