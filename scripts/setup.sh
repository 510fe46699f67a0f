#!/usr/bin/env bash
# Installs everything the build and the tests need on a fresh Debian machine (as root),
# then makes the private Wine prefix. Safe to run again: every step checks first.
# Usage: setup.sh [--tools-only]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

need=()
for p in g++-mingw-w64-i686-posix binutils-mingw-w64-i686 mingw-w64-tools cmake ninja-build \
         googletest libbenchmark-dev clang libclang-rt-14-dev xvfb xauth imagemagick \
         wine wine32:i386 fonts-wine x11-utils \
         cups printer-driver-cups-pdf libcups2:i386 fonts-liberation poppler-utils \
         fp-utils nsis python3; do
  dpkg -s "$p" >/dev/null 2>&1 || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

"$here/scripts/sqlite.sh"
# --tools-only: the caller makes the printers and the Wine prefix itself (the run
# command makes them while it builds).
[ "${1:-}" = --tools-only ] && exit 0
"$here/scripts/printer.sh"
"$here/scripts/wineprefix.sh"
