// The numbers a written solution shows between its results: why λ_X is the root it is, where
// tg φ comes from and the angle φ itself, the squares completed step by step, the check at the
// end, the lines of a degenerate curve as factors. Only the printers of the steps ask for them,
// so Solve and the JSON do not pay for them; the printers compute nothing of their own.
#pragma once

#include <optional>
#include <vector>

#include "solve/solution.h"

namespace conic::solve {

// A rational point substituted into a sum of terms: the value of each term, and their total.
struct Substitution {
  std::vector<Rational> terms;
  Rational total;
};

struct Reasoning {
  // Step 3: λ_X is λ₁ (1) or λ₂ (2). For the hyperbola the sign of f = I₃/I₂, the free term
  // after the translation, decides which.
  int lambda_X_index = 1;
  Rational free_term;  // I₃/I₂ for the central kinds

  // Step 4 when B ≠ 0: the X axis is the eigenvector of λ_X, (A − λ_X) cos φ + B sin φ = 0, and
  // the textbook's ctg 2φ = (A − C)/(2B).
  std::optional<Surd> a_minus_lambda_X;
  std::optional<Rational> cot_2phi;
  double phi_degrees = 0;  // φ in (−180°, 180°], for the decimal beside its arctangent

  // Step 5: λ_X(x′² + u x′) + λ_Y(y′² + v y′) + F = 0 with u = 2D′/λ_X, v = 2E′/λ_Y, then
  // λ_X(x′ − x′₀)² − λ_X x′₀² + λ_Y(y′ − y′₀)² − λ_Y y′₀² + F = 0. For the parabolic kinds u and
  // λ_X x′₀² are 0 and `rest` = F − λ_Y y′₀² is the free term that 2D′(x′ − x′₀) takes in.
  bool squares = false;  // false when the numbers could not be formed: the steps are left out
  Root x_linear, y_linear;
  Root x_square, y_square;
  Root rest;

  // Step 6, the check: O′ (rational) substituted into the equation when it lies on the curve
  // (the vertex, the point, coincident lines), else into the two equations of the centre,
  // A x + B y + D = 0 and B x + C y + E = 0. The terms follow the equation's order.
  bool check_on_curve = false;
  std::vector<Substitution> check;

  // A degenerate curve whose lines are rational: the left-hand side equals factor · l₁ · l₂
  // (factor · l₁² for coincident lines), lᵢ the lines' left-hand sides.
  std::optional<Rational> factor;
};

Reasoning Explain(const Solution& solution);

}  // namespace conic::solve
