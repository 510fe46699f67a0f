#!/usr/bin/env bash
# Rounds view benchmark: writes a demo database of 10,000 rounds (and an empty one)
# with the native demo tool, then runs the Windows bench program under Wine.
# Usage: bench-rounds.sh [rounds] [passes]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-10000}
passes=${2:-7}
tree="${PINVALE_TREE:-$here/build/win32}"
release="${PINVALE_RELEASE_TREE:-$here/build/release}"
[ -f "$release/build.ninja" ] ||
  cmake -S "$here" -B "$release" -G Ninja -DPV_RELEASE=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$release" --target pinvale-demo >/dev/null
cmake --build "$tree" --target rounds_bench >/dev/null
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$release/bin/pinvale-demo" --out "$data/big.gdb" --rounds "$rounds" --players 60 >/dev/null
"$release/bin/pinvale-demo" --out "$data/empty.gdb" --rounds 0 --courses 0 --players 0 >/dev/null
"$release/bin/pinvale-demo" --out "$data/demo.gdb" >/dev/null
. "$here/scripts/wine-env.sh"
win() { printf 'Z:%s' "$1" | tr / '\\'; }
xvfb-run -a -s "-screen 0 1280x1024x24" wine "$tree/bin/rounds_bench.exe" \
  "$(win "$data/big.gdb")" "$(win "$data/empty.gdb")" "$passes" "$(win "$data/demo.gdb")"
