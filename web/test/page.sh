#!/usr/bin/env bash
# Runs the page tests: web/test/page.sh CONIC_BINARY WEB_BUILD_DIR [TEST_FILE], by default
# page.mjs beside this script. Exits 77 (skipped) when chromium, node or the built page is missing.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
conic="$1"
site="$2/site"
tests="$here/${3:-page.mjs}"
chromium="${CONIC_CHROMIUM:-$(command -v chromium || true)}"
if [ -z "$chromium" ] || ! command -v node >/dev/null || [ ! -f "$site/conic.wasm" ] ||
   [ ! -d "$here/../node_modules/playwright-core" ]; then
  echo "web page tests not run: needs chromium, node, playwright-core and the built page"
  [ "${CI:-}" = true ] && exit 1  # CI installs everything: missing means broken
  exit 77
fi
# A file run directly runs its tests one after another, on every Node from 18 on.
exec node "$tests" --conic "$conic" --site "$site" --chromium "$chromium"
