#!/usr/bin/env bash
# Key after the report -> graph visible in the window, and key in the window -> process exit,
# on Xvfb at scale 2 (1400x1000, no window manager): medians over RUNS runs of each binary.
# Usage: bench/window_latency.sh RUNS BINARY [BINARY...]
# Needs Xvfb, libx11-dev and libXtst (xdotool brings it); builds its timer with cc.
set -euo pipefail
runs=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
cc -O2 -o "$work/window_latency" "$here/window_latency.c" -lX11 -l:libXtst.so.6
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1400x1000x24 -nolisten tcp -noreset 2>/dev/null &
xvfb=$!
read -r -u "$fd" number
export DISPLAY=":$number"
# A UTF-8 locale, as most desktops have: its compose table is the one SDL_Init would parse.
export LANG=C.UTF-8
unset LC_ALL XCOMPOSEFILE
# The binaries alternate run by run, so that the machine's load falls on each alike.
for ((i = 0; i < runs; ++i)); do
  for binary in "$@"; do
    "$work/window_latency" "$binary" 1 | sed "s|^|$binary |" >> "$work/times"
  done
done
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
for binary in "$@"; do
  graph=$(grep -F "$binary " "$work/times" | awk '{print $2}' | median)
  exit=$(grep -F "$binary " "$work/times" | awk '{print $3}' | median)
  echo "$binary: key -> graph visible $graph ms, key in window -> exit $exit ms (median of $runs)"
done
