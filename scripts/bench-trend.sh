#!/usr/bin/env bash
# The trend window benchmark under Wine: writes a demo database of 10,000 rounds with
# the native demo tool, then runs trend_bench.exe (the real view and window) on a copy of it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
release="${PINVALE_RELEASE_TREE:-$here/build/release}"
tree="${PINVALE_TREE:-$here/build/win32}"
[ -f "$release/build.ninja" ] ||
  cmake -S "$here" -B "$release" -G Ninja -DPV_RELEASE=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$release" --target pinvale-demo >/dev/null
[ -f "$tree/build.ninja" ] || "$here/scripts/build.sh" win32
cmake --build "$tree" --target trend_bench >/dev/null
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$release/bin/pinvale-demo" --out "$data/demo.gdb" --rounds 10000 --seed 7 >/dev/null
. "$here/scripts/wine-env.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  wine "$tree/bin/trend_bench.exe" "$(printf 'Z:%s' "$data/demo.gdb" | tr / '\\')"
