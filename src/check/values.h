// The values of an answer's fields, read as students write them: numbers, points, lines, the
// curve's equations in the frames of the steps, kinds by name, the invariants. Each reader gives
// the value or the message saying what could not be read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/expression.h"
#include "lang/lang.h"
#include "solve/solution.h"

namespace conic::check {

template <class T>
struct Read {
  std::optional<T> value;
  lang::Message error;  // when there is no value
};

struct Number {
  Root value;
  std::optional<Decimal> decimal;  // written as one decimal fraction
};

// A number; a comma between digits is a decimal comma ("2,5").
Read<Number> ReadNumber(std::string_view text);
// "(2; 3)", "(2, 3)", "(√5/2; -1)": with a ';' between the coordinates a comma in them is a
// decimal comma. The parentheses may be left out.
Read<solve::Point> ReadPoint(std::string_view text);
// An equation of degree one in x and y ("y = 2x - 1", "x = 3"), as a·x + b·y + c = 0.
Read<solve::Line> ReadLine(std::string_view text);

// The frame an equation of the curve is written in, and so the names of its variables.
enum class EquationFrame {
  Canonical,       // X, Y; x′, y′; x, y
  Rotated,         // x′, y′ (x', y', x1, y1)
  Reduced,         // X, Y (x″, y″)
  Characteristic,  // λ or l, the first variable; the second is not used
};
// The equation as left - right, a polynomial in the frame's two variables.
Read<Poly> ReadCurveEquation(std::string_view text, EquationFrame frame);

struct KindName {
  solve::Kind kind;
  bool circle = false;  // "circle", "окружность": an ellipse that is a circle
};
// A kind by its name in either language: "эллипс", "circle", "пара пересекающихся прямых",
// "intersecting lines", "intersecting_lines", "мнимый эллипс", ...
Read<KindName> ReadKind(std::string_view text);

// One of the invariants: "I2 = 36" names it (which = 1, 2 or 3), "36" does not (which = 0).
struct Invariant {
  int which = 0;
  Root value;
};
Read<Invariant> ReadInvariant(std::string_view text);

// The items of a list field's text: split at each ';' outside parentheses, and, when there is
// none and `commas` is set, at each ',' outside them ("(1, 2), (3, 4)"). Empty items are dropped.
std::vector<std::string_view> SplitItems(std::string_view text, bool commas);

}  // namespace conic::check
