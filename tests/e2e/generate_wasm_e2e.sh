#!/usr/bin/env bash
# `conic generate` compiled to WebAssembly (tests/e2e/generate_wasm) and run under node must make
# exactly the sets the native program makes from the same seeds: every format, both languages,
# every level, every kind; standard output, standard error and exit status, bad options included.
#   generate_wasm_e2e.sh NATIVE_CONIC BUILD_DIR
# Exits 77 (skipped) without emscripten or node, except under CI (CI=true): see wasm_compare.sh.
set -euo pipefail
native="$1"
build="$2"
here="$(cd "$(dirname "$0")" && pwd)"
name=generate_wasm_e2e
# shellcheck source=wasm_compare.sh
source "$here/wasm_compare.sh"
BuildWasm "$here/generate_wasm" "$build"
wasm="$build/conic_generate_js.js"

kinds=ellipse,hyperbola,parabola,point,intersecting_lines,parallel_lines,coincident_lines
kinds=$kinds,imaginary_ellipse,imaginary_parallel_lines
runs=()
for level in easy medium hard; do
  for format in json text markdown latex; do
    for lang in ru en; do
      runs+=("--seed 1220 --level $level --format $format --lang $lang --kind $kinds --count 9 --variants 3")
    done
  done
  runs+=("--seed 18446744073709551615 --level $level --variants 30 --answers inline")
  runs+=("--seed 1220 --level $level --format json --surfaces --count 12 --variants 2")
  runs+=("--seed 1220 --level $level --format latex --lang en --surfaces --count 12")
done
runs+=("--count 0" "--lang en --kind circle" "--kind coincident_lines --count 100 --level easy")

for args in "${runs[@]}"; do
  # shellcheck disable=SC2086  # the words of each run are its options
  CompareRun "$args" /dev/null "$native" generate $args -- node "$wasm" $args
done
[ "$status" -eq 0 ] && echo "generate_wasm_e2e: native and wasm agree in ${#runs[@]} runs"
exit "$status"
