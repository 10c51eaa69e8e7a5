#!/usr/bin/env bash
# Times the batch solve of the real binary: `conic solve --format json` over COUNT generated
# equations (default 100000) on one core, and prints the equations per second.
#   scripts/bench_solve.sh [BINARY [COUNT]]     BINARY defaults to build/conic
set -euo pipefail
cd "$(dirname "$0")/.."
binary="${1:-build/conic}"
count="${2:-100000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A fixed pseudo-random mix: small textbook-sized coefficients, both input forms, every kind
# turning up (the degenerate ones from products of two lines).
python3 - "$count" >"$work/input" <<'PY'
import random, sys
rng = random.Random(20261220)
n = int(sys.argv[1])
for i in range(n):
    if i % 10 == 9:
        a, b, c, d, e, f = (rng.randint(-9, 9) for _ in range(6))
        print(f"({a}x + {b}y + {c})({d}x + {e}y + {f}) = 0")
        continue
    k = [rng.randint(-50, 50) for _ in range(6)]
    if k[0] == k[1] == k[2] == 0:
        k[0] = 1
    if i % 2:
        print(" ".join(map(str, k)))
    else:
        print(f"{k[0]}x^2 + {2 * k[1]}xy + {k[2]}y^2 + {2 * k[3]}x + {2 * k[4]}y + {k[5]} = 0")
PY

# The figure is per second of the program's own CPU time (user + system): it runs on one core,
# and on a shared machine the wall clock also counts the time it waits for that core.
python3 - "$count" "$work/input" "$binary" <<'PY'
import os, subprocess, sys, time
count, path, command = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
# The output (about 5 kB a line) goes to a file: a pipe into this script would time the reader.
with open(path, "rb") as f, open(path + ".out", "wb") as out:
    start = time.perf_counter()
    subprocess.run(command + ["solve", "--format", "json"], stdin=f, stdout=out,
                   stderr=subprocess.DEVNULL)
    seconds = time.perf_counter() - start
usage = os.times()
cpu = usage.children_user + usage.children_system
with open(path + ".out", "rb") as out:
    lines = sum(1 for _ in out)
if lines != count:
    sys.exit(f"bench_solve: {lines} output lines for {count} equations")
print(f"{count} equations in {cpu:.3f} s of CPU time ({seconds:.3f} s wall clock): "
      f"{count / cpu:,.0f} equations per second")
PY
