#include "generate/equation_text.h"

#include <array>

namespace conic::generate {

std::string EquationText(const Polynomial& poly, Notation notation) {
  const bool latex = notation == Notation::kLatex;
  const std::array<const char*, 6> monomials = {
      latex ? "x^2" : "x²", "xy", latex ? "y^2" : "y²", "x", "y", ""};
  const char* minus = latex ? "-" : "−";
  std::string text;
  for (int i = 0; i < 6; ++i) {
    const exact::Integer& c = poly[i];
    if (c == 0) continue;
    const bool negative = c < 0;
    if (text.empty()) {
      if (negative) text += minus;
    } else {
      text += negative ? std::string(" ") + minus + " " : std::string(" + ");
    }
    const exact::Integer magnitude = negative ? exact::Integer(-c) : c;
    if (magnitude != 1 || i == 5) text += magnitude.str();
    text += monomials[i];
  }
  if (text.empty()) return "0 = 0";
  return text + " = 0";
}

}  // namespace conic::generate
