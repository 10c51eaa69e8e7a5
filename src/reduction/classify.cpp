#include "reduction/classify.h"

#include <cmath>
#include <cstdint>

namespace conic {
namespace {

// The integer invariants of Ax^2 + 2Bxy + Cy^2 + 2Dx + 2Ey + F. The rotation of the basis keeps
// them, and so does SwapAxes (exchanging A with C and D with E permutes rows and columns alike),
// so they hold for the rotated equation that K, P1 and P2 come from.
struct Invariants {
  int64_t delta;      // AC - B^2, the determinant of the quadratic form
  int64_t big_delta;  // |A B D; B C E; D E F|: for 16-bit coefficients about 48 bits
  int64_t trace;      // A + C
};

Invariants InvariantsOf(const CurveState& s) {
  const int64_t a = s.A, b = s.B, c = s.C, d = s.D, e = s.E, f = s.F;
  return {
      .delta = a * c - b * b,
      .big_delta = a * (c * f - e * e) - b * (b * f - d * e) + d * (b * e - c * d),
      .trace = a + c,
  };
}

}  // namespace

LinePair ParallelLinePair(const CurveState& s) {
  const int64_t a = s.A, c = s.C, d = s.D, e = s.E, f = s.F;
  const int64_t k1 = (a * f - d * d) + (c * f - e * e);
  if (k1 > 0) return LinePair::Imaginary;
  if (k1 == 0) return LinePair::Coincident;
  return LinePair::Distinct;
}

void Classify(CurveState& s) {
  const Invariants inv = InvariantsOf(s);
  const long double lambda1 = s.Lambda1;
  const long double lambda2 = s.Lambda2;
  const long double d1 = s.D1;
  const long double e1 = s.E1;

  // Lambda1 * Lambda2 is exactly 0 when AC = B^2 and otherwise close to that non-zero integer,
  // so the family follows the sign of delta.
  if (inv.delta == 0) {
    s.P1 = lambda1;
    if (inv.big_delta == 0) {  // here big_delta = -Lambda1 * E1^2: no linear term along Y
      s.CurveType = CurveType::ParallelLines;
      s.P2 = s.F - d1 * d1 / lambda1;
    } else {
      s.CurveType = CurveType::Parabola;
      s.P2 = 2 * e1;
    }
    return;
  }

  // Completing the squares; mathematically K = -big_delta / delta.
  s.K = -static_cast<long double>(s.F) + d1 * d1 / lambda1 + e1 * e1 / lambda2;
  const long double k = s.K;

  if (inv.delta > 0) {
    if (inv.big_delta == 0) {
      s.CurveType = CurveType::Point;
      return;
    }
    // The eigenvalues share the sign of the trace; K has the sign of -big_delta. Imaginary when
    // K and the eigenvalues have opposite signs.
    const __int128 sign_test = static_cast<__int128>(inv.big_delta) * inv.trace;
    if (sign_test > 0) {
      s.CurveType = CurveType::ImaginaryEllipse;
      s.P1 = std::fabs(k / lambda1);
      s.P2 = std::fabs(k / lambda2);
    } else {
      s.CurveType = CurveType::Ellipse;
      s.P1 = k / lambda1;
      s.P2 = k / lambda2;
    }
    return;
  }

  if (inv.big_delta == 0) {
    s.CurveType = CurveType::IntersectingLines;
    s.P1 = std::fabs(lambda1);
    s.P2 = std::fabs(lambda2);
    return;
  }
  // delta < 0, so K = -big_delta / delta has the sign of big_delta.
  s.CurveType = inv.big_delta > 0 ? CurveType::HyperbolaX : CurveType::HyperbolaY;
  s.P1 = std::fabs(k / lambda1);
  s.P2 = std::fabs(k / lambda2);
}

}  // namespace conic
