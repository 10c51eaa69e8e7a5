#!/usr/bin/env bash
# `conic solve` compiled to WebAssembly (tests/e2e/solve_wasm) and run under node must print
# exactly what the native program prints: every format, both languages, a mix of equations of
# every kind with rejected lines among them; standard output, standard error and exit status.
#   solve_wasm_e2e.sh NATIVE_CONIC BUILD_DIR
# Exits 77 (skipped) without emscripten or node, except under CI (CI=true): see wasm_compare.sh.
set -euo pipefail
native="$1"
build="$2"
here="$(cd "$(dirname "$0")" && pwd)"
name=solve_wasm_e2e
# shellcheck source=wasm_compare.sh
source "$here/wasm_compare.sh"
BuildWasm "$here/solve_wasm" "$build"
wasm="$build/conic_solve_js.js"

python3 - >"$work/input" <<'PY'
import random
rng = random.Random(7)
print("# every kind, then random sextuples and products of lines, and lines that are refused")
for e in ["5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0", "x^2 + y^2 - 2x - 3 = 0", "x^2 + 2y^2 + 2x + 3 = 0",
          "(x - 1)^2 + 2(y + 1)^2 = 0", "xy = 2", "x^2 - y^2 + 2x + 1 = 0",
          "x^2 - 2xy + y^2 - 10x - 6y + 25 = 0", "x^2 + 2xy + y^2 - 1 = 0", "4x^2 - 4xy + y^2 = 0",
          "x^2 + 1 = 0", "x y z", "0 0 0 1 2 3", "x^3 = y", "0.1x^2 + 1/3 y^2 = 7.25",
          "32767 -32767 32767 -32767 32767 -32767", "999999999999999999 1 -3 0 0 1",
          # 16-bit input whose radicands hold squares of large primes (factored by Pollard's rho)
          "23787 102 11401 -671 30233 24424", "28477 24477 -16722 25875 14565 -11039"]:
    print(e)
for i in range(150):
    print(" ".join(str(rng.randint(-40, 40)) for _ in range(6)))
# surfaces: the three kinds of roots (rational, surds, none rational), every kind turning up
for e in ["x² − 2y² + z² + 4xy − 8xz − 4yz − 14x − 4y + 14z + 16 = 0", "x^2 + 2y^2 + 3z^2 + 2xy + 2yz = 1",
          "x^2 + y^2 - z^2 + 2xy + 2yz = 1", "(x - y + z)^2 = 2x + 2y", "(x + y - z)(x - y + 2z - 1) = 0",
          "4xy + 2x + 4y - 6z - 3 = 0", "x^2 + w + z = 1",
          # no rational root: the eigenvalues' decimals, which libm's acos and cos rounded apart
          "x^2 + 2y^2 + 3z^2 + 1.5xy - 0.7yz = 2", "x^2 + 3xy + 2xz + yz + z = 1"]:
    print(e)
for i in range(60):
    print(" ".join(str(rng.choice([0, 0, 1, -1, 2, -3]) if j < 6 else rng.randint(-9, 9)) for j in range(10)))
for i in range(50):
    a, b, c, d, e, f = (rng.randint(-9, 9) for _ in range(6))
    print(f"({a}x + {b}y + {c})({d}x + {e}y + {f}) = 0")
PY

for format in json text markdown latex; do
  for lang in ru en; do
    CompareRun "--format $format --lang $lang" "$work/input" \
      "$native" solve --format "$format" --lang "$lang" -- node "$wasm" --format "$format" --lang "$lang"
  done
done
[ "$status" -eq 0 ] && echo "solve_wasm_e2e: native and wasm agree on $(grep -vc '^#' "$work/input") lines in 8 runs"
exit "$status"
