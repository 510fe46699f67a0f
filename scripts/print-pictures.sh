#!/usr/bin/env bash
# Prints a scorecard page (four players and their games), a course list page and a
# statistics report page from demo data on the PDF printer, and turns each first page
# into a PNG in out/pictures/, beside a picture of the rounds' print dialog.
# Usage: scripts/print-pictures.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/win32}
out=$here/out/pictures
mkdir -p "$out"
cmake --build "$build" --target print_pictures
"$here/scripts/printer.sh"
# A prefix of its own, so that waiting for its wineserver waits for nobody else.
export PINVALE_WINEPREFIX=${PINVALE_WINEPREFIX:-$here/build/wine-pictures}
"$here/scripts/wineprefix.sh"
. "$here/scripts/wine-env.sh"
rm -f "$HOME"/PDF/Pinvale_*.pdf
# Z: maps the Linux root in every Wine prefix; no Wine tool is needed for the path.
dialog="$out/print-dialog-rounds.bmp"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  wine "$1" "$2"; rc=$?; wineserver -w; exit $rc' _ "$build/bin/print_pictures.exe" \
  "Z:${dialog//\//\\}"
convert "$dialog" "${dialog%.bmp}.png" && rm -f "$dialog" && echo "${dialog%.bmp}.png"
for _ in $(seq 600); do [ -z "$(lpstat -o 2>/dev/null)" ] && break; sleep 0.1; done
for kind in Rounds:scorecard Courses:course-list Statistics:statistics-report; do
  # cups-pdf names the file after the job's title and number.
  pdf=$(ls -t "$HOME"/PDF/Pinvale_"${kind%%:*}"*.pdf | head -1)
  png="$out/print-${kind#*:}"
  pdftoppm -r 100 -png -f 1 -l 1 -singlefile "$pdf" "$png"
  echo "$png.png"
done
