#include "input/read_coefficients.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "input/integer_input.h"

namespace conic {
namespace {

// Thirty-eight box-drawing lines under the title and after the last answer.
constexpr const char* kRule = "──────────────────────────────────────";

int16_t ReadCoefficient(Console& console, char name) {
  const std::string prompt = std::string("Введите ") + name + ":";
  console.SetLocation(std::string("ReadCoefficients (") + name + ")");
  while (true) {
    console.Write(prompt);
    const int32_t value = ReadInteger(console);
    if (value >= -kCoefficientLimit && value <= kCoefficientLimit) {
      return static_cast<int16_t>(value);
    }
    WriteLn(console, "Коэффициент должен быть целым числом от -32767 до 32767.");
  }
}

}  // namespace

void NormaliseCoefficients(CurveState& s) {
  if (s.B < 0) {
    // Exact: the dialogue keeps every coefficient within -32767..32767.
    s.A = static_cast<int16_t>(-s.A);
    s.B = static_cast<int16_t>(-s.B);
    s.C = static_cast<int16_t>(-s.C);
    s.D = static_cast<int16_t>(-s.D);
    s.E = static_cast<int16_t>(-s.E);
    s.F = static_cast<int16_t>(-s.F);
  }
  if (s.A < s.C) {
    std::swap(s.A, s.C);
    std::swap(s.D, s.E);
  }
}

void ReadCoefficients(CurveState& s, Console& console) {
  console.SetLocation("ReadCoefficients");
  console.ClearScreen();
  WriteLn(console, "Приведение к каноническому виду");
  WriteLn(console, "общего уравнения линии второго порядка");
  WriteLn(console, kRule);
  WriteLn(console);
  WriteLn(console, "Задайте уравнение линии Ax^2 + 2Bxy + Cy^2 + 2Dx + 2Ey + F");
  WriteLn(console, "коэффициентами A, B, C, D, E, F:");
  WriteLn(console);
  while (true) {
    s.A = ReadCoefficient(console, 'A');
    s.B = ReadCoefficient(console, 'B');
    s.C = ReadCoefficient(console, 'C');
    s.D = ReadCoefficient(console, 'D');
    s.E = ReadCoefficient(console, 'E');
    s.F = ReadCoefficient(console, 'F');
    console.SetLocation("ReadCoefficients");
    WriteLn(console, kRule);
    if (s.A != 0 || s.B != 0 || s.C != 0) break;
    // Without a second-order term there are no eigenvalues to divide by.
    WriteLn(
        console,
        "Коэффициенты A, B и C не могут быть все равны нулю: это не уравнение второго порядка.");
    WriteLn(console);
  }
  const int16_t entered[6] = {s.A, s.B, s.C, s.D, s.E, s.F};
  std::copy(std::begin(entered), std::end(entered), s.Entered);
  NormaliseCoefficients(s);
}

}  // namespace conic
