#!/usr/bin/env bash
# Builds the web page and serves it on http://127.0.0.1:8080/ (another port: scripts/web.sh PORT),
# opening it in the desktop's browser when there is one. Ctrl-C stops the server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh web
web/build.sh build/web
port="${1:-8080}"
if command -v xdg-open >/dev/null && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  (sleep 1 && xdg-open "http://127.0.0.1:$port/" >/dev/null 2>&1) &
fi
exec node web/serve.js build/web/site "$port"
