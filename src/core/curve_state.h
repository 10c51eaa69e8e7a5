// CurveState: the one record that carries the entered equation and everything derived from it.
// The driver owns it for the whole run; every stage takes it explicitly. It starts all zero.
#pragma once

#include <cstdint>

#include "core/real.h"

namespace conic {

// The eight kinds of second-order curve; what P1 and P2 mean depends on the kind.
enum class CurveType : uint8_t {
  ImaginaryEllipse = 0,
  Point = 1,
  IntersectingLines = 2,
  ParallelLines = 3,
  Ellipse = 4,
  HyperbolaX = 5,
  HyperbolaY = 6,
  Parabola = 7,
};

struct CurveState {
  // Ax^2 + 2Bxy + Cy^2 + 2Dx + 2Ey + F = 0; B, D and E are half coefficients.
  int16_t A = 0;
  int16_t B = 0;
  int16_t C = 0;
  int16_t D = 0;
  int16_t E = 0;
  int16_t F = 0;
  // A..F as the user typed them, before ReadCoefficients normalises the signs and the order
  // (the window's title shows the equation as entered).
  int16_t Entered[6] = {};
  Real K;        // right-hand constant of Lambda1 X^2 + Lambda2 Y^2 = K
  Real D1;       // half coefficient of x' after the rotation
  Real E1;       // half coefficient of y' after the rotation
  Real Lambda1;  // eigenvalue of the canonical x axis
  Real Lambda2;  // eigenvalue of the canonical y axis
  Real Phi;      // rotation of the basis, radians, in [0, pi/4]
  Real X0;       // translation along the rotated x axis (set by the report)
  Real Y0;       // translation along the rotated y axis (set by the report)
  Real P1;       // first canonical parameter
  Real P2;       // second canonical parameter
  int16_t GraphDriver = 0;
  int16_t GraphMode = 0;
  ::conic::CurveType CurveType = ::conic::CurveType::ImaginaryEllipse;
};

}  // namespace conic
