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

# The flags a Debian package build uses: optimisation, _FORTIFY_SOURCE, the stack protector, a
# read-only relocation table and immediate binding. CMake does not read CPPFLAGS, so it joins the
# compiler flags.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CFLAGS CXXFLAGS LDFLAGS

web/build.sh "$out/web"
# The flags are given again on the command line: the environment counts only on the first run of
# an existing build folder.
cmake -S "$root" -B "$out/build" -DCMAKE_BUILD_TYPE=Release -DCONIC_BUILD_TESTS=OFF \
  -DCONIC_BUILD_BENCHMARKS=OFF -DCONIC_WEB_SITE="$out/web/site" \
  -DCMAKE_C_FLAGS="$CFLAGS" -DCMAKE_CXX_FLAGS="$CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS"
cmake --build "$out/build" -j"$(nproc)"
rm -f "$out"/conic_*.deb
(cd "$out/build" && cpack -G DEB -B "$out/build/cpack")
mv "$out"/build/cpack/conic_*.deb "$out/"
ls "$out"/conic_*.deb
