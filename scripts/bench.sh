#!/usr/bin/env bash
# Builds the release tree and runs the benchmarks (they are not part of the tests).
# Extra arguments go to every benchmark program, e.g. --benchmark_filter=GetRecord.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/build.sh" release
for b in "$here"/build/release/bin/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "$@"
done
