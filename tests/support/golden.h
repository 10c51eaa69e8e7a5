// Golden screens: a whole 640x480 screen compared pixel for pixel with a stored PNG under
// tests/golden. On a mismatch the actual screen and a diff (wrong pixels in yellow over a dimmed
// picture) are written beside the test binary's working directory; CONIC_UPDATE_GOLDENS=1
// rewrites the golden instead. See tests/golden/README.md.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "screen/screen.h"

namespace conic::testing {

// tests/golden/<name>.png in the source tree.
std::string GoldenPath(const std::string& name);

// Success when `screen` equals the golden <name>; otherwise a failure that gives the number of
// wrong pixels, the first of them, where the actual and diff images went and how to update.
::testing::AssertionResult MatchesGolden(const Screen& screen, const std::string& name);

}  // namespace conic::testing
