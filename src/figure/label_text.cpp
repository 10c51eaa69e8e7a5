#include "figure/label_text.h"

namespace conic::figure {

std::size_t CodePoints(std::string_view text) {
  std::size_t n = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

std::string TypographicMinus(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '-') {
      out += "\u2212";
    } else {
      out += c;
    }
  }
  return out;
}

bool FitsExact(std::string_view x_exact, std::string_view y_exact, std::size_t max_exact) {
  return CodePoints(x_exact) + CodePoints(y_exact) <= max_exact;
}

std::string PointLabel(std::string_view name, std::string_view x_exact, std::string_view y_exact) {
  return std::string(name) + "(" + TypographicMinus(x_exact) + "; " + TypographicMinus(y_exact) +
         ")";
}

std::string PointLabelApprox(std::string_view name, std::string_view x_decimal,
                             std::string_view y_decimal) {
  return std::string(name) + " \u2248 (" + TypographicMinus(x_decimal) + "; " +
         TypographicMinus(y_decimal) + ")";
}

}  // namespace conic::figure
