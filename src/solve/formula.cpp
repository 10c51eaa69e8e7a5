#include "solve/formula.h"

#include <algorithm>
#include <stdexcept>

#include "solve/json_writer.h"

namespace conic::solve {

namespace {

// The signs of the terms a root prints as: its rational part, its √d part and its radicals of u.
// Whether it prints as more than one term, and whether all of those are negative.
struct TermSigns {
  int count = 0;
  bool all_negative = true;
};

TermSigns SignsOf(const Root& r) {
  TermSigns t;
  const auto add = [&t](int sign) {
    if (sign == 0) return;
    ++t.count;
    if (sign > 0) t.all_negative = false;
  };
  add(r.p().num_a().Sign());
  add(r.p().num_b().Sign());
  if (r.q().IsZero()) return t;
  if (r.u().IsRational()) {
    // q√k with q in Q(√d) is two radicals, q₁√k + q₂√(dk).
    add(r.q().num_a().Sign());
    add(r.q().num_b().Sign());
  } else {
    add(r.q().Sign());
  }
  return t;
}

bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

std::size_t Width(std::string_view s) {
  std::size_t n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::string BracketedMatrix(const std::vector<std::vector<std::string>>& cells,
                            std::string_view indent) {
  std::vector<std::size_t> widths(cells.empty() ? 0 : cells[0].size());
  for (const auto& row : cells)
    for (std::size_t j = 0; j < row.size(); ++j) widths[j] = std::max(widths[j], Width(row[j]));
  std::string s;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const bool top = i == 0, bottom = i + 1 == cells.size();
    s += indent;
    s += top ? "\u239b" : bottom ? "\u239d" : "\u239c";
    for (std::size_t j = 0; j < cells[i].size(); ++j)
      s += std::string(widths[j] - Width(cells[i][j]) + (j ? 2 : 1), ' ') + cells[i][j];
    s += top ? " \u239e" : bottom ? " \u23a0" : " \u239f";
    if (!bottom) s += "\n";
  }
  return s;
}

bool IsOneFraction(const std::string& latex) {
  if (latex.rfind("\\frac{", 0) != 0) return false;
  int depth = 0, groups = 0;
  for (std::size_t i = 5; i < latex.size(); ++i) {
    if (latex[i] == '{' && depth++ == 0) ++groups;
    if (latex[i] == '}' && --depth == 0 && groups == 2) return i + 1 == latex.size();
  }
  return false;
}

Formula::Formula(Syntax syntax, lang::Language language, bool line_breaks)
    : syntax(syntax),
      decimal_comma(lang::Text(language, "solve.math.decimal_mark") == ","),
      line_breaks(line_breaks) {}

std::string Formula::Decimal(const Root& value) const { return Decimal(value.ToDouble()); }

std::string Formula::Decimal(double value) const {
  std::string d = ApproximateDecimal(value);
  if (decimal_comma) {
    const std::size_t mark = d.find('.');
    if (mark != std::string::npos) d.replace(mark, 1, latex() ? "{,}" : ",");
  }
  return d.front() == '-' ? Minus() + d.substr(1) : d;
}

std::string Formula::Value(const Root& value) const {
  if (value.IsInteger()) return Number(value);
  return Number(value) + (latex() ? " \\approx " : " \u2248 ") + Decimal(value);
}

std::string Formula::Squared(const Rational& value) const {
  const std::string s = value.Print(syntax);
  const bool bracket = value < 0 || !value.IsInteger();
  if (!latex()) return (bracket ? "(" + s + ")" : s) + "\u00b2";
  return (bracket ? "\\left(" + s + "\\right)" : s) + "^2";
}

std::string Formula::Term(const Root& c, std::string_view m, bool first) const {
  if (m.empty()) {
    // The free term keeps its own signs: + 2 − √5, − √5 − 2; its magnitude after a minus
    // would lose the brackets of the sum.
    const std::string v = Number(c);
    if (first) return v;
    const std::string minus = Minus();
    if (StartsWith(v, minus)) return " " + minus + " " + v.substr(minus.size());
    return " + " + v;
  }
  const TermSigns signs = SignsOf(c);
  // A coefficient of several terms is negated only when all of them are negative, so that it
  // stays one bracket with its signs inside: + (2 − √5)y, − (2 + √5)y.
  const bool negative = signs.count > 1 ? signs.all_negative : c.Sign() < 0;
  std::string s =
      first ? (negative ? Minus() : "") : (negative ? " " + Minus() + " " : std::string(" + "));
  const Root a = negative ? -c : c;
  if (a == Root(1)) return s.append(m);
  // 2 sin φ, not 2sin φ, in text; TeX spaces its operators itself.
  const bool function = !latex() && (m.rfind("cos", 0) == 0 || m.rfind("sin", 0) == 0);
  const std::string gap = function ? " " : "";
  if (a.IsInteger()) return s + Number(a) + gap + std::string(m);
  if (latex() && IsOneFraction(Number(a))) return s + Number(a) + std::string(m);
  std::string grouped = a.PrintGrouped(syntax);
  // 2√5·x, not 2√5x, whose root would seem to cover x.
  if (grouped.front() != '(') return s + grouped + (latex() ? "\\," : "\u00b7") + std::string(m);
  // Brackets that grow with a fraction or a root inside them in LaTeX.
  const std::string inner = grouped.substr(1, grouped.size() - 2);
  if (latex() &&
      (inner.find("\\frac") != std::string::npos || inner.find("\\sqrt") != std::string::npos))
    grouped = "\\left(" + inner + "\\right)";
  return s + grouped + gap + std::string(m);
}

std::string Formula::Sum(const std::vector<std::pair<Root, std::string>>& terms) const {
  std::string s;
  for (const auto& [c, m] : terms) {
    if (c.IsZero()) continue;
    s += Term(c, m, s.empty());
  }
  return s.empty() ? "0" : s;
}

std::string Formula::Coordinates(std::string_view x, std::string_view y) const {
  std::string s = "(";
  s += x;
  s += decimal_comma ? ";" : ",";
  // TeX breaks no line inside a formula at a comma unless told it may.
  s += line_breaks ? "\\allowbreak " : " ";
  s += y;
  return s + ")";
}

std::string Formula::PointWithDecimals(const Point& p) const {
  std::string s = PointText(p);
  if (!p.x.IsInteger() || !p.y.IsInteger())
    s += (latex() ? " \\approx " : " \u2248 ") + Coordinates(Decimal(p.x), Decimal(p.y));
  return s;
}

std::string Formula::LineEquation(const Line& line, std::string_view x, std::string_view y) const {
  const Line& l = line;
  try {
    if (l.b.IsZero()) return std::string(x) + " = " + Number(-l.c / l.a);
    if (l.a.IsZero()) return std::string(y) + " = " + Number(-l.c / l.b);
  } catch (const std::logic_error&) {
    // A quotient of two radicals that the number types do not form: the general form below.
  }
  return Sum({{l.a, std::string(x)}, {l.b, std::string(y)}, {l.c, ""}}) + " = 0";
}

std::string Formula::TextbookEquation(const Line& line) const {
  const Line textbook = TextbookLine(line);
  const std::string cleared = LineEquation(textbook, "x", "y");
  if (line.a.IsRational() && line.b.IsRational() && line.c.IsRational()) return cleared;
  const Root& lead = line.a.IsZero() ? line.b : line.a;
  const std::string given =
      LineEquation(lead.Sign() < 0 ? Line{-line.a, -line.b, -line.c} : line, "x", "y");
  return Width(given) <= Width(cleared) ? given : cleared;
}

Line TextbookLine(const Line& line) {
  const Root* coefficients[] = {&line.a, &line.b, &line.c};
  // The common denominator of every rational part, then the common factor of the numerators.
  Integer common_denominator = 1;
  for (const Root* r : coefficients)
    for (const Surd* part : {&r->p(), &r->q()}) {
      if (part->IsZero()) continue;
      const Integer& d = part->den();
      common_denominator = common_denominator / exact::gcd(common_denominator, d) * d;
    }
  Integer content = 0;
  for (const Root* r : coefficients)
    for (const Surd* part : {&r->p(), &r->q()}) {
      if (part->IsZero()) continue;
      const Integer times = common_denominator / part->den();
      content = exact::gcd(content, part->num_a() * times);
      content = exact::gcd(content, part->num_b() * times);
    }
  if (content == 0) return line;
  for (const Root* r : coefficients) {
    if (r->IsZero()) continue;
    if (r->Sign() < 0) content = -content;
    break;
  }
  if (content == common_denominator) return line;
  const Root factor = Root(Rational(common_denominator, content));
  return {line.a * factor, line.b * factor, line.c * factor};
}

}  // namespace conic::solve
