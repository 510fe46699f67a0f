#!/usr/bin/env bash
# Runs every fuzz target for a bounded number of inputs, seeded with its corpus folder.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${PV_FUZZ_RUNS:-20000}
status=0
for target in "$here"/build/fuzz/bin/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  seeds="$here/tests/fuzz/${name#fuzz_}/corpus"
  work=$(mktemp -d)
  [ -d "$seeds" ] && cp -r "$seeds"/. "$work"/
  if "$target" -runs="$runs" -max_len=65536 -timeout=10 "$work" >"$work.log" 2>&1; then
    echo "$name: $runs inputs, no fault"
  else
    echo "$name: FAILED"; tail -40 "$work.log"; status=1
  fi
  rm -rf "$work" "$work.log"
done
exit $status
