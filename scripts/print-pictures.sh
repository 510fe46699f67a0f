#!/usr/bin/env bash
# Prints scorecard pages (four players and their games), a twelve-course list, a player
# list, a statistics report and a handicap record from demo data on the PDF printer, and
# turns every page into a PNG in out/pictures/, beside a picture of the rounds' print dialog.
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
# ~/PDF is shared with whoever else prints: nothing there is removed; this run's pages
# are the ones newer than a mark made before it.
mkdir -p "$HOME/PDF"
mark=$(mktemp)
trap 'rm -f "$mark"' EXIT
# Z: maps the Linux root in every Wine prefix; no Wine tool is needed for the path.
dialog="$out/print-dialog-rounds.bmp"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  wine "$1" "$2"; rc=$?; wineserver -w; exit $rc' _ "$build/bin/print_pictures.exe" \
  "Z:${dialog//\//\\}"
convert "$dialog" "${dialog%.bmp}.png" && rm -f "$dialog" && echo "${dialog%.bmp}.png"
for _ in $(seq 600); do [ -z "$(lpstat -o 2>/dev/null)" ] && break; sleep 0.1; done
for kind in Pinvale_Rounds:scorecard Pinvale_Courses:course-list Pinvale_Players:player-list \
  Pinvale_Statistics:statistics-report "Handicap_Record*Pat_Palmer:handicap-record"; do
  # cups-pdf names the file after the job's title and number.
  pdf=$(find "$HOME/PDF" -maxdepth 1 -name "${kind%%:*}*.pdf" -newer "$mark" \
        -printf '%T@ %p\n' | sort -rn | head -1 | cut -d' ' -f2-)
  [ -n "$pdf" ] || { echo "no ${kind%%:*} pages from the printer" >&2; exit 1; }
  png="$out/print-${kind#*:}"
  # Page 1 as print-KIND.png, every further page as print-KIND-N.png.
  pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
  for page in $(seq "$pages"); do
    name=$png; [ "$page" -eq 1 ] || name=$png-$page
    pdftoppm -r 100 -png -f "$page" -l "$page" -singlefile "$pdf" "$name"
    echo "$name.png"
  done
  rm -f "$pdf"  # this run's own pages, now pictures
done
