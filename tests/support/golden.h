// Goldens: a test's whole output held to a file stored under tests/, by one rule for screens and
// for bytes (and for the end-to-end scripts, whose tests/support/e2e.py follows it too):
//  - an output equal to its golden passes and writes nothing;
//  - one that differs fails with where it differs, and <name>_actual.<ext> (the output) and a
//    diff go into the working directory (build/tests under CTest), ignored by git;
//  - CONIC_UPDATE_GOLDENS=1 rewrites each golden that differs instead, and fails when it cannot.
// See tests/golden/README.md.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "screen/screen.h"

namespace conic::testing {

// The screen against tests/golden/<name>.png, pixel for pixel; the diff <name>_diff.png shows
// the wrong pixels in yellow over a dimmed picture.
::testing::AssertionResult MatchesGolden(const Screen& screen, const std::string& name);

// The bytes against tests/<path> (or `path` when absolute), byte for byte; the diff
// <name>_diff.<ext>.diff is a unified diff of the lines, and its first part follows the message.
::testing::AssertionResult MatchesGoldenFile(const std::string& actual, const std::string& path);

// The lines of `after` against those of `before` as a unified diff with one line of context,
// labelled `before_name` and `after_name`; empty when they are equal.
std::string UnifiedDiff(const std::string& before, const std::string& after,
                        const std::string& before_name, const std::string& after_name);

}  // namespace conic::testing
