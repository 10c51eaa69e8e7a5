// The canonical frame and the properties of a surface in both frames, exact or, when no root
// is rational, approximate.
#include <cmath>
#include <string>
#include <vector>

#include "surface/steps_printer.h"

namespace conic::surface::steps {

// The unit vector of new axis j is column j of the rotation, read down the rows. The decimals
// follow the exact triple just where the two print differently.
std::string Steps::Column(int j) const {
  std::array<std::string, 3> exact, approx;
  for (int i = 0; i < 3; ++i) {
    exact[i] = N(s_.rotation[i][j]);
    approx[i] = Dec(s_.rotation_value[i][j]);
  }
  const std::string e = Triple(exact), a = Triple(approx);
  return e == a ? e : e + Approx() + a;
}

void Steps::FrameStep() {
  Heading("4", "surface.text.frame_heading");
  Para(T("surface.text.lambdas", {N(s_.lambda_XYZ[0]), N(s_.lambda_XYZ[1]), N(s_.lambda_XYZ[2])}));
  std::vector<std::pair<std::string, std::string>> units;
  for (int j = 0; j < 3; ++j) units.push_back({kUnits[j], Column(j)});
  Aligned(units);
  Para(T("surface.text.right_handed"));
  const char* kOld[] = {"x", "y", "z"};
  // Old coordinates from new ones: O′ + rotation · (X, Y, Z), so the rows of the rotation are used
  // here and its columns above. Origin 1 with row (0, 1, 0) means x = 1 + Y.
  std::vector<std::pair<std::string, std::string>> rows;
  for (int i = 0; i < 3; ++i)
    rows.push_back({kOld[i], Sum({{Root(s_.origin[i]), ""},
                                  {s_.rotation[i][0], "X"},
                                  {s_.rotation[i][1], "Y"},
                                  {s_.rotation[i][2], "Z"}})});
  Aligned(rows);
  Para(T("surface.text.origin", {Pt(s_.origin)}));
  Para(T("surface.text.in_new"));
  std::vector<std::pair<Root, std::string>> terms = {{Root(s_.lambda_XYZ[0]), Sq("X")},
                                                     {Root(s_.lambda_XYZ[1]), Sq("Y")},
                                                     {Root(s_.lambda_XYZ[2]), Sq("Z")}};
  // A negative linear_axis means no linear term. linear holds half the coefficient, as a14 does: 3
  // stands for 6X on the X axis.
  if (s_.linear_axis >= 0) terms.push_back({Root(2) * s_.linear, AxisName(s_.linear_axis)});
  terms.push_back({Root(s_.constant), ""});
  Display(Sum(terms) + " = 0");
  // Dividing by 1 would be a step with nothing in it: the canonical form follows at once.
  if (s_.scale != Root(1)) Para(T("surface.text.scale", {Val(s_.scale)}));
  Para(T("surface.text.canonical"));
  Display(CanonicalEquation(s_, latex_ ? Syntax::Latex : Syntax::Text));
}

// Stands in for both FrameStep and PropertiesStep, so it writes headings 4 and 5 itself. Without a
// rational root, 0 is no root either, so I3 is not 0 and the centre is unique. It solves a
// rational linear system and is exact, which is why the origin still goes through Pt while the
// eigenvalues and axes go through Dec.
void Steps::ApproximateFrameStep() {
  Heading("4", "surface.text.frame_heading");
  Para(T("surface.text.not_exact"));
  Para(T("surface.text.lambdas_approximate",
         {Dec(s_.lambda_XYZ_value[0]), Dec(s_.lambda_XYZ_value[1]), Dec(s_.lambda_XYZ_value[2])}));
  std::vector<std::pair<std::string, std::string>> units;
  for (int j = 0; j < 3; ++j) {
    std::array<std::string, 3> c;
    for (int i = 0; i < 3; ++i) c[i] = Dec(s_.rotation_value[i][j]);
    units.push_back({kUnits[j], Triple(c)});
  }
  Aligned(units, true);
  Para(T("surface.text.origin", {Pt(s_.origin)}));
  Para(T("surface.text.canonical"));
  std::string canonical = CanonicalEquation(s_, latex_ ? Syntax::Latex : Syntax::Text);
  // CanonicalEquation takes no language, so its decimals come with a point and are changed here.
  // In LaTeX the comma is braced, since TeX sets a bare one in mathematics as punctuation with a
  // space after it: 1.5 becomes 1{,}5.
  if (style_.decimal_point == ',') {
    std::string marked;
    for (char c : canonical) marked += c == '.' ? (latex_ ? "{,}" : ",") : std::string(1, c);
    canonical = marked;
  }
  Display(canonical);
  Heading("5", "surface.text.properties_heading");
  Para(T(s_.kind == Kind::ImaginaryCone ? "surface.text.real_point" : "surface.text.centre",
         {Pt(s_.origin)}));
  // The semi-axes of the kinds that have them, from the approximate denominators: a² the
  // denominator of X² (the canonical form's order a ≥ b ≥ c holds for them too).
  if (s_.kind == Kind::Ellipsoid || s_.kind == Kind::HyperboloidOneSheet ||
      s_.kind == Kind::HyperboloidTwoSheets) {
    std::vector<std::string> axes;
    for (int i = 0; i < 3; ++i) axes.push_back(Dec(std::sqrt(s_.denominators_value[i])));
    Para(T("surface.text.semi_axes3_approximate", axes));
  }
  // The hyperbolic paraboloid needs no case here: it has a root 0, which is rational, so its steps
  // take the exact path.
  Para(T(s_.ruled ? (s_.kind == Kind::HyperboloidOneSheet ? "surface.text.doubly_ruled"
                                                          : "surface.text.ruled")
                  : "surface.text.not_ruled"));
}

// Driven by which optionals of the solution are set; the kind is consulted where the same field
// needs another sentence.
void Steps::PropertiesStep() {
  Heading("5", "surface.text.properties_heading");
  if (s_.centre)
    Para(T(s_.kind == Kind::ImaginaryCone ? "surface.text.real_point" : "surface.text.centre",
           {Pt(*s_.centre)}));
  if (s_.vertex) Para(T("surface.text.vertex", {Pt(*s_.vertex)}));
  if (s_.centre_line)
    Para(T(s_.kind == Kind::ImaginaryIntersectingPlanes ? "surface.text.real_line"
                                                        : "surface.text.centre_line",
           {Pt(s_.origin), Pt(*s_.centre_line)}));
  if (s_.kind == Kind::ParabolicCylinder) Para(T("surface.text.vertex_line", {Pt(s_.origin)}));
  if (s_.centre_plane) Para(T("surface.text.centre_plane", {PlaneEq(*s_.centre_plane)}));
  // The order matters. Intersecting planes have a too, but with a sentence of their own; c is
  // tried before b, because three semi-axes include the first two; a alone is a half distance.
  // Where a and c are set, b must be too, as it is read unchecked.
  if (s_.kind == Kind::IntersectingPlanes)
    Para(T("surface.text.crossing_planes", {Val(*s_.a)}));
  else if (s_.a && s_.c)
    Para(T("surface.text.semi_axes3", {Val(*s_.a), Val(*s_.b), Val(*s_.c)}));
  else if (s_.a && s_.b)
    Para(T("surface.text.semi_axes2", {Val(*s_.a), Val(*s_.b)}));
  else if (s_.a)
    Para(T("surface.text.half_distance", {Val(*s_.a)}));
  if (s_.p && s_.q)
    Para(T("surface.text.parameters2", {Val(*s_.p), Val(*s_.q)}));
  else if (s_.p)
    Para(T("surface.text.parameter", {Val(*s_.p)}));
  for (const Plane& p : s_.planes) Para(T("surface.text.plane", {PlaneEq(p)}));
  // A sphere turns about any line through its centre, so no single axis is named.
  if (s_.revolution && !s_.sphere)
    Para(T("surface.text.revolution_axis", {AxisName(s_.revolution_axis)}));
  Para(T(s_.ruled ? (s_.kind == Kind::HyperboloidOneSheet || s_.kind == Kind::HyperbolicParaboloid
                         ? "surface.text.doubly_ruled"
                         : "surface.text.ruled")
                  : "surface.text.not_ruled"));
}

}  // namespace conic::surface::steps
