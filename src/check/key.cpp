/*
 * Puts a solution into polynomials and tests a student's frame against them. The constructor
 * builds the task and the canonical polynomial, then sorts the four quarter turns of the
 * solution's rotation into right and wrong. Those tests, like the ones for a rotation or an origin
 * alone, go through FrameRight, which reads both polynomials, so they must be set before the turns
 * are tried. Exceptions from the root arithmetic become false there and nothing in SolveSlipped,
 * while Substitute and Rotated let them out.
 */
#include "check/key.h"

#include <stdexcept>

namespace conic::check {

Poly TaskPoly(const solve::Coefficients& t) {
  Poly p;
  // The coefficients hold half of the x, y and xy terms, hence the doubling: B = 2 stands for 4xy.
  p.c = {t.F, 2 * t.D, 2 * t.E, t.A, 2 * t.B, t.C};
  return p;
}

Poly Substitute(const Poly& p, const Frame& f) {
  Poly x, y;
  x.c[0] = f.x0;
  x.c[1] = f.cos;
  x.c[2] = -f.sin;
  y.c[0] = f.y0;
  y.c[1] = f.sin;
  y.c[2] = f.cos;
  const Poly one = Poly::Constant(1);
  // Every product is of degree two at most, so Multiply always gives one.
  Poly r = p.c[0] * one + p.c[1] * x + p.c[2] * y;
  r = r + p.c[3] * *Multiply(x, x) + p.c[4] * *Multiply(x, y) + p.c[5] * *Multiply(y, y);
  return r;
}

Poly Swapped(const Poly& p) {
  Poly r;
  r.c = {p.c[0], p.c[2], p.c[1], p.c[5], p.c[4], p.c[3]};
  return r;
}

Key::Key(solve::Solution solution) : solution_(std::move(solution)) {
  task_ = TaskPoly(solution_.coefficients);
  const solve::Solution& s = solution_;
  canonical_.c = {s.reduced_F, 2 * s.reduced_X, 0, s.reduced_XX, 0, s.reduced_YY};
  const Root& c = s.cos_phi;
  const Root& n = s.sin_phi;
  // In order φ, φ + 180°, φ + 90°, φ + 270°; the loops below keep this order within the right ones
  // and the wrong ones.
  std::vector<Rotation> all = {{c, n}, {-c, -n}, {-n, c}, {n, -c}};
  std::vector<Rotation> wrong;
  for (Rotation& r : all) {
    if (RotationRight(r)) {
      turns_.push_back(std::move(r));
    } else {
      wrong.push_back(std::move(r));
    }
  }
  turn_right_.assign(turns_.size(), true);
  for (Rotation& r : wrong) {
    turns_.push_back(std::move(r));
    turn_right_.push_back(false);
  }
}

Poly Key::Rotated(const Rotation& r) const { return Substitute(task_, {0, 0, r.cos, r.sin}); }

bool Key::FrameRight(const Frame& f) const {
  try {
    // Proportionality alone would pass a stretched frame: if both polynomials are x², cos = 2 with
    // sin = 0 gives 4x².
    if (!SameValue(f.cos * f.cos + f.sin * f.sin, 1)) return false;
    return Proportional(canonical_, Substitute(task_, f));
  } catch (const std::exception&) {
    return false;
  }
}

bool Key::RotationRight(const Rotation& r) const {
  return FrameRight({solution_.origin.x, solution_.origin.y, r.cos, r.sin});
}

bool Key::OriginRight(const solve::Point& o) const {
  return FrameRight({o.x, o.y, solution_.cos_phi, solution_.sin_phi});
}

std::optional<solve::Solution> SolveSlipped(const solve::Coefficients& task, bool b_not_halved) {
  solve::Coefficients slipped = task;
  if (b_not_halved) {
    if (task.B.IsZero()) return std::nullopt;
    // A term 4xy has B = 2; the slip takes 4.
    slipped.B = 2 * task.B;
  } else {
    if (task.D.IsZero() && task.E.IsZero()) return std::nullopt;
    slipped.D = 2 * task.D;
    slipped.E = 2 * task.E;
  }
  try {
    return solve::Solve(slipped);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool Same(const solve::Point& x, const solve::Point& y) { return Same(x.x, y.x) && Same(x.y, y.y); }

bool Same(const solve::Line& x, const solve::Line& y) {
  try {
    // Proportional as vectors: every 2×2 minor vanishes, and neither is all zero.
    const auto zero = [](const solve::Line& l) {
      return l.a.IsZero() && l.b.IsZero() && l.c.IsZero();
    };
    // An all-zero triple makes every minor vanish, so it would equal any line.
    if (zero(x) || zero(y)) return false;
    return SameValue(x.a * y.b, x.b * y.a) && SameValue(x.a * y.c, x.c * y.a) &&
           SameValue(x.b * y.c, x.c * y.b);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace conic::check
