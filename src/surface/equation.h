// Reads one equation of a surface: the ten numbers a11 a22 a33 a12 a13 a23 a14 a24 a34 a44 (the
// mixed and linear ones halves), or the equation in x, y and z as a problem book prints it, in
// all of the curves' notation (solve/equation_parser.h). Exact throughout.
#pragma once

#include <optional>
#include <string_view>

#include "lang/lang.h"
#include "surface/coefficients.h"

namespace conic::surface {

// The coefficients, or the message saying what is wrong with the line.
struct ParsedSurface {
  std::optional<Coefficients> coefficients;
  lang::Message error;  // set when there are no coefficients
};

// Whether a line is meant as a surface: it names z, or it is ten words of the number form
// (anything else is a curve's line, whose parser has the last word on it).
bool IsSurfaceLine(std::string_view line);

ParsedSurface ParseSurface(std::string_view line);

}  // namespace conic::surface
