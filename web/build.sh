#!/usr/bin/env bash
# Builds the web page: web/build.sh [OUT] [--if-tools]
# Compiles conic_core and src/platform/web with emscripten (build dir OUT/wasm) and assembles the
# static site in OUT/site (default OUT: build/web). Any static file server can publish OUT/site.
# With --if-tools it exits 77 (skipped) when emscripten or node is missing, for the test suite;
# under CI (CI=true) a missing tool is a failure, so the web tests cannot be skipped unnoticed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
out="$root/build/web"
if_tools=0
for arg in "$@"; do
  case "$arg" in
    --if-tools) if_tools=1 ;;
    *) out="$arg" ;;
  esac
done

if ! command -v emcmake >/dev/null || ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  if [ "$if_tools" -eq 1 ] && [ "${CI:-}" != true ]; then
    echo "web build skipped: emscripten, node or npm is not installed (scripts/deps.sh web)"
    exit 77
  fi
  echo "web/build.sh needs emscripten, node and npm: scripts/deps.sh web" >&2
  exit 1
fi
# Debian's emscripten runs its JavaScript tools with node and needs the packaged modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

if [ ! -d "$here/node_modules/@xterm/xterm" ] || [ ! -d "$here/node_modules/playwright-core" ]; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi

emcmake cmake -S "$root" -B "$out/wasm" -DCMAKE_BUILD_TYPE=Release -DCONIC_NATIVE=OFF \
  -DCONIC_BUILD_TESTS=OFF -DCONIC_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$out/wasm" --target conic_page conic_fingerprint -j"$(nproc)"

site="$out/site"
rm -rf "$site"
mkdir -p "$site"
cp "$here/index.html" "$here/style.css" "$here/conic-page.js" "$site/"
cp "$out/wasm/conic.js" "$out/wasm/conic.wasm" "$site/"
cp "$here/node_modules/@xterm/xterm/lib/xterm.js" "$here/node_modules/@xterm/xterm/css/xterm.css" \
  "$site/"
echo "web page built in $site"
