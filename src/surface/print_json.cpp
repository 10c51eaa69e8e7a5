// The JSON line of a surface: every exact number {"exact": ..., "value": ...}, points
// [x, y, z] and planes [a, b, c, d] in the entered coordinates. When no root of the
// characteristic equation is rational, the roots' "exact" is their trigonometric form and the
// frame's numbers have "exact": null beside their values.
#include <cmath>
#include <string>

#include "solve/json_writer.h"
#include "surface/print.h"

namespace conic::surface {
namespace {

using exact::Syntax;

// Adds the number forms of this output to the shared JSON structure. Number and Approximate append
// their objects to out_ directly, so they call Separate() themselves before the first character.
class Writer : public solve::JsonStructure<Writer> {
 public:
  using JsonStructure::JsonStructure;

  void Number(const std::string& exact, double value) {
    Separate();
    out_ += "{\"exact\": ";
    solve::AppendJsonString(out_, exact);
    out_ += ", \"value\": ";
    solve::AppendJsonNumber(out_, value);
    out_ += '}';
  }
  void Value(const Rational& r) { Number(r.Print(Syntax::Json), r.ToDouble()); }
  void Value(const Root& r) { Number(r.Print(Syntax::Json), r.ToDouble()); }
  void Value(const Surd& r) { Number(r.Print(Syntax::Json), r.ToDouble()); }
  void Approximate(double value) {
    Separate();
    out_ += "{\"exact\": null, \"value\": ";
    solve::AppendJsonNumber(out_, value);
    out_ += '}';
  }
  // Takes a point of rationals as well as a row of roots: overload resolution picks the Value for
  // the element type.
  template <class T>
  void Triple(const T& t) {
    Open('[');
    for (const auto& v : t) Value(v);
    Close(']');
  }
  void PlaneValue(const Plane& p) {
    Open('[');
    Value(p.a);
    Value(p.b);
    Value(p.c);
    Value(p.d);
    Close(']');
  }
};

// The k-th root in trigonometric form, in the JSON syntax with cos, acos and pi.
std::string TrigonometricText(const TrigonometricRoots& t, int k) {
  const Root radius = Root(2) * Root::Sqrt(Surd(t.m));
  std::string s = t.shift.Print(Syntax::Json) + " + " + radius.PrintGrouped(Syntax::Json) +
                  "*cos(acos(" + t.cos_theta.Print(Syntax::Json) + ")/3";
  // k = 0 subtracts nothing from the angle; k = 1 gives 2*pi/3 and k = 2 gives 4*pi/3. The bracket
  // added last closes the outer cos.
  if (k > 0) s += " - " + std::to_string(2 * k) + "*pi/3";
  return s + ")";
}

// The key is written even without an axis, as null, so a reader can count on it.
void Axis(Writer& w, const char* key, int axis) {
  static constexpr const char* kNames[] = {"X", "Y", "Z"};
  w.Key(key);
  if (axis < 0)
    w.Null();
  else
    w.String(kNames[axis]);
}

// The frame of roots that are no surds: the centre, its value and the kind's signs exact, the
// rest as decimals with "exact": null.
void AppendApproximateFrame(Writer& w, std::string& out, const Solution& s) {
  // Continues the object that AppendJson left open after the eigenvalues, and also closes it and
  // ends the line.
  w.Key("rotation").Open('{');
  w.Key("matrix").Open('[');
  for (const auto& row : s.rotation_value) {
    w.Open('[');
    for (double v : row) w.Approximate(v);
    w.Close(']');
  }
  w.Close(']');
  w.Close('}');
  w.Key("origin").Triple(s.origin);
  w.Key("canonical").String(CanonicalEquation(s, Syntax::Json));
  w.Key("steps").Open('{');
  w.Key("lambda").Open('[');
  for (double v : s.lambda_XYZ_value) w.Approximate(v);
  w.Close(']');
  // A linear term needs a root 0, which would be rational, so here there is none.
  w.Key("linear").Null();
  w.Key("linear_axis").Null();
  w.Key("constant").Value(s.constant);
  w.Key("scale").Approximate(s.scale_value);
  w.Close('}');
  // Kinds with a root 0 do not get here, so those left are the real ellipsoid and the two
  // hyperboloids, whose semi-axes are the square roots of the denominators: 9 gives 3.
  if (s.kind != Kind::Cone && s.kind != Kind::ImaginaryCone && s.kind != Kind::ImaginaryEllipsoid) {
    static constexpr const char* kAxes[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) w.Key(kAxes[i]).Approximate(std::sqrt(s.denominators_value[i]));
  }
  w.Key("centre").Triple(s.origin);
  // A surface of revolution has a double root, and a double root of a cubic with rational
  // coefficients is rational, so no such surface gets here.
  w.Key("revolution_axis").Null();
  w.Key("ruled").Bool(s.ruled);
  w.Close('}');
  out += '\n';
}

}  // namespace

// Writes one object on one line: first what both paths share, up to the eigenvalues, then the
// exact frame or, by the early return, the approximate one.
void AppendJson(std::string& out, const Solution& s, const solve::SolutionContext& context) {
  Writer w(out);
  w.Open('{');
  w.Key("line").Int(context.line);
  w.Key("input").String(context.input);
  w.Key("dimension").Int(3);
  w.Key("coefficients").Open('[');
  for (const Rational* r : s.coefficients.InOrder()) w.Value(*r);
  w.Close(']');
  w.Key("kind").String(JsonName(s.kind));
  w.Key("revolution").Bool(s.revolution);
  w.Key("sphere").Bool(s.sphere);
  w.Key("invariants").Open('{');
  w.Key("I1").Value(s.I1);
  w.Key("I2").Value(s.I2);
  w.Key("I3").Value(s.I3);
  w.Key("I4").Value(s.I4);
  w.Key("K2").Value(s.K2);
  w.Key("K3").Value(s.K3);
  w.Close('}');
  w.Key("exact").Bool(s.exact);
  w.Key("eigenvalues").Open('[');
  for (int k = 0; k < 3; ++k) {
    // trigonometric must be set whenever exact is false, since it is read unchecked.
    if (s.exact)
      w.Value(s.lambda[k]);
    else
      w.Number(TrigonometricText(*s.trigonometric, k), s.trigonometric->value[k]);
  }
  w.Close(']');
  if (!s.exact) return AppendApproximateFrame(w, out, s);
  w.Key("rotation").Open('{');
  w.Key("matrix").Open('[');
  // Row by row, so the unit vector of a new axis is a column of the nested array.
  for (const auto& row : s.rotation) w.Triple(row);
  w.Close(']');
  w.Close('}');
  w.Key("origin").Triple(s.origin);
  w.Key("canonical").String(CanonicalEquation(s, Syntax::Json));
  w.Key("steps").Open('{');
  w.Key("lambda").Triple(s.lambda_XYZ);
  w.Key("linear");
  if (s.linear_axis < 0)
    w.Null();
  else
    w.Value(s.linear);
  Axis(w, "linear_axis", s.linear_axis);
  w.Key("constant").Value(s.constant);
  w.Key("scale").Value(s.scale);
  w.Close('}');
  // Unlike linear and revolution_axis, a length that is not set has its key left out instead of
  // written as null.
  const auto optional = [&](const char* key, const std::optional<Root>& v) {
    if (v) w.Key(key).Value(*v);
  };
  optional("a", s.a);
  optional("b", s.b);
  optional("c", s.c);
  optional("p", s.p);
  optional("q", s.q);
  if (s.centre) w.Key("centre").Triple(*s.centre);
  if (s.vertex) w.Key("vertex").Triple(*s.vertex);
  // The line is given by origin as its point and centre_line as its direction.
  if (s.centre_line) {
    w.Key("centre_line").Open('{');
    w.Key("point").Triple(s.origin);
    w.Key("direction").Triple(*s.centre_line);
    w.Close('}');
  }
  if (s.centre_plane) {
    w.Key("centre_plane");
    w.PlaneValue(*s.centre_plane);
  }
  if (!s.planes.empty()) {
    w.Key("planes").Open('[');
    for (const Plane& p : s.planes) w.PlaneValue(p);
    w.Close(']');
  }
  Axis(w, "revolution_axis", s.revolution_axis);
  w.Key("ruled").Bool(s.ruled);
  w.Close('}');
  out += '\n';
}

}  // namespace conic::surface
