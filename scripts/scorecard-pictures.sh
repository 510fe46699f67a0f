#!/usr/bin/env bash
# Draws the scorecard pictures (course card, round card, games panel, printed card,
# narrow scrolled window) under Wine and Xvfb and writes them as PNG files into
# out/pictures/. Usage: scripts/scorecard-pictures.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/win32}
out=$here/out/pictures
mkdir -p "$out"
cmake --build "$build" --target scorecard_pictures
# A prefix of its own, so that waiting for its wineserver waits for nobody else.
export PINVALE_WINEPREFIX=${PINVALE_WINEPREFIX:-$here/build/wine-pictures}
"$here/scripts/wineprefix.sh"
. "$here/scripts/wine-env.sh"
# Z: maps the Linux root in every Wine prefix; no Wine tool is needed for the path.
winout="Z:${out//\//\\}"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  wine "$1" "$2"; rc=$?; wineserver -w; exit $rc' _ \
  "$build/bin/scorecard_pictures.exe" "$winout"
for bmp in "$out"/scorecard-*.bmp; do
  convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
  echo "${bmp%.bmp}.png"
done
