#!/usr/bin/env bash
# valgrind memcheck on the real binary: one run per curve kind (graph to a PNG in a temporary
# directory) and one per failure that ends a run early. Checks memory only: valgrind computes
# long double at double precision, so the report text may differ under it and is not compared.
# A memory error or a leak makes valgrind exit 99; any other unexpected status fails as well.
#   scripts/valgrind_memcheck.sh [BINARY]   (default build/conic)
set -euo pipefail
binary="${1:-build/conic}"
command -v valgrind >/dev/null || { echo "valgrind is not installed (scripts/deps.sh test)" >&2; exit 1; }
[ -x "$binary" ] || { echo "no program at $binary" >&2; exit 1; }
# No run needs a display; without one the window is the graphics error, which is a run too.
unset DISPLAY WAYLAND_DISPLAY
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

failures=0
# check NAME EXPECTED_STATUS ANSWERS [ARGS...]: the answers are typed one per line.
check() {
  local name="$1" expected="$2" answers="$3"
  shift 3
  local status=0
  printf '%b' "$answers" | valgrind --quiet --error-exitcode=99 --leak-check=full \
      --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible \
      --log-file="$tmp/$name.log" "$binary" "$@" >/dev/null 2>"$tmp/$name.stderr" || status=$?
  if [ "$status" -eq "$expected" ] && [ ! -s "$tmp/$name.log" ]; then
    echo "memcheck $name: clean (status $status)"
  else
    echo "memcheck $name: status $status, expected $expected" >&2
    cat "$tmp/$name.log" "$tmp/$name.stderr" >&2
    failures=$((failures + 1))
  fi
}

# One equation of each kind, and the two early ends of the graph stage.
check imaginary_ellipse 0 '1\n0\n1\n0\n0\n1\n\n' --png "$tmp/g.png"
check point_with_overlay 0 '2\n1\n2\n0\n0\n0\n\n' --png "$tmp/g.png"
check intersecting_lines 0 '1\n0\n-4\n0\n0\n0\n\n' --png "$tmp/g.png"
check parallel_lines 0 '1\n0\n0\n-1\n0\n-3\n\n' --png "$tmp/g.png"
check imaginary_parallel_lines 0 '1\n0\n0\n0\n0\n4\n\n' --png "$tmp/g.png"
check coincident_lines 0 '1\n0\n0\n-1\n0\n1\n\n' --png "$tmp/g.png"
check ellipse 0 '5\n4\n5\n0\n0\n-9\n\n' --png "$tmp/g.png"
check hyperbola_x 0 '0\n1\n0\n0\n0\n-2\n\n' --png "$tmp/g.png"
check hyperbola_y 0 '1\n0\n-1\n0\n0\n4\n\n' --png "$tmp/g.png"
check parabola 0 '9\n-12\n16\n-10\n-70\n5\n\n' --png "$tmp/g.png"
# The ways a run ends early: each unwinds from deep inside a stage.
check not_an_integer 106 '1\nx\n' --png "$tmp/g.png"
check input_ended 100 '1\n0\n' --png "$tmp/g.png"
check asked_again 0 '40000\n0\n0\n0\n0\n0\n0\n1\n0\n1\n0\n0\n-1\n\n' --png "$tmp/g.png"
check png_unwritable 3 '1\n0\n1\n0\n0\n-1\n\n' --png "$tmp/no/such/dir.png"
check no_display 1 '1\n0\n1\n0\n0\n-1\n\n'

[ "$failures" -eq 0 ] || { echo "memcheck: $failures run(s) failed" >&2; exit 1; }
echo "memcheck: all runs clean"
