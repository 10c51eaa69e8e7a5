#!/usr/bin/env bash
# Builds the web page: web/build.sh [OUT] [--if-tools]
# Compiles src/ and its web platform with emscripten (build dir OUT/wasm) and assembles the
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

if ! command -v emcmake >/dev/null || ! command -v node >/dev/null || ! command -v npm >/dev/null ||
   ! command -v rsvg-convert >/dev/null; then
  if [ "$if_tools" -eq 1 ] && [ "${CI:-}" != true ]; then
    echo "web build skipped: emscripten, node, npm or rsvg-convert is not installed (scripts/deps.sh web)"
    exit 77
  fi
  echo "web/build.sh needs emscripten, node, npm and rsvg-convert: scripts/deps.sh web" >&2
  exit 1
fi
# Debian's emscripten runs its JavaScript tools with node and needs the packaged modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# npm ci again whenever the lock file names a package this folder does not have yet.
for package in @xterm/xterm @xterm/addon-fit katex axe-core playwright-core; do
  if [ ! -d "$here/node_modules/$package" ]; then
    (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
    break
  fi
done

emcmake cmake -S "$root" -B "$out/wasm" -DCMAKE_BUILD_TYPE=Release -DCONIC_NATIVE=OFF \
  -DCONIC_BUILD_TESTS=OFF -DCONIC_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$out/wasm" --target conic_page conic_solver conic_fingerprint -j"$(nproc)"

site="$out/site"
rm -rf "$site"
mkdir -p "$site"
modules="$here/node_modules"
# Few files, for a phone on a slow network that opens few connections at a time, and each view
# only what it needs: the words and the first paint inline in index.html; the stylesheets in
# page.css and KaTeX's in katex.css (which names its fonts from the same folder); the page's own
# scripts in page.js; the classic view's in terminal.js (xterm.js and its fit add-on, conic.js and
# conic-page.js); the solution view's in views.js, which comes with the solver; and the teacher's
# and the practice view's in teaching.js, which comes when one of them is first shown. Each
# joined file is the others as they are, one after the other; a view's script that comes before
# page.js has run (terminal.js and views.js are not deferred) waits for it (site.js's
# conicAfterSite).
join() {
  local target="$1"
  shift
  : > "$target"
  for file in "$@"; do
    cat "$file" >> "$target"
    printf '\n' >> "$target"
  done
}
join_views() {
  local target="$1"
  shift
  for file in "$@"; do
    printf '(window.conicAfterSite = window.conicAfterSite || []).push(() => {\n' >> "$target"
    cat "$file" >> "$target"
    printf '\n});\n' >> "$target"
  done
}
join "$site/page.css" "$modules/@xterm/xterm/css/xterm.css" "$here/style.css"
# KaTeX sets its fonts with font-display: block, which hides a formula's text until its font has
# come; swapped, the answer card reads at once and takes the font when it comes, so the fonts
# need not come before the solver's module.
sed 's/font-display:block/font-display:swap/g' "$modules/katex/dist/katex.min.css" > "$site/katex.css"
# save.js first: site.js runs the views that came before it at its end, and they take
# window.conicSave as they start.
join "$site/page.js" "$here"/{save.js,site.js}
# xterm.js as its ES module build, a quarter smaller than its UMD one (75 against 99 KB with
# brotli), made a classic script that sets window.Terminal: the module's code in a function of its
# own, strict as a module's is, its one export returned.
node -e '
const fs = require("fs");
const [source, target] = process.argv.slice(1);
const code = fs.readFileSync(source, "utf8").replace(/\/\/# sourceMappingURL=\S*\s*$/, "");
const exported = /export\s*\{\s*([\w$]+) as Terminal\s*\};?\s*$/;
if (!exported.test(code)) throw new Error(`${source}: no single export of Terminal at its end`);
fs.writeFileSync(target, `window.Terminal = (() => {\n"use strict";\n${code.replace(exported, "return $1;")}\n})();\n`);
' "$modules/@xterm/xterm/lib/xterm.mjs" "$out/xterm-classic.js"
join "$site/terminal.js" "$out/xterm-classic.js" "$modules/@xterm/addon-fit/lib/addon-fit.js" \
  "$out/wasm/conic.js"
join_views "$site/terminal.js" "$here/conic-page.js"
: > "$site/views.js"
join_views "$site/views.js" "$here"/{latex-view.js,figure-zoom.js,surface-turn.js,solution-view.js}
: > "$site/teaching.js"
join_views "$site/teaching.js" "$here"/{teacher-view.js,practice-view.js}
# The words and the first paint are set in the page itself.
node -e '
const fs = require("fs");
const [source, dir, target] = process.argv.slice(1);
fs.writeFileSync(target, fs.readFileSync(source, "utf8").replace(/<script data-inline="([^"]+)"><\/script>/g,
  (_, name) => `<script>\n${fs.readFileSync(`${dir}/${name}`, "utf8").trim()}\n</script>`));
' "$here/index.html" "$here" "$site/index.html"
cp "$here"/{generate-worker.js,sw.js,icon.svg,manifest.webmanifest} "$site/"
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" "$here/icon.svg" -o "$site/icon-$size.png"
done
cp "$out/wasm"/{conic.wasm,conic-solver.js,conic-solver.wasm} "$site/"
# KaTeX typesets the formulas of the solution and of the problem sets. Its stylesheet names each
# font in woff2 first, which every browser that runs the page reads, so only those are copied.
cp "$modules/katex/dist/katex.min.js" "$site/"
mkdir -p "$site/fonts"
cp "$modules"/katex/dist/fonts/*.woff2 "$site/fonts/"

# The version is a hash of every file of the site: index.html names its files with it (so no
# cache, the browser's or the service worker's, mixes two builds) and sw.js keeps one cache per
# version.
version="$(cd "$site" && find . -type f | LC_ALL=C sort | xargs sha256sum | sha256sum | cut -c1-16)"
files="'./'"
for f in $(cd "$site" && find . -type f ! -name index.html ! -name sw.js | LC_ALL=C sort); do
  f="${f#./}"
  case "$f" in
    # Named by KaTeX's stylesheet, without a version. The solutions and the sheets set their
    # formulas in the main and math fonts and the four sizes of delimiters; the offline copy
    # keeps those, and the browser asks for any other when a formula first needs it (sw.js
    # keeps it then).
    fonts/KaTeX_Main-Regular.woff2 | fonts/KaTeX_Math-Italic.woff2 | fonts/KaTeX_Size[1-4]-Regular.woff2)
      files="$files, '$f'" ;;
    fonts/*) ;;
    *) files="$files, '$f?v=$version'" ;;
  esac
done
# The manifest names its icons without a version; the browser asks for them so.
files="$files, 'icon.svg', 'icon-192.png', 'icon-512.png'"
sed -i "s/@VERSION@/$version/g" "$site/index.html" "$site/sw.js"
sed -i "s|@FILES@|$files|" "$site/sw.js"
# Beside each large text or wasm file its brotli and gzip forms, for a server that sends them
# as they are (web/serve.js does; see the README for others), so nothing is compressed per request.
node -e '
const fs = require("fs"), path = require("path"), zlib = require("zlib");
const walk = (dir) => fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
  e.isDirectory() ? walk(path.join(dir, e.name)) : [path.join(dir, e.name)]);
for (const file of walk(process.argv[1])) {
  if (!/\.(html|js|css|wasm|svg|webmanifest)$/.test(file) || fs.statSync(file).size < 1024) continue;
  const data = fs.readFileSync(file);
  fs.writeFileSync(`${file}.br`, zlib.brotliCompressSync(data, { params: {
    [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length } }));
  fs.writeFileSync(`${file}.gz`, zlib.gzipSync(data, { level: 9 }));
}' "$site"
echo "web page built in $site (version $version, $(find "$site" -type f ! -name '*.br' ! -name '*.gz' -printf '%s\n' |
  awk '{ s += $1 } END { print s }') bytes)"
