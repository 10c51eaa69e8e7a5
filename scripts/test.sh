#!/usr/bin/env bash
# Builds conic with its whole test suite and runs it with CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build test web package
cmake -S . -B build -DCONIC_BUILD_TESTS=ON -DCONIC_BUILD_BENCHMARKS=ON -DCONIC_WERROR=ON
cmake --build build -j"$(nproc)"
cd build
ctest --output-on-failure -j"$(nproc)" </dev/null
