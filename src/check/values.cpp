#include "check/values.h"

#include <array>

#include "check/words.h"

namespace conic::check {

namespace {

// x and y also in the Cyrillic letters a Russian keyboard gives (х, у).
constexpr VariableName kOriginal[] = {{"x", 0}, {"y", 1}, {"X", 0}, {"Y", 1}, {"х", 0}, {"у", 1}};
constexpr VariableName kCanonical[] = {{"X", 0},  {"Y", 1},  {"x", 0},  {"y", 1}, {"x′", 0},
                                       {"y′", 1}, {"x'", 0}, {"y'", 1}, {"х", 0}, {"у", 1}};
constexpr VariableName kRotated[] = {{"x′", 0}, {"y′", 1}, {"x'", 0}, {"y'", 1},
                                     {"x1", 0}, {"y1", 1}, {"x₁", 0}, {"y₁", 1}};
constexpr VariableName kReduced[] = {{"X", 0},  {"Y", 1},   {"x″", 0},
                                     {"y″", 1}, {"x''", 0}, {"y''", 1}};
constexpr VariableName kLambda[] = {{"λ", 0}, {"l", 0}, {"L", 0}, {"Λ", 0}};

ReadOptions NumberOptions(bool decimal_comma) {
  return {{}, decimal_comma};  // a number has no variables
}

std::size_t TopLevel(std::string_view text, char separator, std::size_t from = 0) {
  int depth = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') --depth;
    if (depth == 0 && c == separator) return i;
  }
  return std::string_view::npos;
}

Read<Root> ReadCoordinate(std::string_view text, bool decimal_comma) {
  const ReadExpression read = ReadPolynomial(text, NumberOptions(decimal_comma));
  if (!read.poly) return {std::nullopt, read.error};
  if (!read.poly->IsConstant())
    return {std::nullopt, {"check.unreadable.not_a_number", {lang::QuoteInput(text)}}};
  return {read.poly->c[0], {}};
}

}  // namespace

Read<Number> ReadNumber(std::string_view text) {
  const ReadExpression read = ReadPolynomial(text, NumberOptions(true));
  if (!read.poly) return {std::nullopt, read.error};
  if (!read.poly->IsConstant())
    return {std::nullopt, {"check.unreadable.not_a_number", {lang::QuoteInput(text)}}};
  return {Number{read.poly->c[0], read.decimal}, {}};
}

Read<solve::Point> ReadPoint(std::string_view text) {
  std::string_view inside = Trimmed(text);
  // A label before the parentheses, "F1(2; 3)", "O′(0, 0)": letters, digits and primes.
  if (const std::size_t open = inside.find('(');
      open != std::string_view::npos && open > 0 && inside.ends_with(")")) {
    const char first = inside.front();
    if ((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z')) {
      const std::string_view label = inside.substr(0, open);
      bool plain =
          label.find_first_of("+-*/^()√ ") == std::string_view::npos && !label.starts_with("sqrt");
      if (plain) inside = inside.substr(open);
    }
  }
  if ((inside.starts_with("(") && inside.ends_with(")") &&
       TopLevel(inside, ')') == inside.size() - 1) ||
      (inside.starts_with("[") && inside.ends_with("]"))) {
    inside = inside.substr(1, inside.size() - 2);
  }
  std::string_view x, y;
  bool decimal_comma = false;
  if (const std::size_t semicolon = TopLevel(inside, ';'); semicolon != std::string_view::npos) {
    x = inside.substr(0, semicolon);
    y = inside.substr(semicolon + 1);
    decimal_comma = true;
  } else if (const std::size_t comma = TopLevel(inside, ',');
             comma != std::string_view::npos &&
             TopLevel(inside, ',', comma + 1) == std::string_view::npos) {
    x = inside.substr(0, comma);
    y = inside.substr(comma + 1);
  } else {
    return {std::nullopt, {"check.unreadable.point", {lang::QuoteInput(text)}}};
  }
  Read<Root> rx = ReadCoordinate(x, decimal_comma);
  if (!rx.value) return {std::nullopt, rx.error};
  Read<Root> ry = ReadCoordinate(y, decimal_comma);
  if (!ry.value) return {std::nullopt, ry.error};
  return {solve::Point{std::move(*rx.value), std::move(*ry.value)}, {}};
}

Read<solve::Line> ReadLine(std::string_view text) {
  // A list of lines is split at its commas only when it has no ';', so a comma left in a line
  // is a decimal one.
  const ReadExpression read = ReadEquation(text, {kOriginal, true});
  if (!read.poly) return {std::nullopt, read.error};
  if (read.poly->Degree() != 1)
    return {std::nullopt, {"check.unreadable.not_a_line", {lang::QuoteInput(text)}}};
  return {solve::Line{read.poly->c[1], read.poly->c[2], read.poly->c[0]}, {}};
}

Read<Poly> ReadCurveEquation(std::string_view text, EquationFrame frame) {
  std::span<const VariableName> names;
  switch (frame) {
    case EquationFrame::Canonical:
      names = kCanonical;
      break;
    case EquationFrame::Rotated:
      names = kRotated;
      break;
    case EquationFrame::Reduced:
      names = kReduced;
      break;
    case EquationFrame::Characteristic:
      names = kLambda;
      break;
  }
  const ReadExpression read = ReadEquation(text, {names, false});
  if (!read.poly) return {std::nullopt, read.error};
  return {*read.poly, {}};
}

Read<KindName> ReadKind(std::string_view text) {
  using solve::Kind;
  struct Name {
    std::string_view name;
    Kind kind;
    bool circle;
  };
  static constexpr Name kNames[] = {
      {"эллипс", Kind::Ellipse, false},
      {"ellipse", Kind::Ellipse, false},
      {"действительный эллипс", Kind::Ellipse, false},
      {"real ellipse", Kind::Ellipse, false},
      {"окружность", Kind::Ellipse, true},
      {"circle", Kind::Ellipse, true},
      {"мнимый эллипс", Kind::ImaginaryEllipse, false},
      {"imaginary ellipse", Kind::ImaginaryEllipse, false},
      {"точка", Kind::Point, false},
      {"point", Kind::Point, false},
      {"мнимых пересекающихся прямых", Kind::Point, false},
      {"мнимые пересекающиеся прямые", Kind::Point, false},
      {"imaginary intersecting lines", Kind::Point, false},
      {"гипербола", Kind::Hyperbola, false},
      {"hyperbola", Kind::Hyperbola, false},
      {"пересекающихся прямых", Kind::IntersectingLines, false},
      {"пересекающиеся прямые", Kind::IntersectingLines, false},
      {"intersecting lines", Kind::IntersectingLines, false},
      {"парабола", Kind::Parabola, false},
      {"parabola", Kind::Parabola, false},
      {"параллельных прямых", Kind::ParallelLines, false},
      {"параллельные прямые", Kind::ParallelLines, false},
      {"parallel lines", Kind::ParallelLines, false},
      {"совпадающих прямых", Kind::CoincidentLines, false},
      {"совпадающие прямые", Kind::CoincidentLines, false},
      {"совпавших прямых", Kind::CoincidentLines, false},
      {"двойная прямая", Kind::CoincidentLines, false},
      {"coincident lines", Kind::CoincidentLines, false},
      {"coinciding lines", Kind::CoincidentLines, false},
      {"double line", Kind::CoincidentLines, false},
      {"мнимых параллельных прямых", Kind::ImaginaryParallelLines, false},
      {"мнимые параллельные прямые", Kind::ImaginaryParallelLines, false},
      {"imaginary parallel lines", Kind::ImaginaryParallelLines, false},
  };
  std::string key = PhraseKey(text);
  // "a pair of ...", "пара ...", "две ...": the count adds nothing to the kind.
  for (const std::string_view prefix :
       {"a ", "an ", "the ", "pair of ", "a pair of ", "two ", "пара ", "две ", "два "}) {
    if (key.starts_with(prefix)) key.erase(0, prefix.size());
  }
  if (key.ends_with(".")) key.pop_back();
  for (const Name& name : kNames)
    if (key == name.name) return {KindName{name.kind, name.circle}, {}};
  return {std::nullopt, {"check.unreadable.kind", {lang::QuoteInput(text)}}};
}

Read<Invariant> ReadInvariant(std::string_view text) {
  Invariant invariant;
  std::string_view value = text;
  if (const std::size_t equals = text.find('='); equals != std::string_view::npos) {
    const std::string name = NameKey(text.substr(0, equals));
    static constexpr std::array<std::array<std::string_view, 2>, 3> kNames = {
        {{"i1", "i₁"}, {"i2", "i₂"}, {"i3", "i₃"}}};
    for (int i = 0; i < 3; ++i)
      for (const std::string_view n : kNames[static_cast<std::size_t>(i)])
        if (name == n) invariant.which = i + 1;
    if (invariant.which == 0)
      return {std::nullopt, {"check.unreadable.invariant", {lang::QuoteInput(text)}}};
    value = text.substr(equals + 1);
  }
  Read<Number> number = ReadNumber(value);
  if (!number.value) return {std::nullopt, number.error};
  invariant.value = std::move(number.value->value);
  return {std::move(invariant), {}};
}

std::vector<std::string_view> SplitItems(std::string_view text, bool commas) {
  char separator = ';';
  if (TopLevel(text, ';') == std::string_view::npos && commas) separator = ',';
  std::vector<std::string_view> items;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = TopLevel(text, separator, start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view item = Trimmed(text.substr(start, end - start));
    if (!item.empty()) items.push_back(item);
    start = end + 1;
  }
  return items;
}

}  // namespace conic::check
