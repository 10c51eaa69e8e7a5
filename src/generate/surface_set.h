// The problem sets of surfaces: V variants of N surfaces each, built backwards as the curves'
// are. A canonical equation Σ λᵢXᵢ² + 2g·X_axis + k = 0 with the level's integer λᵢ is turned by
// a rational rotation made from an integer quaternion (q₀, q₁, q₂, q₃), whose entries have the
// denominator q₀² + q₁² + q₂² + q₃², and shifted to a rational O′; the expansion is cleared to
// integer coefficients with no common factor. Every eigenvalue and every unit eigenvector is then
// rational, so the key (what `conic solve` finds) is clean. Pure and deterministic; a stream of
// random numbers of its own, so the curves' sets do not change.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "generate/kind.h"
#include "surface/coefficients.h"
#include "surface/solution.h"

namespace conic::generate {

using exact::Integer;
using exact::Rational;
using SurfaceKind = surface::Kind;

// The order of the enum, of the usage text and of the JSON names.
std::array<SurfaceKind, surface::kKinds> AllSurfaceKinds();
std::optional<SurfaceKind> SurfaceKindFromName(std::string_view name);

struct SurfaceRequest {
  // Task i of every variant has kinds[i % kinds.size()]; an empty entry stands for a kind drawn
  // from the real ones (the same in every variant).
  std::vector<std::optional<SurfaceKind>> kinds = {std::nullopt};
  int count = 5;
  int variants = 1;
  Level level = Level::kMedium;
  std::uint64_t seed = 0;
};

// The rotation (x, y, z) = O′ + R·(X, Y, Z) with R = M / n, M integer, n = q₀² + q₁² + q₂² + q₃².
struct SurfaceRotation {
  std::array<long, 4> quaternion = {1, 0, 0, 0};
};

struct SurfaceConstruction {
  SurfaceKind kind = SurfaceKind::Ellipsoid;
  SurfaceRotation rotation;
  surface::Point origin;
  std::array<Rational, 3> lambda;  // of X², Y², Z²
  Rational g;                      // 2g·X_linear_axis
  int linear_axis = -1;            // 0 X, 2 Z; -1 none
  Rational k;
};

struct SurfaceTask {
  int variant = 1;
  int number = 1;
  SurfaceKind kind = SurfaceKind::Ellipsoid;
  surface::Coefficients equation;  // integer a11, a22, a33, 2a12, 2a13, 2a23, 2a14, 2a24, 2a34, a44
  SurfaceConstruction construction;
};

struct SurfaceSet {
  SurfaceRequest request;
  std::vector<std::vector<SurfaceTask>> variants;
};

// The rotation matrix of a quaternion, exact: orthogonal with determinant 1.
std::array<std::array<Rational, 3>, 3> RotationMatrix(const SurfaceRotation& rotation);

// The construction expanded, made integer and primitive (the first non-zero term positive); none
// when a term is beyond ±bound.
std::optional<surface::Coefficients> ExpandSurface(const SurfaceConstruction& construction,
                                                   long bound);

long SurfaceCoefficientBound(Level level);

// The set's code for the sheets, as SetCode() for curves (a hash of the seed and every option).
std::string SurfaceSetCode(const SurfaceRequest& request);

// Throws TooFewSurfaces when a kind runs out at the level.
class TooFewSurfaces : public std::runtime_error {
 public:
  TooFewSurfaces(SurfaceKind kind, Level level)
      : std::runtime_error("too few different surfaces of this kind at this level"),
        kind_(kind),
        level_(level) {}
  SurfaceKind kind() const { return kind_; }
  Level level() const { return level_; }

 private:
  SurfaceKind kind_;
  Level level_;
};

SurfaceSet GenerateSurfaces(const SurfaceRequest& request);

}  // namespace conic::generate
