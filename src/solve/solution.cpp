// The invariants and the kind; the reductions that follow are in central.cpp and parabolic.cpp.
#include "solve/solution.h"

#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "exact/square_split.h"
#include "solve/reduce.h"

namespace conic::solve {

namespace {

using exact::Denominator;
using exact::Numerator;

// Room for what the kind has, exactly: the elements are large, growing a vector moves them all,
// and most kinds leave most of the lists empty.
void ReserveFor(Solution& s) {
  const auto room = [](auto& list, std::size_t n) {
    if (n > 0) list.reserve(n);
  };
  const bool circle = s.is_circle;
  switch (s.kind) {
    case Kind::Ellipse:
      room(s.foci, circle ? 1 : 2);
      room(s.vertices, 4);
      room(s.directrices, circle ? 0 : 2);
      room(s.axes, circle ? 0 : 2);
      break;
    case Kind::Hyperbola:
      room(s.foci, 2);
      room(s.vertices, 2);
      room(s.directrices, 2);
      room(s.asymptotes, 2);
      room(s.axes, 2);
      break;
    case Kind::IntersectingLines:
      room(s.lines, 2);
      room(s.axes, 2);
      break;
    case Kind::Parabola:
      room(s.foci, 1);
      room(s.vertices, 1);
      room(s.directrices, 1);
      room(s.axes, 1);
      break;
    case Kind::ParallelLines:
      room(s.lines, 2);
      room(s.axes, 1);
      break;
    case Kind::CoincidentLines:
      room(s.lines, 1);
      break;
    default:
      break;
  }
}

// Step 1: the matrices, the invariants and the signs the reasoning reads.
void SetInvariants(Solution& s) {
  const Coefficients& k = s.coefficients;
  s.matrix = {{{k.A, k.B}, {k.B, k.C}}};
  s.extended = {{{k.A, k.B, k.D}, {k.B, k.C, k.E}, {k.D, k.E, k.F}}};
  s.I1 = k.A + k.C;
  s.I2 = k.A * k.C - k.B * k.B;
  s.I3 =
      k.A * (k.C * k.F - k.E * k.E) - k.B * (k.B * k.F - k.D * k.E) + k.D * (k.B * k.E - k.C * k.D);
  s.K1 = (k.A * k.F - k.D * k.D) + (k.C * k.F - k.E * k.E);
  s.discriminant = (k.A - k.C) * (k.A - k.C) + 4 * k.B * k.B;
  s.sign_I2 = s.I2.Sign();
  s.sign_I3 = s.I3.Sign();
  s.sign_I1I3 = s.I1.Sign() * s.I3.Sign();
  s.sign_K1 = s.K1.Sign();
}

// Step 2: the kind, by the signs of I2, then I1·I3 or I3, then K1.
void SetKind(Solution& s) {
  const Coefficients& k = s.coefficients;
  if (s.sign_I2 > 0) {
    s.kind = s.sign_I3 == 0    ? Kind::Point
             : s.sign_I1I3 < 0 ? Kind::Ellipse
                               : Kind::ImaginaryEllipse;
    s.is_circle = s.kind == Kind::Ellipse && k.A == k.C && k.B == 0;
  } else if (s.sign_I2 < 0) {
    s.kind = s.sign_I3 == 0 ? Kind::IntersectingLines : Kind::Hyperbola;
  } else if (s.sign_I3 != 0) {
    s.kind = Kind::Parabola;
  } else {
    s.kind = s.sign_K1 < 0    ? Kind::ParallelLines
             : s.sign_K1 == 0 ? Kind::CoincidentLines
                              : Kind::ImaginaryParallelLines;
  }
}

}  // namespace

Solution Solve(const Coefficients& coefficients) {
  const Coefficients& k = coefficients;
  if (k.A == 0 && k.B == 0 && k.C == 0) {
    throw std::invalid_argument("the coefficients of x^2, xy and y^2 are all zero");
  }
  Solution s;
  s.coefficients = k;
  SetInvariants(s);
  // The radicands are products and quotients of these numbers: their contents can far exceed 64
  // bits, but their square factors are made of the primes of these.
  const exact::SquareSeeds square_seeds([&k, &s](std::vector<Integer>& seeds) {
    if (!s.discriminant.IsZero()) {
      const exact::SquareSplit split = exact::SplitSquare(Numerator(s.discriminant));
      seeds = {split.root, split.kernel};
    }
    for (const Rational* r : std::initializer_list<const Rational*>{
             &k.A, &k.B, &k.C, &k.D, &k.E, &k.F, &s.I1, &s.I2, &s.I3, &s.K1}) {
      seeds.push_back(Numerator(*r));
      seeds.push_back(Denominator(*r));
    }
    seeds.push_back(Numerator(k.A - k.C));
  });

  // Step 3, shared by every kind: the eigenvalues.
  const Surd root = Surd::Sqrt(s.discriminant);
  s.lambda1 = (Surd(s.I1) + root) / Surd(2);
  s.lambda2 = (Surd(s.I1) - root) / Surd(2);

  SetKind(s);
  ReserveFor(s);
  if (s.sign_I2 != 0) {
    SolveCentral(s);
  } else {
    SolveParabolic(s);
  }
  return s;
}

}  // namespace conic::solve
