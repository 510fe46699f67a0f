#!/usr/bin/env bash
# The scale benchmark under Wine: writes demo databases of each size (default 10,000,
# 50,000 and 100,000 rounds, 60 players, 40 courses) with the native demo tool, runs the
# Rounds view benchmark and the Statistics tab benchmark on a copy of each, and prints
# every figure beside its floor and limit, one table per size.
# Usage: bench-rounds.sh [passes [rounds ...]]   e.g. bench-rounds.sh 3 250000
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
passes=${1:-5}
shift || true
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(10000 50000 100000)
tree="${PINVALE_TREE:-$here/build/win32}"
release="${PINVALE_RELEASE_TREE:-$here/build/release}"
[ -f "$release/build.ninja" ] ||
  cmake -S "$here" -B "$release" -G Ninja -DPV_RELEASE=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$release" --target pinvale-demo >/dev/null
[ -f "$tree/build.ninja" ] || "$here/scripts/build.sh" win32
cmake --build "$tree" --target rounds_bench stats_view_bench >/dev/null
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
demo="$release/bin/pinvale-demo"
"$demo" --out "$data/empty.gdb" --rounds 0 --courses 0 --players 0 >/dev/null
"$demo" --out "$data/demo.gdb" >/dev/null
. "$here/scripts/wine-env.sh"
win() { printf 'Z:%s' "$1" | tr / '\\'; }
for rounds in "${sizes[@]}"; do
  "$demo" --out "$data/big.gdb" --rounds "$rounds" --players 60 --force >/dev/null
  bytes=$(stat -c %s "$data/big.gdb")
  cp "$data/big.gdb" "$data/work.gdb"
  out="$data/out.txt"
  xvfb-run -a -s "-screen 0 1280x1024x24" wine "$tree/bin/rounds_bench.exe" \
    "$(win "$data/work.gdb")" "$(win "$data/empty.gdb")" "$passes" "$(win "$data/demo.gdb")" \
    >"$out" 2>&1 || { cat "$out"; exit 1; }
  stats=$(xvfb-run -a -s "-screen 0 1280x1024x24" wine "$tree/bin/stats_view_bench.exe" \
    "$(win "$data/big.gdb")" 2>&1) || { echo "$stats"; exit 1; }
  echo
  echo "== $rounds rounds: file $((bytes / 1024 / 1024)) MB, $(awk -v b="$bytes" -v r="$rounds" \
    'BEGIN { printf "%.2f", b / r / 1024 }') KB a round (limit 3 KB)"
  grep -v '^= ' "$out" | grep -v 'X connection' || true
  printf '%-52s %10s %10s %10s  %s\n' figure ms floor limit ""
  tr -d '\r' <"$out" | grep '^= ' | sed 's/^= //' | while IFS='|' read -r name ms floor limit; do
    verdict=""
    if [ "$limit" != "0.0" ] && [ "$limit" != "0" ]; then
      verdict=$(awk -v m="$ms" -v l="$limit" 'BEGIN { print (m <= l) ? "ok" : "OVER" }')
    fi
    [ "$floor" = "0.0" ] && floor="-"
    [ "$limit" = "0.0" ] || [ "$limit" = "0" ] && limit="-"
    printf '%-52s %10s %10s %10s  %s\n' "$name" "$ms" "$floor" "$limit" "$verdict"
  done
  echo "Statistics tab (a player put into 2,000 rounds; limit 3x the floor):"
  echo "$stats" | grep -v 'X connection' | sed 's/^/  /'
done
