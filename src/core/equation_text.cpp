#include "core/equation_text.h"

#include <string_view>

namespace conic {

std::string EquationText(const std::array<std::int64_t, 6>& terms, Notation notation) {
  const bool latex = notation == Notation::kLatex;
  const std::array<std::string_view, 6> monomials = {
      latex ? "x^2" : "x²", "xy", latex ? "y^2" : "y²", "x", "y", ""};
  // U+2212, the minus sign of typeset mathematics; TeX sets its own for "-".
  const std::string_view minus = latex ? "-" : "−";
  std::string text;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const std::int64_t c = terms[i];
    if (c == 0) continue;
    const bool negative = c < 0;
    if (text.empty()) {
      if (negative) text.append(minus);
    } else {
      text.push_back(' ');
      if (negative)
        text.append(minus);
      else
        text.push_back('+');
      text.push_back(' ');
    }
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(c) : static_cast<std::uint64_t>(c);
    if (magnitude != 1 || monomials[i].empty()) text.append(std::to_string(magnitude));
    text.append(monomials[i]);
  }
  if (text.empty()) text.push_back('0');
  return text + " = 0";
}

}  // namespace conic
