#!/usr/bin/env bash
# Builds conic with its whole test suite and runs it with CTest. Under CI=true a test that skips
# (for want of a tool that scripts/deps.sh should have installed) fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build test web package
cmake -S . -B build -DCONIC_BUILD_TESTS=ON -DCONIC_BUILD_BENCHMARKS=ON -DCONIC_WERROR=ON
cmake --build build -j"$(nproc)"
cd build
ctest --output-on-failure -j"$(nproc)" --output-log ctest.log </dev/null
if [ "${CI:-}" = true ]; then
  # Whole tests CTest skipped (its summary, in ctest.log), and single cases a Python suite or
  # GoogleTest skipped inside a test that passed (the tests' own output, which CTest keeps in
  # Testing/Temporary/LastTest.log only: the output log holds none of a passing test's).
  skipped=$(grep -hE "\(Skipped\)|\.\.\. skipped |\[  SKIPPED \]" ctest.log \
            Testing/Temporary/LastTest.log || true)
  if [ -n "$skipped" ]; then
    echo "CI=true, but these tests skipped:" >&2
    echo "$skipped" >&2
    exit 1
  fi
fi
