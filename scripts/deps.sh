#!/usr/bin/env bash
# Installs the Debian 12 packages a task needs: `scripts/deps.sh build|test|web|package ...`.
# As root it runs apt-get; otherwise it prints the one command to run and fails.
set -euo pipefail

packages=()
for group in "$@"; do
  case "$group" in
    build) packages+=(build-essential cmake pkg-config libsdl2-dev libpng-dev libboost-dev
                      librsvg2-dev libedit-dev nlohmann-json3-dev) ;;
    test) packages+=(googletest libgtest-dev libgmock-dev libbenchmark-dev python3 python3-sympy locales xvfb xdotool openbox
                     x11-utils imagemagick valgrind strace clang libclang-rt-14-dev librsvg2-bin
                     poppler-utils texlive-latex-base texlive-latex-recommended
                     texlive-lang-cyrillic cm-super libxml2-utils) ;;
    # A nodejs that bundles npm (as NodeSource's does) conflicts with Debian's npm package.
    web) packages+=(emscripten nodejs chromium librsvg2-bin nlohmann-json3-dev)
         command -v npm >/dev/null || packages+=(npm) ;;
    # The Debian package: its build (dpkg-shlibdeps, file, gzip) and its checks.
    package) packages+=(dpkg-dev fakeroot file gzip lintian desktop-file-utils man-db) ;;
    *) echo "deps.sh: unknown group '$group'" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
else
  echo "Missing packages. Run this once, then try again:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
