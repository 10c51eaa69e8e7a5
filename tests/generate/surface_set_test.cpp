#include "generate/surface_set.h"

#include <gtest/gtest.h>

#include "generate/surface_sheet.h"
#include "surface/solution.h"

namespace conic::generate {
namespace {

using surface::Coefficients;

// Every quaternion of the levels' kinds: R·Rᵀ = I and det R = 1, exactly.
TEST(SurfaceRotationTest, QuaternionsGiveRotations) {
  for (const SurfaceRotation& q : std::vector<SurfaceRotation>{{{1, 0, 0, 0}},
                                                               {{1, 1, 0, 0}},
                                                               {{2, 0, -1, 0}},
                                                               {{1, 1, 1, 0}},
                                                               {{2, 1, -1, 0}},
                                                               {{2, 2, 1, 0}},
                                                               {{2, 1, 1, 1}},
                                                               {{3, -1, 1, 0}},
                                                               {{2, 2, -2, 1}}}) {
    const auto r = RotationMatrix(q);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        Rational dot = 0;
        for (int k = 0; k < 3; ++k) dot += r[i][k] * r[j][k];
        EXPECT_EQ(dot, Rational(i == j ? 1 : 0)) << q.quaternion[0] << q.quaternion[1];
      }
    const Rational det = r[0][0] * (r[1][1] * r[2][2] - r[1][2] * r[2][1]) -
                         r[0][1] * (r[1][0] * r[2][2] - r[1][2] * r[2][0]) +
                         r[0][2] * (r[1][0] * r[2][1] - r[1][1] * r[2][0]);
    EXPECT_EQ(det, Rational(1));
  }
}

// Expanded by hand: the shift's signs, the linear term of a paraboloid, the common factor and
// the leading sign.
TEST(SurfaceExpandTest, ExpandsByHand) {
  SurfaceConstruction ellipsoid;  // (x − 1)² + 4y² + 4z² = 4
  ellipsoid.lambda = {Rational(1), Rational(4), Rational(4)};
  ellipsoid.k = -4;
  ellipsoid.origin = {Rational(1), Rational(0), Rational(0)};
  EXPECT_EQ(ExpandSurface(ellipsoid, 100), (Coefficients{1, 4, 4, 0, 0, 0, -1, 0, 0, -3}));

  SurfaceConstruction paraboloid;  // −2x² − 2y² + 4(z − 1) = 0, made positive: x² + y² − 2z + 2
  paraboloid.kind = SurfaceKind::EllipticParaboloid;
  paraboloid.lambda = {Rational(-2), Rational(-2), Rational(0)};
  paraboloid.g = 2;
  paraboloid.linear_axis = 2;
  paraboloid.origin = {Rational(0), Rational(0), Rational(1)};
  EXPECT_EQ(ExpandSurface(paraboloid, 100), (Coefficients{1, 1, 0, 0, 0, 0, 0, 0, -1, 2}));
  EXPECT_EQ(ExpandSurface(paraboloid, 1), std::nullopt);

  // A quarter turn about x takes Y to z: X² + 2Y² + 3Z² = 6 becomes x² + 3y² + 2z² = 6.
  ellipsoid.rotation = {{1, 1, 0, 0}};
  ellipsoid.lambda = {Rational(1), Rational(2), Rational(3)};
  ellipsoid.k = -6;
  ellipsoid.origin = {Rational(0), Rational(0), Rational(0)};
  EXPECT_EQ(ExpandSurface(ellipsoid, 100), (Coefficients{1, 3, 2, 0, 0, 0, 0, 0, 0, -6}));
}

TEST(SurfaceSetTest, ARunOutKindSaysWhich) {
  SurfaceRequest request;
  request.kinds = {SurfaceKind::CoincidentPlanes};
  request.level = Level::kEasy;
  request.count = 1000;
  request.variants = 10;
  try {
    GenerateSurfaces(request);
    FAIL() << "ten thousand coincident planes at the easy level";
  } catch (const TooFewSurfaces& e) {
    EXPECT_EQ(e.kind(), SurfaceKind::CoincidentPlanes);
    EXPECT_EQ(e.level(), Level::kEasy);
  }
}

TEST(SurfaceSetTest, EquationText) {
  EXPECT_EQ(SurfaceEquationText(Coefficients{1, -2, 1, 2, -4, -2, -7, -2, 7, 16}, Notation::kText),
            "x² − 2y² + z² + 4xy − 8xz − 4yz − 14x − 4y + 14z + 16 = 0");
  EXPECT_EQ(SurfaceEquationText(Coefficients{0, -1, 1, 0, 0, 0, 0, 0, Rational(-1, 2), 0},
                                Notation::kLatex),
            "-y^2 + z^2 - z = 0");
}

}  // namespace
}  // namespace conic::generate
