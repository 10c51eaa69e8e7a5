// The solution a checker compares with, in the shapes an answer is compared in: the task and the
// canonical equation as polynomials, the frames that give the canonical equation, and the
// solutions of the task as the usual slips read it. Internal to src/check.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "check/expression.h"
#include "solve/solution.h"

namespace conic::check {

// x = x0 + X cos φ - Y sin φ, y = y0 + X sin φ + Y cos φ.
struct Frame {
  Root x0, y0, cos, sin;
};

struct Rotation {
  Root cos, sin;
};

// The task's left-hand side in (x, y).
Poly TaskPoly(const solve::Coefficients& task);
// `p`, a polynomial in (x, y), written in the frame's (X, Y).
Poly Substitute(const Poly& p, const Frame& frame);
// Exchanges the two variables.
Poly Swapped(const Poly& p);

// One solution and what the comparisons need of it.
class Key {
 public:
  explicit Key(solve::Solution solution);

  const solve::Solution& solution() const { return solution_; }
  const Poly& task() const { return task_; }
  // The equation in the canonical frame before it is divided: a multiple of the canonical one.
  const Poly& canonical() const { return canonical_; }
  // The equation after the rotation, in (x′, y′).
  Poly Rotated(const Rotation& rotation) const;

  // Whether the frame turns the task into a multiple of the canonical equation (cos² + sin² = 1
  // checked too). False where the radicals do not combine.
  bool FrameRight(const Frame& frame) const;
  // FrameRight with the key's own origin, and with the key's own rotation.
  bool RotationRight(const Rotation& rotation) const;
  bool OriginRight(const solve::Point& origin) const;
  // The key's rotation and its turns through 90°, 180° and 270°, those of them that are right
  // first (the key's own leading).
  const std::vector<Rotation>& Turns() const { return turns_; }
  bool TurnRight(std::size_t i) const { return turn_right_[i]; }

 private:
  solve::Solution solution_;
  Poly task_;
  Poly canonical_;
  std::vector<Rotation> turns_;
  std::vector<bool> turn_right_;
};

// The task as a slip reads it: the whole xy coefficient taken as B, the whole x and y ones as D
// and E. Nothing when the slip changes nothing (B = 0; D = E = 0) or the slipped task has no
// solution.
std::optional<solve::Solution> SolveSlipped(const solve::Coefficients& task, bool b_not_halved);

// Equality of points, exact; false where the radicals do not combine.
bool Same(const solve::Point& x, const solve::Point& y);
// The same line, in any non-zero multiple.
bool Same(const solve::Line& x, const solve::Line& y);

}  // namespace conic::check
