#!/usr/bin/env bash
# The robustness run, after the README's test command: the whole test suite built with
# AddressSanitizer and UndefinedBehaviorSanitizer (GCC, preset asan-ubsan, build-asan/), each
# libFuzzer target for a bounded time (clang, preset fuzz, build-fuzz/), and valgrind memcheck on
# the program once per curve kind. Any sanitizer report, fuzzer finding or memcheck error fails.
#   scripts/robust.sh    FUZZ_SECONDS (default 60) bounds each fuzz target; CONIC_BUILD_DIR
#                        (default build, the README's) is the plain build that valgrind runs
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build test
jobs="$(nproc)"
fuzz_seconds="${FUZZ_SECONDS:-60}"
build_dir="${CONIC_BUILD_DIR:-build}"

echo "== the test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan-ubsan
cmake --build --preset asan-ubsan -j"$jobs"
# The web page's tests run compiled WebAssembly and a browser, the package tests build and
# check a Release package of their own, and the algebra oracle's sweep spends its minutes in
# sympy: nothing this build instruments; the README's test command runs them.
ctest --preset asan-ubsan -j"$jobs" -E '^(web_|e2e\.package\.(Build|Check)$|e2e\.solve_oracle\.(sweep|large)$)' </dev/null

echo "== fuzzing, ${fuzz_seconds} s per target"
cmake --preset fuzz
cmake --build --preset fuzz -j"$jobs"
for target in integer_reader dialogue equation_parser solve surface figure figure3d answer answer_file; do
  # New inputs go to a work corpus in the build tree; the seeds in fuzz/corpus stay as they are.
  work="build-fuzz/corpus/$target"
  mkdir -p "$work"
  echo "-- ${target}_fuzz"
  if ! "build-fuzz/${target}_fuzz" -max_total_time="$fuzz_seconds" -timeout=20 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="build-fuzz/${target}-" \
      "$work" "fuzz/corpus/$target" 2>"build-fuzz/${target}.log"; then
    tail -n 60 "build-fuzz/${target}.log" >&2
    echo "${target}_fuzz found a failing input: build-fuzz/${target}-*" >&2
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units)' "build-fuzz/${target}.log" || true
done

echo "== valgrind memcheck"
# valgrind cannot run a sanitized program: the plain RelWithDebInfo build.
cmake -S . -B "$build_dir"
cmake --build "$build_dir" --target conic -j"$jobs"
scripts/valgrind_memcheck.sh "$build_dir/conic"
echo "robust: all clean"
