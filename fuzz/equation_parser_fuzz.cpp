// Fuzzes the equation parser: any bytes give either coefficients of a second-order equation or a
// message that every language has, quoting the input only as safe UTF-8; and coefficients that
// fit the number syntax read back to themselves through the six-number form; and a line the
// shortcut for plain lines reads, the general parser reads alike.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "lang/catalogue.h"
#include "lang/lang.h"
#include "solve/equation_parser.h"
#include "solve/plain_equation.h"

namespace {

bool FitsSyntax(const conic::solve::Rational& r) {
  std::ostringstream s;
  s << abs(conic::exact::Numerator(r)) << ' ' << conic::exact::Denominator(r);
  const std::string t = s.str();
  const std::size_t blank = t.find(' ');
  return blank <= 18 && t.size() - blank - 1 <= 18;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const conic::solve::ParsedEquation parsed = conic::solve::ParseEquation(input);
  if (conic::solve::PlainCoefficients plain; conic::solve::ReadPlainLine(input, plain)) {
    const conic::solve::ParsedEquation general = conic::solve::ParseEquationGeneral(input);
    // The shortcut also reads lines of no second order, which only the general parser refuses.
    if (plain.IsSecondOrder() ? general.coefficients != plain.Exact()
                              : general.error.id != "solve.error.no_second_order")
      std::abort();
  }
  if (!parsed.coefficients) {
    for (const conic::lang::Catalogue* c : conic::lang::Catalogues()) {
      const conic::lang::Language language = *conic::lang::Language::FromCode(c->code);
      const std::string text = conic::lang::Text(language, parsed.error);
      if (text == parsed.error.id) std::abort();  // a message no table has
      if (conic::lang::QuoteInput(text, text.size()) != text) std::abort();  // unsafe bytes
    }
    return 0;
  }
  const conic::solve::EquationCoefficients& k = *parsed.coefficients;
  if (k[0] == 0 && k[1] == 0 && k[2] == 0) std::abort();
  std::ostringstream six;
  bool fits = true;
  for (const conic::solve::Rational& r : k) {
    fits = fits && FitsSyntax(r);
    six << r << ' ';
  }
  if (fits) {
    const conic::solve::ParsedEquation again = conic::solve::ParseEquation(six.str());
    if (!again.coefficients || *again.coefficients != k) std::abort();
  }
  return 0;
}
