// Facts every solution must satisfy, checked exactly and independently of how Solve derives
// them: the canonical equation transformed back is the entered one up to the stated scale, the
// basis is orthonormal, the canonical parameters obey the focal identities, the points and lines
// of the original frame are the canonical ones moved by the stated transformation.
#pragma once

#include <string>

#include "solve/solution.h"

namespace conic::solve::testing {

// How many original-frame points were checked exactly, and how many only in doubles (where
// the exact product of two different radicals is outside the exact types).
struct FactStats {
  int exact = 0;
  int inexact = 0;
};

// An empty string when every fact holds, else what failed (one line each).
std::string CheckFacts(const Solution& s, FactStats* stats = nullptr);

Coefficients Co(int a, int b, int c, int d, int e, int f);

}  // namespace conic::solve::testing
