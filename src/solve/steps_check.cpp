// The check of the steps: O′ substituted back into the entered equation.
#include "solve/steps_printer.h"

namespace conic::solve {

// Writes one signed term of a sum. The sign is split from the magnitude so that it can join the
// terms: −3 opens a sum with a bare minus, but later becomes a spaced minus followed by 3.
std::string StepsPrinter::Product(const Rational& c, const std::string& factors, bool first,
                                  bool every) const {
  const bool negative = c < 0;
  std::string s =
      first ? (negative ? n_.Minus() : "") : (negative ? " " + n_.Minus() + " " : " + ");
  const Rational a = negative ? -c : c;
  if (factors.empty()) return s + Num(a);
  // A coefficient of −1 is dropped too, its minus being already in `s`.
  if (a == 1 && !every) return s + factors;
  const bool bare = a.IsInteger() || n_.latex();
  return s + (bare ? Num(a) : Paren(Num(a))) + n_.Times() + factors;
}

std::string StepsPrinter::Values(const std::vector<Rational>& values) const {
  std::vector<std::pair<Root, std::string>> terms;
  for (const Rational& v : values) terms.push_back({Root(v), ""});
  return Sum(terms);
}

std::string StepsPrinter::Outcome(const Substitution& sub) const {
  const std::string values = Values(sub.terms), total = Num(sub.total);
  // Compared as printed, so a sum that reads the same as its total is not written twice.
  return values == total ? " = " + total : " = " + values + " = " + total;
}

// Relies on Explain having filled `r_.check` by the same `check_on_curve`: one substitution on the
// curve, two for the centre.
void StepsPrinter::Check() {
  const Coefficients& k = s_.coefficients;
  const Rational x = s_.origin.x.AsSurd().a(), y = s_.origin.y.AsSurd().a();
  const std::string fx = Factor(x), fy = Factor(y);
  const std::string point = M(n_.Prime("O") + " = " + PointText(s_.origin.x, s_.origin.y));
  if (r_.check_on_curve) {
    // Ax² + 2Bxy + Cy² + 2Dx + 2Ey + F at O′, term by term.
    const std::vector<std::pair<Rational, std::string>> terms = {
        {k.A, n_.Sq(fx)}, {2 * k.B, fx + n_.Times() + fy},
        {k.C, n_.Sq(fy)}, {2 * k.D, fx},
        {2 * k.E, fy},    {k.F, ""}};
    std::string substituted;
    for (const auto& [c, factors] : terms)
      if (c != 0) substituted += Product(c, factors, substituted.empty());
    Para(T("solve.check.on_curve", {point}));
    Display(substituted + Outcome(r_.check.front()));
    return;
  }
  // A x₀ + B y₀ + D and B x₀ + C y₀ + E, every coefficient shown, zeros too.
  Para(T("solve.check.centre", {point}));
  const std::string x0 = n_.Sub("x", 0), y0 = n_.Sub("y", 0);
  // In the order Explain pushes its substitutions, since `r_.check[i]` is paired with row i.
  const std::vector<std::array<Rational, 3>> rows = {{k.A, k.B, k.D}, {k.B, k.C, k.E}};
  const char* const names[2][3] = {{"A", "B", "D"}, {"B", "C", "E"}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& [a, b, c] = rows[i];
    const std::string general =
        std::string(names[i][0]) + x0 + " + " + names[i][1] + y0 + " + " + names[i][2];
    // With A = 1, B = 0, D = −2 and x₀ = 2, the 1 and the 0 stay visible and the total is 0.
    const std::string substituted =
        Product(a, fx, true, true) + Product(b, fy, false, true) + Product(c, "", false, true);
    Display(general + " = " + substituted + Outcome(r_.check[i]));
  }
}

}  // namespace conic::solve
