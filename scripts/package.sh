#!/usr/bin/env bash
# Builds the Debian package of conic: scripts/package.sh [OUT]  (default OUT: build-package)
# A Release build with Debian's hardening flags in OUT/build, the web page (web/build.sh) in
# OUT/web, and the package made by CPack from the install rules: OUT/conic_VERSION_ARCH.deb.
# The last line of the output is the path of the package.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
out="${1:-build-package}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
scripts/deps.sh build web package

web/build.sh "$out/web"

# The flags a Debian package build uses for the native program: optimisation, _FORTIFY_SOURCE,
# the stack protector, a read-only relocation table and immediate binding (the web page is built
# without them: emscripten has no stack protector). CMake does not read CPPFLAGS, so they join
# the compiler flags; they are given on the command line, which counts on every run of a build
# folder, not only the first as the environment does.
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cflags="$(flags CFLAGS) $(flags CPPFLAGS)"
cxxflags="$(flags CXXFLAGS) $(flags CPPFLAGS)"
ldflags="$(flags LDFLAGS)"
cmake -S "$root" -B "$out/build" -DCMAKE_BUILD_TYPE=Release -DCONIC_BUILD_TESTS=OFF \
  -DCONIC_BUILD_BENCHMARKS=OFF -DCONIC_WEB_SITE="$out/web/site" \
  -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build "$out/build" -j"$(nproc)"
rm -f "$out"/conic_*.deb
(cd "$out/build" && cpack -G DEB -B "$out/build/cpack")
mv "$out"/build/cpack/conic_*.deb "$out/"
ls "$out"/conic_*.deb
