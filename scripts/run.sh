#!/usr/bin/env bash
# Builds conic and runs it; arguments go to the program (for instance --png out.png).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build
cmake -S . -B build -DCONIC_BUILD_TESTS=OFF -DCONIC_BUILD_BENCHMARKS=OFF
cmake --build build --target conic -j"$(nproc)"
exec build/conic "$@"
