#!/usr/bin/env bash
# `conic solve` compiled to WebAssembly (tests/e2e/solve_wasm) and run under node must print
# exactly what the native program prints: every format, both languages, a mix of equations of
# every kind with rejected lines among them; standard output, standard error and exit status.
#   solve_wasm_e2e.sh NATIVE_CONIC BUILD_DIR
# Exits 77 (skipped) without emscripten or node, except under CI (CI=true), where that fails.
set -euo pipefail
native="$1"
build="$2"
here="$(cd "$(dirname "$0")" && pwd)"
if ! command -v emcmake >/dev/null || ! command -v node >/dev/null; then
  if [ "${CI:-}" = true ]; then
    echo "solve_wasm_e2e: emscripten and node are needed (scripts/deps.sh web)" >&2
    exit 1
  fi
  echo "solve_wasm_e2e skipped: emscripten or node is not installed"
  exit 77
fi
# Debian's emscripten runs its JavaScript tools with node and needs the packaged modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
emcmake cmake -S "$here/solve_wasm" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
wasm="$build/conic_solve_js.js"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 - >"$work/input" <<'PY'
import random
rng = random.Random(7)
print("# every kind, then random sextuples and products of lines, and lines that are refused")
for e in ["5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0", "x^2 + y^2 - 2x - 3 = 0", "x^2 + 2y^2 + 2x + 3 = 0",
          "(x - 1)^2 + 2(y + 1)^2 = 0", "xy = 2", "x^2 - y^2 + 2x + 1 = 0",
          "x^2 - 2xy + y^2 - 10x - 6y + 25 = 0", "x^2 + 2xy + y^2 - 1 = 0", "4x^2 - 4xy + y^2 = 0",
          "x^2 + 1 = 0", "x y z", "0 0 0 1 2 3", "x^3 = y", "0.1x^2 + 1/3 y^2 = 7.25",
          "32767 -32767 32767 -32767 32767 -32767", "999999999999999999 1 -3 0 0 1"]:
    print(e)
for i in range(150):
    print(" ".join(str(rng.randint(-40, 40)) for _ in range(6)))
for i in range(50):
    a, b, c, d, e, f = (rng.randint(-9, 9) for _ in range(6))
    print(f"({a}x + {b}y + {c})({d}x + {e}y + {f}) = 0")
PY

status=0
for format in json text markdown latex; do
  for lang in ru en; do
    set +e
    "$native" solve --format "$format" --lang "$lang" <"$work/input" >"$work/native.out" 2>"$work/native.err"
    native_status=$?
    node "$wasm" --format "$format" --lang "$lang" <"$work/input" >"$work/web.out" 2>"$work/web.err"
    web_status=$?
    set -e
    if ! cmp -s "$work/native.out" "$work/web.out" || ! cmp -s "$work/native.err" "$work/web.err" ||
        [ "$native_status" != "$web_status" ]; then
      echo "native and wasm differ for --format $format --lang $lang (status $native_status, $web_status):" >&2
      diff "$work/native.out" "$work/web.out" | head -20 >&2 || true
      diff "$work/native.err" "$work/web.err" | head -5 >&2 || true
      status=1
    fi
  done
done
[ "$status" -eq 0 ] && echo "solve_wasm_e2e: native and wasm agree on $(grep -vc '^#' "$work/input") lines in 8 runs"
exit "$status"
