/*
 * Turns a solved curve into the text shown as the right value of each field. `Expected` picks the
 * value by field and hands it to small printers for numbers, points, lines and lists, all using
 * one exact syntax, so no value is rounded. Equations that the solution stores only as
 * coefficients are first put into a six-slot polynomial and then written by `PrintEquation`. A
 * single value the curve lacks gives an empty string, while an empty list gives "[]".
 */
#include "check/expected.h"

#include "check/key.h"
#include "solve/print.h"

namespace conic::check {

namespace {

using exact::Syntax;

// The overloads share one name so that the List template can print points and lines through the
// same call.
void Append(std::string& out, const Root& r) { r.Print(out, Syntax::Json); }

void Append(std::string& out, const solve::Point& p) {
  out += '[';
  Append(out, p.x);
  out += ", ";
  Append(out, p.y);
  out += ']';
}

void Append(std::string& out, const solve::Line& l) {
  out += '[';
  Append(out, l.a);
  out += ", ";
  Append(out, l.b);
  out += ", ";
  Append(out, l.c);
  out += ']';
}

template <class T>
std::string List(const std::vector<solve::InBoth<T>>& items) {
  std::string out = "[";
  for (const solve::InBoth<T>& item : items) {
    // The opening bracket is already there, so a length above 1 means that an item came before and
    // a comma is due.
    if (out.size() > 1) out += ", ";
    Append(out, item.original);
  }
  return out + "]";
}

std::string Value(const std::optional<Root>& r) { return r ? r->Print(Syntax::Json) : ""; }

}  // namespace

// Zero terms are dropped and signs go into the joints between terms: coefficients 4, 9 and -36 on
// u², v² and the constant give "4*u^2 + 9*v^2 - 36 = 0".
std::string PrintEquation(const Poly& p, std::string_view u, std::string_view v) {
  const std::string uu = std::string(u) + "^2", vv = std::string(v) + "^2";
  const std::string uv = std::string(u) + "*" + std::string(v);
  // Pairs a coefficient slot with its name, in printing order. Slot 0 is the constant, 1 and 2 the
  // linear terms, 3 to 5 the terms u², uv and v². The empty name marks the constant.
  const std::pair<std::size_t, std::string_view> terms[] = {{3, uu}, {4, uv}, {5, vv},
                                                            {1, u},  {2, v},  {0, ""}};
  std::string out;
  for (const auto& [slot, name] : terms) {
    const Root& k = p.c[slot];
    if (k.IsZero()) continue;
    const bool negative = k.Sign() < 0;
    // The sign has its own place in the text, so the number printed after it must be positive, or
    // "- -36" would appear.
    const Root magnitude = negative ? -k : k;
    if (out.empty()) {
      if (negative) out += '-';
    } else {
      out += negative ? " - " : " + ";
    }
    // The constant is printed even when it is 1; a coefficient of 1 before a variable is left out
    // below.
    if (name.empty()) {
      Append(out, magnitude);
      continue;
    }
    if (magnitude != Root(1)) {
      out += magnitude.PrintGrouped(Syntax::Json);
      out += '*';
    }
    out += name;
  }
  // With all six coefficients zero nothing was written, and the result reads "0 = 0".
  if (out.empty()) out = "0";
  return out + " = 0";
}

std::string Expected(Field field, const solve::Solution& s) {
  std::string out;
  switch (field) {
    case Field::Kind:
      return s.is_circle ? "circle" : solve::JsonName(s.kind);
    case Field::Canonical:
      return solve::CanonicalEquation(s, Syntax::Json);
    case Field::Cos:
      return s.cos_phi.Print(Syntax::Json);
    case Field::Sin:
      return s.sin_phi.Print(Syntax::Json);
    case Field::Tan:
      return s.tan_phi ? s.tan_phi->Print(Syntax::Json) : "";
    case Field::Origin:
      Append(out, s.origin);
      return out;
    // A curve with a vertex but no centre, the parabola, gives an empty string here.
    case Field::Centre:
      if (s.centre) {
        Append(out, s.centre->original);
      } else if (!s.vertex) {
        Append(out, s.origin);  // a point of the parallel lines' line of centres
      }
      return out;
    case Field::Vertex:
      if (s.vertex) Append(out, s.vertex->original);
      return out;
    case Field::A:
      return Value(s.a);
    case Field::B:
      return Value(s.b);
    case Field::C:
      return Value(s.c);
    case Field::Eccentricity:
      return Value(s.eccentricity);
    case Field::P:
      return Value(s.p);
    case Field::Foci:
      return List(s.foci);
    case Field::Vertices:
      return List(s.vertices);
    case Field::Directrices:
      return List(s.directrices);
    case Field::Asymptotes:
      return List(s.asymptotes);
    case Field::Axes:
      return List(s.axes);
    case Field::Lines:
      return List(s.lines);
    case Field::Invariants:
      return "[" + s.I1.Print(Syntax::Json) + ", " + s.I2.Print(Syntax::Json) +
             ", " + s.I3.Print(Syntax::Json) + "]";
    case Field::Eigenvalues:
      return "[" + s.lambda1.Print(Syntax::Json) + ", " + s.lambda2.Print(Syntax::Json) + "]";
    // λ² − I1·λ + I2 = 0: for I1 = 13 and I2 = 36 it prints "λ^2 - 13*λ + 36 = 0". The second
    // variable can be nameless because its slots stay zero.
    case Field::Characteristic: {
      Poly p;
      p.c[0] = s.I2;
      p.c[1] = -s.I1;
      p.c[3] = 1;
      return PrintEquation(p, "λ", "");
    }
    case Field::Rotated: {
      const solve::RotatedEquation& r = s.after_rotation;
      Poly p;
      // The solution keeps the linear and mixed coefficients halved, as in Ax² + 2Bxy + Cy² + 2Dx
      // + 2Ey + F, so they are doubled to become the full coefficients of the slots.
      p.c = {r.F, 2 * r.D, 2 * r.E, r.A, 2 * r.B, r.C};
      return PrintEquation(p, "x'", "y'");
    }
    case Field::Reduced: {
      Poly p;
      // After the reduction there is no mixed term and no linear term in Y, so those slots are
      // zero; the linear X term is stored halved.
      p.c = {s.reduced_F, 2 * s.reduced_X, 0, s.reduced_XX, 0, s.reduced_YY};
      return PrintEquation(p, "X", "Y");
    }
  }
  return out;
}

}  // namespace conic::check
