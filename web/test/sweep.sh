#!/usr/bin/env bash
# Compares the WebAssembly core with the native one: web/test/sweep.sh NATIVE_FINGERPRINT WEB_BUILD
# Runs conic_fingerprint natively and under node over the same equations (every sextuple in
# -2..2, seeded random ones over the whole range, products of linear factors, parabolic and nearly
# singular forms) and fails when any report text, final screen or stored CurveState differs;
# before that, the long double operations on random arguments (compare_ops.mjs).
# Exits 77 (skipped) when node or the web build is missing. CONIC_SWEEP_JOBS sets the number of
# parallel shards.
set -euo pipefail
native="$1"
wasm="$2/wasm/conic_fingerprint.js"
if ! command -v node >/dev/null || [ ! -f "$wasm" ]; then
  echo "web sweep not run: needs node and the web build ($wasm)"
  [ "${CI:-}" = true ] && exit 1  # CI installs everything: missing means broken
  exit 77
fi
jobs="${CONIC_SWEEP_JOBS:-$(nproc)}"
[ "$jobs" -gt 12 ] && jobs=12
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

sets=("grid 2" "random 4000 20261220" "split 600 5" "near 1000 11")
run_all() {  # run_all LABEL COMMAND...: every set, in shards, into $work/LABEL.txt
  local label="$1"
  shift
  local pids=()
  for set in "${sets[@]}"; do
    for ((k = 0; k < jobs; ++k)); do
      # shellcheck disable=SC2086
      "$@" $set "$k/$jobs" >"$work/$label.${set// /_}.$k" &
      pids+=($!)
    done
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
  for set in "${sets[@]}"; do
    sort -n -k1,1 "$work/$label.${set// /_}".* | sed "s/^/${set%% *} /"
  done >"$work/$label.txt"
}

# The operations themselves first: arithmetic, sqrt and rint bit for bit, the transcendental
# functions within one unit of the 64-bit significand.
"$native" ops 20000 7 >"$work/ops.native"
node "$wasm" ops 20000 7 >"$work/ops.web"
node "$(dirname "$0")/compare_ops.mjs" "$work/ops.native" "$work/ops.web"

start=$(date +%s)
run_all native "$native"
run_all web node "$wasm"
total=$(wc -l <"$work/native.txt")
if [ "$total" -lt 20000 ] || [ "$(wc -l <"$work/web.txt")" -ne "$total" ]; then
  echo "web sweep: expected the same 20000+ equations from both builds, got $total and" \
       "$(wc -l <"$work/web.txt")" >&2
  exit 1
fi
# Columns: set, number, A..F, exit status, report hash, screen hash, stored state hash.
read -r differ report screen state < <(paste -d' ' "$work/native.txt" "$work/web.txt" | awk '
  { d = 0; for (i = 1; i <= 12; ++i) if ($i != $(i + 12)) d = 1
    differ += d; report += ($10 != $22 || $9 != $21); screen += ($11 != $23); state += ($12 != $24) }
  END { print differ + 0, report + 0, screen + 0, state + 0 }')
echo "web sweep: $total equations in $(( $(date +%s) - start )) s; $differ differ between the" \
     "native and the WebAssembly build: $report in the report text or exit status, $screen in" \
     "the screen, $state in the stored CurveState"
if [ "$differ" -ne 0 ]; then
  paste -d' ' "$work/native.txt" "$work/web.txt" | awk '
    { d = 0; for (i = 1; i <= 12; ++i) if ($i != $(i + 12)) d = 1
      n[$1] += d; r[$1] += ($10 != $22 || $9 != $21) }
    END { for (s in n) print "  " s ": " n[s] " differ, " r[s] " of them in the report" }'
  diff "$work/native.txt" "$work/web.txt" | head -40
  exit 1
fi
