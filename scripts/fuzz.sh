#!/usr/bin/env bash
# Runs every fuzz target for a bounded number of inputs (PV_FUZZ_RUNS, and at most
# PV_FUZZ_SECONDS each), seeded with its corpus folder.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${PV_FUZZ_RUNS:-20000}
seconds=${PV_FUZZ_SECONDS:-60}
status=0
for target in "$here"/build/fuzz/bin/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  seeds="$here/tests/fuzz/${name#fuzz_}/corpus"
  work=$(mktemp -d)
  [ -d "$seeds" ] && cp -r "$seeds"/. "$work"/
  if (cd "$work" && "$target" -runs="$runs" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
      "$work" >"$work.log" 2>&1); then
    done_runs=$(grep -Eo 'Done [0-9]+ runs' "$work.log" | grep -Eo '[0-9]+' | tail -1)
    echo "$name: ${done_runs:-$runs} inputs, no fault"
  else
    echo "$name: FAILED (inputs kept in $work)"; tail -40 "$work.log"; status=1
    continue
  fi
  rm -rf "$work" "$work.log"
done
exit $status
