#!/usr/bin/env bash
# `conic generate` compiled to WebAssembly (tests/e2e/generate_wasm) and run under node must make
# exactly the sets the native program makes from the same seeds: every format, both languages,
# every level, every kind; standard output, standard error and exit status, bad options included.
#   generate_wasm_e2e.sh NATIVE_CONIC BUILD_DIR
# Exits 77 (skipped) without emscripten or node, except under CI (CI=true), where that fails.
set -euo pipefail
native="$1"
build="$2"
here="$(cd "$(dirname "$0")" && pwd)"
if ! command -v emcmake >/dev/null || ! command -v node >/dev/null; then
  if [ "${CI:-}" = true ]; then
    echo "generate_wasm_e2e: emscripten and node are needed (scripts/deps.sh web)" >&2
    exit 1
  fi
  echo "generate_wasm_e2e skipped: emscripten or node is not installed"
  exit 77
fi
# Debian's emscripten runs its JavaScript tools with node and needs the packaged modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
emcmake cmake -S "$here/generate_wasm" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
wasm="$build/conic_generate_js.js"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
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
done
runs+=("--count 0" "--lang en --kind circle" "--kind coincident_lines --count 100 --level easy")

status=0
for args in "${runs[@]}"; do
  set +e
  # shellcheck disable=SC2086  # the words of each run are its options
  "$native" generate $args >"$work/native.out" 2>"$work/native.err"
  native_status=$?
  # shellcheck disable=SC2086
  node "$wasm" $args >"$work/web.out" 2>"$work/web.err"
  web_status=$?
  set -e
  if ! cmp -s "$work/native.out" "$work/web.out" || ! cmp -s "$work/native.err" "$work/web.err" ||
      [ "$native_status" != "$web_status" ]; then
    echo "native and wasm differ for $args (status $native_status, $web_status):" >&2
    diff "$work/native.out" "$work/web.out" | head -20 >&2 || true
    diff "$work/native.err" "$work/web.err" | head -5 >&2 || true
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "generate_wasm_e2e: native and wasm agree in ${#runs[@]} runs"
exit "$status"
