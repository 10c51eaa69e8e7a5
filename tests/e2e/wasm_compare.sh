# Shared by the scripts that run a command compiled to WebAssembly under node against the native
# program (sourced, not run). A script sets `name` first, then calls BuildWasm and CompareRun.
# Without emscripten or node it exits 77 (skipped), except under CI (CI=true), where that fails.

if ! command -v emcmake >/dev/null || ! command -v node >/dev/null; then
  if [ "${CI:-}" = true ]; then
    echo "$name: emscripten and node are needed (scripts/deps.sh web)" >&2
    exit 1
  fi
  echo "$name skipped: emscripten or node is not installed"
  exit 77
fi
# Debian's emscripten runs its JavaScript tools with node and needs the packaged modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0

# BuildWasm SOURCE_DIR BUILD_DIR: configures and builds the small wasm program of SOURCE_DIR.
BuildWasm() {
  emcmake cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$2" -j"$(nproc)" >/dev/null
}

# CompareRun LABEL INPUT NATIVE_COMMAND... -- WASM_COMMAND...: both read INPUT; their standard
# output, standard error and exit status must be the same. A difference is shown and sets status.
CompareRun() {
  local label="$1" input="$2" native=() web=()
  shift 2
  while [ "$1" != -- ]; do native+=("$1"); shift; done
  shift
  web=("$@")
  local native_status web_status
  set +e
  "${native[@]}" <"$input" >"$work/native.out" 2>"$work/native.err"
  native_status=$?
  "${web[@]}" <"$input" >"$work/web.out" 2>"$work/web.err"
  web_status=$?
  set -e
  if ! cmp -s "$work/native.out" "$work/web.out" || ! cmp -s "$work/native.err" "$work/web.err" ||
      [ "$native_status" != "$web_status" ]; then
    echo "native and wasm differ for $label (status $native_status, $web_status):" >&2
    diff "$work/native.out" "$work/web.out" | head -20 >&2 || true
    diff "$work/native.err" "$work/web.err" | head -5 >&2 || true
    status=1
  fi
}
