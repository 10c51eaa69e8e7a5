// Facts every solution must satisfy, checked exactly and independently of how Solve derives
// them: the canonical equation transformed back is the entered one up to the stated scale, the
// basis is orthonormal, the canonical parameters obey the focal identities, the points and lines
// of the original frame are the canonical ones moved by the stated transformation.
#pragma once

#include <string>

#include "solve/solution.h"

namespace conic::solve::testing {

// An empty string when every fact holds, else what failed (one line each).
std::string CheckFacts(const Solution& s);

Coefficients Co(int a, int b, int c, int d, int e, int f);

}  // namespace conic::solve::testing
