#!/usr/bin/env bash
# Draws the round editor and the scores editor on demo records under Wine and Xvfb and
# writes them as PNG files into out/pictures/. Usage: scripts/editor-pictures.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/win32}
out=$here/out/pictures
mkdir -p "$out"
cmake --build "$build" --target editor_pictures
# A prefix of its own, so that waiting for its wineserver waits for nobody else; a Wine
# desktop of its own draws the window frames (there is no window manager).
export PINVALE_WINEPREFIX=${PINVALE_WINEPREFIX:-$here/build/wine-pictures}
"$here/scripts/wineprefix.sh"
. "$here/scripts/wine-env.sh"
# Wine's own fonts (MS Sans Serif draws the dialogs).
cp -n /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
winout="Z:${out//\//\\}"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  wine explorer /desktop=EditorPictures,1000x700 "$1" "$2"; rc=$?; wineserver -w; exit $rc' _ \
  "$build/bin/editor_pictures.exe" "$winout"
for bmp in "$out"/round-editor*.bmp "$out"/scores-editor*.bmp; do
  convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
  echo "${bmp%.bmp}.png"
done
