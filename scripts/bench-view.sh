#!/usr/bin/env bash
# A view benchmark under Wine on a 10,000-round demo database written by the native demo
# tool: bench-view.sh stats_view_bench (the Statistics tab), bench-view.sh trend_bench
# (the trend window) or bench-view.sh handicap_record_bench (a player's handicap record).
# PV_DEMO_ARGS adds options of the demo tool (such as --players 11).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bench=${1:?usage: bench-view.sh stats_view_bench|trend_bench|handicap_record_bench}
release="${PINVALE_RELEASE_TREE:-$here/build/release}"
tree="${PINVALE_TREE:-$here/build/win32}"
[ -f "$release/build.ninja" ] ||
  cmake -S "$here" -B "$release" -G Ninja -DPV_RELEASE=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$release" --target pinvale-demo >/dev/null
[ -f "$tree/build.ninja" ] || "$here/scripts/build.sh" win32
cmake --build "$tree" --target "$bench" >/dev/null
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# shellcheck disable=SC2086 # the demo options are words
"$release/bin/pinvale-demo" --out "$data/demo.gdb" --rounds 10000 --seed 7 ${PV_DEMO_ARGS:-} >/dev/null
. "$here/scripts/wine-env.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  wine "$tree/bin/$bench.exe" "$(printf 'Z:%s' "$data/demo.gdb" | tr / '\\')"
