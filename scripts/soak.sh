#!/usr/bin/env bash
# Long runs that do not belong in the test command: the import fuzz target for many
# inputs (PV_SOAK_RUNS, default 10 million, split over PV_SOAK_JOBS processes) and the
# storage fault sweeps under the sanitizers. Prints one line per run with its result.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${PV_SOAK_RUNS:-10000000}
jobs=${PV_SOAK_JOBS:-4}
"$here/scripts/setup.sh" >/dev/null || exit 1
"$here/scripts/build.sh" native fuzz || exit 1
status=0

echo "== storage fault sweeps"
if "$here/build/native/bin/pvdata_fault_test"; then echo "storage sweeps: no fault"; else status=1; fi

echo "== fuzz_import, $runs inputs in $jobs processes"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$here/tests/fuzz/import/corpus/." "$work/"
per=$(( (runs + jobs - 1) / jobs ))
pids=()
for i in $(seq 1 "$jobs"); do
  "$here/build/fuzz/bin/fuzz_import" -runs="$per" -max_len=65536 -timeout=10 -seed="$i" \
    "$work" >"$work.$i.log" 2>&1 &
  pids+=($!)
done
done_runs=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    n=$(grep -Eo 'Done [0-9]+ runs' "$work.$((i + 1)).log" | grep -Eo '[0-9]+' | tail -1)
    done_runs=$((done_runs + ${n:-0}))
  else
    echo "fuzz process $((i + 1)): FAILED"; tail -40 "$work.$((i + 1)).log"; status=1
  fi
  rm -f "$work.$((i + 1)).log"
done
echo "fuzz_import: $done_runs inputs run, $([ $status -eq 0 ] && echo no fault || echo FAULT)"
exit $status
