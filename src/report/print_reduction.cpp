#include "report/print_reduction.h"

#include <cmath>
#include <string>

#include "core/format_real.h"
#include "reduction/classify.h"

namespace conic {
namespace {

// Twenty-four box-drawing lines: shorter than the 38 of the title rule.
constexpr const char* kSeparator = "────────────────────────";

// A term is significant (shown in the report, divided by in the translation) when its magnitude
// is above this.
constexpr long double kNegligible = 0.001L;

bool Significant(long double value) { return std::fabs(value) > kNegligible; }

// Lambda1 x^2 + Lambda2 y^2 + 2 D1 x + 2 E1 y + F = 0, leaving out the terms that are not
// significant. Every term after the first place keeps its " + " joiner even when nothing precedes
// it, and a negative coefficient keeps its own sign behind the joiner.
std::string RotatedEquation(const CurveState& s) {
  std::string line;
  if (Significant(s.Lambda1)) line += FormatReal(s.Lambda1) + " x^2";
  if (Significant(s.Lambda2)) line += " + " + FormatReal(s.Lambda2) + " y^2";
  if (Significant(s.D1)) line += " + " + FormatReal(2 * s.D1) + " x";
  if (Significant(s.E1)) line += " + " + FormatReal(2 * s.E1) + " y";
  if (s.F != 0) line += " + " + FormatReal(s.F);
  return line + " = 0";
}

// The origin of the canonical frame in the rotated basis: the centre of a central curve, the
// vertex of a parabola, (-D1/Lambda1, 0) for parallel lines.
void ComputeTranslation(CurveState& s) {
  const long double lambda1 = s.Lambda1;
  const long double lambda2 = s.Lambda2;
  const long double d1 = s.D1;
  const long double e1 = s.E1;
  s.X0 = -d1 / lambda1;
  if (Significant(lambda1 * lambda2)) {
    s.Y0 = -e1 / lambda2;
  } else if (Significant(e1)) {
    s.Y0 = (d1 * d1 / lambda1 - s.F) / (2 * e1);
  } else {
    s.Y0 = 0.0L;
  }
}

std::string ParallelLinesName(const CurveState& s) {
  std::string name = "Вырожденная парабола (";
  switch (ParallelLinePair(s)) {
    case LinePair::Imaginary:
      name += "мнимые ";
      break;
    case LinePair::Coincident:
      name += "совпадающие ";
      break;
    case LinePair::Distinct:
      break;
  }
  return name + "параллельные прямые)";
}

// The name line and the equation line of the canonical form.
void PrintCanonical(const CurveState& s, Console& console) {
  const std::string p1 = FormatReal(s.P1);
  const std::string p2 = FormatReal(s.P2);
  switch (s.CurveType) {
    case CurveType::ImaginaryEllipse:
      WriteLn(console, "Мнимый эллипс");
      WriteLn(console, "x^2 / " + p1 + " + y^2 / " + p2 + " = -1");
      return;
    case CurveType::Point:
      WriteLn(console, "Точка");
      WriteLn(console, "x = 0, y = 0");
      return;
    case CurveType::IntersectingLines: {
      // The roots are stored before they are formatted; P1 and P2 stay as they are.
      const Real root1 = std::sqrt(s.P1.value());
      const Real root2 = std::sqrt(s.P2.value());
      WriteLn(console, "Вырожденая гипербола (пересекающиеся прямые)");
      WriteLn(console, FormatReal(root1) + " x +/- " + FormatReal(root2) + " y = 0");
      return;
    }
    case CurveType::ParallelLines:
      WriteLn(console, ParallelLinesName(s));
      WriteLn(console, p1 + " x^2 + " + p2 + " = 0");
      return;
    case CurveType::Ellipse:
      WriteLn(console, "Эллипс");
      WriteLn(console, "x^2 / " + p1 + " + y^2 / " + p2 + " = 1");
      return;
    case CurveType::HyperbolaX:
      WriteLn(console, "Гипербола, пересекающая ось oX");
      WriteLn(console, "x^2 / " + p1 + " - y^2 / " + p2 + " = 1");
      return;
    case CurveType::HyperbolaY:
      WriteLn(console, "Гипербола, пересекающая ось oY");
      WriteLn(console, "x^2 / " + p1 + " - y^2 / " + p2 + " = -1");
      return;
    case CurveType::Parabola:
      WriteLn(console, "Парабола");
      WriteLn(console, p1 + " x^2 + " + p2 + " y = 0");
      return;
  }
}

}  // namespace

void PrintReduction(CurveState& s, Console& console) {
  WriteLn(console, "Собственные значения матрицы квадратичной формы:");
  WriteLn(console, "Lambda1 = " + FormatReal(s.Lambda1));
  WriteLn(console, "Lambda2 = " + FormatReal(s.Lambda2));
  WriteLn(console, kSeparator);
  WriteLn(console, "Преобразования базиса:");
  WriteLn(console, "Поворот на " + FormatReal(s.Phi) + " рад");
  WriteLn(console, kSeparator);
  WriteLn(console, "Уравнение после поворота базиса без переноса:");
  WriteLn(console, RotatedEquation(s));
  WriteLn(console, kSeparator);
  WriteLn(console, "Параллельный перенос осей:");
  ComputeTranslation(s);
  WriteLn(console, "    * в направлении oX на " + FormatReal(s.X0));
  WriteLn(console, "    * в направлении oY на " + FormatReal(s.Y0));
  WriteLn(console, kSeparator);
  WriteLn(console, "Тип линии и канонический вид уравнения после переноса:");
  PrintCanonical(s, console);
}

}  // namespace conic
