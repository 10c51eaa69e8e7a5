// One equation through the whole program in-process, checked against what its integer
// coefficients fix exactly: the kind of curve from facts about the normalised equation,
// the canonical parameters against rational expressions in those invariants, and the report
// for all of its lines in order with the numbers the state holds.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver.h"
#include "core/curve_state.h"
#include "core/failure.h"
#include "platform/null/scripted_console.h"
#include "plot/draw_graph.h"
#include "support/test_screen.h"
#include "support/typed_input.h"

namespace conic::robust {

using Coefficients = std::array<int, 6>;  // A, B, C, D, E, F as typed

// The integer invariants of the normalised equation (B >= 0, A >= C). Rotation and SwapAxes
// change none of them, so they hold for the reduced equation as well.
struct Invariants {
  int64_t delta;      // AC - B^2 = Lambda1 * Lambda2
  int64_t big_delta;  // |A B D; B C E; D E F|
  int64_t trace;      // A + C = Lambda1 + Lambda2
  int64_t k1;         // (AF - D^2) + (CF - E^2), the constant of parallel lines times Lambda1
  int64_t a, b, c, d, e, f;
};

inline Invariants InvariantsOf(Coefficients typed) {
  int64_t a = typed[0], b = typed[1], c = typed[2], d = typed[3], e = typed[4], f = typed[5];
  if (b < 0) a = -a, b = -b, c = -c, d = -d, e = -e, f = -f;
  if (a < c) std::swap(a, c), std::swap(d, e);
  return {a * c - b * b,
          a * (c * f - e * e) - b * (b * f - d * e) + d * (b * e - c * d),
          a + c,
          (a * f - d * d) + (c * f - e * e),
          a,
          b,
          c,
          d,
          e,
          f};
}

// Q(c) * delta: the value of the equation at its centre c, which solves [A B; B C] c = -(D, E),
// times delta. Computed from the centre's coordinates by Cramer's rule (delta c = (BE - CD,
// BD - AE), and Q(c) = D cx + E cy + F there), not from the 3x3 determinant the classifier uses.
inline int64_t CentreValueTimesDelta(const Invariants& v) {
  return v.d * (v.b * v.e - v.c * v.d) + v.e * (v.b * v.d - v.a * v.e) + v.f * v.delta;
}

// The kind from facts about the curve, each decided on exact integers and none of them the
// classifier's own test:
//  - the quadratic part is definite (delta > 0: ellipse family, the eigenvalues have the sign of
//    A + C), indefinite (delta < 0: hyperbola family) or degenerate (delta = 0: no centre);
//  - a curve with a centre that passes through it (Q(c) = 0) is a point or a pair of lines;
//  - an ellipse is real exactly when the equation at its centre has the sign opposite to the
//    quadratic part; a hyperbola crosses the axis of its positive eigenvalue, the canonical x
//    axis, exactly when the equation is negative at its centre;
//  - without a centre the curve is a pair of parallel lines exactly when the linear part (D, E)
//    lies along the rows (A, B) and (B, C) of the quadratic part, and a parabola otherwise.
inline CurveType KindFromFacts(const Invariants& v) {
  if (v.delta == 0) {
    const bool along_rows = v.a * v.e == v.b * v.d && v.b * v.e == v.c * v.d;
    return along_rows ? CurveType::ParallelLines : CurveType::Parabola;
  }
  const int64_t centre = CentreValueTimesDelta(v);
  const int centre_sign = (centre > 0) - (centre < 0);
  const int delta_sign = v.delta > 0 ? 1 : -1;
  const int value_at_centre = centre_sign * delta_sign;  // the sign of Q(c)
  if (v.delta > 0) {
    if (value_at_centre == 0) return CurveType::Point;
    const int form_sign = v.trace > 0 ? 1 : -1;
    return value_at_centre == -form_sign ? CurveType::Ellipse : CurveType::ImaginaryEllipse;
  }
  if (value_at_centre == 0) return CurveType::IntersectingLines;
  return value_at_centre < 0 ? CurveType::HyperbolaX : CurveType::HyperbolaY;
}

inline const char* KindName(CurveType kind, int64_t k1) {
  switch (kind) {
    case CurveType::ImaginaryEllipse:
      return "Мнимый эллипс";
    case CurveType::Point:
      return "Точка";
    case CurveType::IntersectingLines:
      return "Вырожденая гипербола (пересекающиеся прямые)";
    case CurveType::ParallelLines:
      return k1 > 0 ? "Вырожденная парабола (мнимые параллельные прямые)"
             : k1 == 0 ? "Вырожденная парабола (совпадающие параллельные прямые)"
                       : "Вырожденная парабола (параллельные прямые)";
    case CurveType::Ellipse:
      return "Эллипс";
    case CurveType::HyperbolaX:
      return "Гипербола, пересекающая ось oX";
    case CurveType::HyperbolaY:
      return "Гипербола, пересекающая ось oY";
    case CurveType::Parabola:
      return "Парабола";
  }
  return "?";
}

// Unit roundoff of a store into the real type.
inline constexpr long double kStoreUnit = 0x1p-40L;

// How far the stored results may sit from the exact values: a few store roundings of the terms
// that went into them. The reals along the way are the rotated linear terms, whose size is that
// of D and E, and the quotients by the eigenvalues that completing the squares forms.
struct ErrorScale {
  long double k;       // absolute error allowed in K = -F + D1^2/Lambda1 + E1^2/Lambda2
  long double lambda;  // absolute error allowed in an eigenvalue
};

inline ErrorScale ErrorScaleOf(const Invariants& v, const CurveState& s) {
  const long double de = std::fabs(static_cast<long double>(v.d)) + std::fabs((long double)v.e);
  const long double l1 = std::fabs(s.Lambda1.value());
  const long double l2 = std::fabs(s.Lambda2.value());
  const long double lmax = std::fmax(l1, l2);
  long double k = std::fabs((long double)v.f);
  if (l1 != 0) k += de * de / l1 * (1 + lmax / l1);
  if (l2 != 0) k += de * de / l2 * (1 + lmax / l2);
  constexpr long double kSafety = 4;
  return {kSafety * kStoreUnit * k, kSafety * kStoreUnit * lmax};
}

// A number as FormatReal writes it: an optional "-", digits, ".", two digits. Consumes it.
inline std::optional<long double> TakeNumber(std::string_view& text) {
  size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  const size_t digits = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  if (i == digits || i + 3 > text.size() || text[i] != '.') return std::nullopt;
  if (text[i + 1] < '0' || text[i + 1] > '9' || text[i + 2] < '0' || text[i + 2] > '9') {
    return std::nullopt;
  }
  i += 3;
  const std::string number(text.substr(0, i));
  text.remove_prefix(i);
  return std::strtold(number.c_str(), nullptr);
}

inline bool Take(std::string_view& text, std::string_view expected) {
  if (text.substr(0, expected.size()) != expected) return false;
  text.remove_prefix(expected.size());
  return true;
}

// The outcome of one equation: empty when it holds, else what went wrong.
class SweepCase {
 public:
  explicit SweepCase(Coefficients typed) : typed_(typed), inv_(InvariantsOf(typed)) {}

  // Runs the text side and, when asked, the graph on the in-memory screen.
  std::string Run(bool with_graph) {
    ScriptedConsole console(testing::Typed(typed_, "\n"));  // and the key before the graph
    try {
      RunTextSide(state_, console);
      if (with_graph) {
        // The graph replaces P1 and P2 of intersecting lines by their roots: draw on a copy.
        CurveState graph_state = state_;
        testing::TestScreen graphics;
        DrawGraph(graph_state, graphics);
        CheckScreen(graphics);
      }
    } catch (const Failure& failure) {
      return Describe("failed: " + std::string(failure.what()));
    }
    output_ = console.output();
    if (console.key_waits() != 1)
      Fail("the key prompt waited " + std::to_string(console.key_waits()) + " times");
    CheckKind();
    if (problem_.empty()) CheckParameters();
    if (problem_.empty()) CheckReport();
    return problem_.empty() ? "" : Describe(problem_);
  }

  const CurveState& state() const { return state_; }
  const Invariants& invariants() const { return inv_; }

 private:
  std::string Describe(const std::string& what) const {
    std::string text = "coefficients";
    for (int n : typed_) text += " " + std::to_string(n);
    return text + ": " + what;
  }
  void Fail(const std::string& what) {
    if (problem_.empty()) problem_ = what;
  }
  void Near(const char* what, long double actual, long double expected, long double tolerance) {
    if (!(std::fabs(actual - expected) <= tolerance)) {
      char text[200];
      std::snprintf(text, sizeof text, "%s is %.15Lg, the invariants give %.15Lg (+/- %.3Lg)", what,
                    actual, expected, tolerance);
      Fail(text);
    }
  }

  void CheckKind() {
    const CurveType expected = KindFromFacts(inv_);
    if (state_.CurveType != expected) {
      Fail(std::string("kind is ") + KindName(state_.CurveType, inv_.k1) + ", the invariants say " +
           KindName(expected, inv_.k1));
    }
  }

  void CheckParameters() {
    const CurveState& s = state_;
    const ErrorScale err = ErrorScaleOf(inv_, s);
    const long double l1 = s.Lambda1, l2 = s.Lambda2, p1 = s.P1, p2 = s.P2;
    const long double delta = inv_.delta, big = inv_.big_delta, trace = inv_.trace;
    Near("Lambda1 + Lambda2", l1 + l2, trace, 2 * err.lambda);
    Near("Lambda1 * Lambda2", l1 * l2, delta, 2 * err.lambda * (std::fabs(l1) + std::fabs(l2)));
    if (inv_.delta == 0 && l2 != 0) Fail("Lambda2 is not exactly 0 although AC = B^2");
    if (inv_.delta != 0 && !(l1 >= l2)) Fail("Lambda1 < Lambda2");

    // K = -big_delta / delta; P1 and P2 are K over the eigenvalues.
    const long double k_exact = inv_.delta != 0 ? -big / delta : 0;
    // Relative error of a quotient K / Lambda: that of K plus that of Lambda, plus the store.
    const long double rel =
        (k_exact != 0 ? err.k / std::fabs(k_exact) : 0) +
        (l1 != 0 && l2 != 0 ? err.lambda / std::fmin(std::fabs(l1), std::fabs(l2)) : 0) +
        4 * kStoreUnit;
    switch (s.CurveType) {
      case CurveType::ImaginaryEllipse:
      case CurveType::Ellipse:
        Near("K", s.K, k_exact, err.k);
        Near("P1 * P2", p1 * p2, big * big / (delta * delta * delta), 3 * rel * std::fabs(p1 * p2));
        Near(s.CurveType == CurveType::Ellipse ? "P1 + P2" : "|P1 + P2|",
             s.CurveType == CurveType::Ellipse ? p1 + p2 : std::fabs(p1 + p2),
             s.CurveType == CurveType::Ellipse ? -big * trace / (delta * delta)
                                               : std::fabs(big * trace / (delta * delta)),
             2 * rel * (std::fabs(p1) + std::fabs(p2)));
        if (!(p1 > 0 && p2 > 0)) Fail("an ellipse's parameters are not both positive");
        break;
      case CurveType::HyperbolaX:
      case CurveType::HyperbolaY:
        Near("K", s.K, k_exact, err.k);
        Near("P1 * P2", p1 * p2, -big * big / (delta * delta * delta),
             3 * rel * std::fabs(p1 * p2));
        Near("P1 - P2", p1 - p2, -std::fabs(big) * trace / (delta * delta),
             2 * rel * (std::fabs(p1) + std::fabs(p2)));
        break;
      case CurveType::IntersectingLines:
        Near("P1 * P2", p1 * p2, -delta, 2 * err.lambda * (p1 + p2));
        Near("P1 - P2", p1 - p2, trace, 2 * err.lambda);
        break;
      case CurveType::Parabola:
        Near("P1", p1, trace, err.lambda);
        {
          // P2 = 2 E1, and E1 is D and E turned: its error is a few stores of their size.
          const long double de = std::fabs((long double)inv_.d) + std::fabs((long double)inv_.e);
          const long double p2_err = 8 * kStoreUnit * de;
          Near("P2^2", p2 * p2, -4 * big / trace, (2 * std::fabs(p2) + p2_err) * p2_err);
          break;
        }
      case CurveType::ParallelLines:
        Near("P1", p1, trace, err.lambda);
        Near("P2", p2, static_cast<long double>(inv_.k1) / trace, err.k);
        break;
      case CurveType::Point:
        if (p1 != 0 || p2 != 0) Fail("a point has parameters");
        break;
    }
    // The translation: for a central curve the centre, whose distance from the origin the
    // turn keeps. The centre solves [A B; B C] (x, y) = -(D, E).
    if (inv_.delta != 0) {
      const long double x = static_cast<long double>(inv_.b * inv_.e - inv_.c * inv_.d) / delta;
      const long double y = static_cast<long double>(inv_.b * inv_.d - inv_.a * inv_.e) / delta;
      const long double r2 = x * x + y * y;
      const long double x0 = s.X0, y0 = s.Y0;
      const long double lmin = std::fmin(std::fabs(l1), std::fabs(l2));
      const long double de = std::fabs((long double)inv_.d) + std::fabs((long double)inv_.e);
      const long double radius_err =
          16 * kStoreUnit * de / lmin * (1 + std::fmax(std::fabs(l1), std::fabs(l2)) / lmin);
      Near("X0^2 + Y0^2", x0 * x0 + y0 * y0, r2, 2 * radius_err * (std::sqrt(r2) + radius_err));
    }
  }

  // Title, prompts, the seventeen report lines in order, the empty line and the key prompt.
  void CheckReport() {
    std::string_view out = output_;
    static const std::string kRule = "──────────────────────────────────────";
    static const std::string kSeparator = "────────────────────────";
    static const std::string kHead =
        "\fПриведение к каноническому виду\nобщего уравнения линии второго порядка\n" + kRule +
        "\n\nЗадайте уравнение линии Ax^2 + 2Bxy + Cy^2 + 2Dx + 2Ey + F\nкоэффициентами A, B, C, "
        "D, E, F:\n\nВведите A:Введите B:Введите C:Введите D:Введите E:Введите F:" +
        kRule + "\n";
    if (!Take(out, kHead)) return Fail("the title and prompts are not as they should be");
    std::vector<std::string_view> lines;
    while (!out.empty()) {
      const size_t end = out.find('\n');
      if (end == std::string_view::npos) return Fail("the output does not end with a line end");
      lines.push_back(out.substr(0, end));
      out.remove_prefix(end + 1);
    }
    if (lines.size() != 19) return Fail(std::to_string(lines.size()) + " lines after the rule");
    const CurveState& s = state_;
    const auto fixed = [&](size_t n, std::string_view text) {
      if (lines[n - 1] != text) Fail("report line " + std::to_string(n) + " is wrong");
    };
    const auto number_line = [&](size_t n, std::string_view prefix, long double value,
                                 std::string_view suffix = {}) {
      std::string_view line = lines[n - 1];
      std::optional<long double> shown;
      if (!Take(line, prefix) || !(shown = TakeNumber(line)) || line != suffix) {
        return Fail("report line " + std::to_string(n) + " has the wrong form");
      }
      Near(("report line " + std::to_string(n)).c_str(), *shown, value, Shown(value));
    };
    fixed(1, "Собственные значения матрицы квадратичной формы:");
    number_line(2, "Lambda1 = ", s.Lambda1);
    number_line(3, "Lambda2 = ", s.Lambda2);
    fixed(4, kSeparator);
    fixed(5, "Преобразования базиса:");
    number_line(6, "Поворот на ", s.Phi, " рад");
    fixed(7, kSeparator);
    fixed(8, "Уравнение после поворота базиса без переноса:");
    CheckRotatedEquation(lines[8]);
    fixed(10, kSeparator);
    fixed(11, "Параллельный перенос осей:");
    number_line(12, "    * в направлении oX на ", s.X0);
    number_line(13, "    * в направлении oY на ", s.Y0);
    fixed(14, kSeparator);
    fixed(15, "Тип линии и канонический вид уравнения после переноса:");
    fixed(16, KindName(s.CurveType, inv_.k1));
    CheckCanonical(lines[16]);
    fixed(18, "");
    fixed(19, "Нажмите клавишу для построения графика.");
  }

  // What two decimals of a value may differ from it.
  static long double Shown(long double value) { return 0.005L + 1e-15L * std::fabs(value); }

  void CheckRotatedEquation(std::string_view line) {
    const CurveState& s = state_;
    const auto term = [&](bool present, std::string_view joiner, long double value,
                          std::string_view tail) {
      if (!present) return;
      std::optional<long double> shown;
      if (!Take(line, joiner) || !(shown = TakeNumber(line)) || !Take(line, tail)) {
        return Fail("the rotated equation has the wrong form");
      }
      Near("a rotated coefficient", *shown, value, Shown(value));
    };
    term(std::fabs(s.Lambda1) > 0.001L, "", s.Lambda1, " x^2");
    term(std::fabs(s.Lambda2) > 0.001L, " + ", s.Lambda2, " y^2");
    term(std::fabs(s.D1) > 0.001L, " + ", 2 * s.D1, " x");
    term(std::fabs(s.E1) > 0.001L, " + ", 2 * s.E1, " y");
    term(s.F != 0, " + ", s.F, "");
    if (line != " = 0") Fail("the rotated equation does not end in \" = 0\"");
  }

  void CheckCanonical(std::string_view line) {
    const CurveState& s = state_;
    const auto form = [&](std::string_view a, long double p, std::string_view b, long double q,
                          std::string_view c) {
      std::optional<long double> first, second;
      if (!Take(line, a) || !(first = TakeNumber(line)) || !Take(line, b) ||
          !(second = TakeNumber(line)) || line != c) {
        return Fail("the canonical equation has the wrong form");
      }
      Near("a canonical parameter", *first, p, Shown(p));
      Near("a canonical parameter", *second, q, Shown(q));
    };
    switch (s.CurveType) {
      case CurveType::ImaginaryEllipse:
        return form("x^2 / ", s.P1, " + y^2 / ", s.P2, " = -1");
      case CurveType::Point:
        if (line != "x = 0, y = 0") Fail("a point's equation is wrong");
        return;
      case CurveType::IntersectingLines:
        return form("", std::sqrt(s.P1.value()), " x +/- ", std::sqrt(s.P2.value()), " y = 0");
      case CurveType::ParallelLines:
        return form("", s.P1, " x^2 + ", s.P2, " = 0");
      case CurveType::Ellipse:
        return form("x^2 / ", s.P1, " + y^2 / ", s.P2, " = 1");
      case CurveType::HyperbolaX:
        return form("x^2 / ", s.P1, " - y^2 / ", s.P2, " = 1");
      case CurveType::HyperbolaY:
        return form("x^2 / ", s.P1, " - y^2 / ", s.P2, " = -1");
      case CurveType::Parabola:
        return form("", s.P1, " x^2 + ", s.P2, " y = 0");
    }
  }

  // The graph opened and closed once, waited once, drew only in its three colours, and drew the
  // red canonical axes unless there is nothing to draw. (The curve itself may lie off the screen:
  // a far hyperbola vertex, a circle of radius 1000 at scale 1.)
  void CheckScreen(const testing::TestScreen& graphics) {
    if (graphics.init_calls() != 1 || graphics.close_calls() != 1 || graphics.key_waits() != 1) {
      return Fail("the graph did not open, wait and close exactly once");
    }
    std::array<size_t, 16> count{};
    for (uint8_t colour : graphics.screen().Unpacked()) ++count[colour & 15];
    for (int colour = 0; colour < 16; ++colour) {
      if (count[colour] != 0 && colour != 0 && colour != 4 && colour != 5 && colour != 15) {
        return Fail("the graph used colour " + std::to_string(colour));
      }
    }
    const bool nothing_to_draw = state_.CurveType == CurveType::ImaginaryEllipse ||
                                 state_.CurveType == CurveType::Point ||
                                 (state_.CurveType == CurveType::ParallelLines && inv_.k1 > 0);
    if (nothing_to_draw == (count[4] != 0)) {
      Fail(nothing_to_draw ? "red axes over nothing to draw" : "no red axes");
    }
    if (nothing_to_draw && count[15] == 0) Fail("no \"Nothing to draw\"");
  }

  Coefficients typed_;
  Invariants inv_;
  CurveState state_;
  std::string output_;
  std::string problem_;
};

}  // namespace conic::robust
