#!/usr/bin/env bash
# The Settle Up benchmark under Wine: writes a demo database (default 10,000 rounds) with
# the native demo tool and times the Settle Up table and window for all of its rounds,
# beside reading every round once. Usage: bench-settle-up.sh [rounds [passes]]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-10000}
passes=${2:-5}
tree="${PINVALE_TREE:-$here/build/win32}"
release="${PINVALE_RELEASE_TREE:-$here/build/release}"
[ -f "$release/build.ninja" ] ||
  cmake -S "$here" -B "$release" -G Ninja -DPV_RELEASE=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$release" --target pinvale-demo >/dev/null
[ -f "$tree/build.ninja" ] || "$here/scripts/build.sh" win32
cmake --build "$tree" --target settle_up_bench >/dev/null
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$release/bin/pinvale-demo" --out "$data/big.gdb" --rounds "$rounds" --players 60 >/dev/null
. "$here/scripts/wine-env.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" wine "$tree/bin/settle_up_bench.exe" \
  "$(printf 'Z:%s' "$data/big.gdb" | tr / '\\')" "$passes" 2>&1 | grep -v 'X connection' |
  awk -F'|' '/^= / { printf "%-34s %9s ms  (floor %s ms, limit %s)\n", substr($1, 3), $2, $3, $4; next } { print }'
