#!/usr/bin/env bash
# Writes the scorecard page and the statistics page of a demo database with the real
# page writer (under Wine) and renders both in a headless Chromium, into
# out/pictures/webpage-score.png and out/pictures/webpage-stats.png (and -phone.png of
# each at a phone's width); the pages stay in
# out/pages/. Not part of CI. Usage: scripts/page-pictures.sh [win32-build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/win32}
out=$here/out/pictures
pages=$here/out/pages
mkdir -p "$out" "$pages"

cmake --build "$build" --target page_pictures
release=${PINVALE_RELEASE_TREE:-$here/build/release}
[ -f "$release/build.ninja" ] ||
  cmake -S "$here" -B "$release" -G Ninja -DPV_RELEASE=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$release" --target pinvale-demo
demo=$pages/demo.gdb
rm -f "$demo" "$pages"/*.htm
"$release/bin/pinvale-demo" --out "$demo" >/dev/null

# A prefix of its own, so that waiting for its wineserver waits for nobody else.
export PINVALE_WINEPREFIX=${PINVALE_WINEPREFIX:-$here/build/wine-pictures}
"$here/scripts/wineprefix.sh"
. "$here/scripts/wine-env.sh"
# Z: maps the Linux root in every Wine prefix; no Wine tool is needed for the path.
winpath() { printf 'Z:%s' "$1" | tr / '\\'; }
timeout 300 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  wine "$1" "$2" "$3"; rc=$?; wineserver -w; exit $rc' _ \
  "$build/bin/page_pictures.exe" "$(winpath "$demo")" "$(winpath "$pages")"

if ! command -v chromium >/dev/null; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends chromium >/dev/null
fi
sandbox=()
[ "$(id -u)" = 0 ] && sandbox=(--no-sandbox)
# Each page on a desktop window, and on a phone's width (the card scrolls sideways).
for shot in score:1000,1400 stats:1000,1400 score-phone:390,844 stats-phone:390,844; do
  name=${shot%%:*} page=${name%-phone}
  profile=$(mktemp -d)
  chromium --headless --disable-gpu --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --user-data-dir="$profile" "${sandbox[@]}" \
    --screenshot="$out/webpage-$name.png" --window-size="${shot#*:}" \
    "file://$pages/$page.htm" 2>/dev/null
  rm -rf "$profile"
  echo "$out/webpage-$name.png"
done
