#!/usr/bin/env bash
# Long runs that do not belong in the test command: the storage fault sweeps under the
# sanitizers, then every fuzz target for many inputs (PV_SOAK_RUNS each, default 10
# million, split over PV_SOAK_JOBS processes; PV_SOAK_TARGETS names the targets, default
# all of them; PV_SOAK_SECONDS, when set, ends each target's run after that long). Prints
# one line per run with its result.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${PV_SOAK_RUNS:-10000000}
jobs=${PV_SOAK_JOBS:-4}
targets=${PV_SOAK_TARGETS:-"fuzz_import fuzz_database fuzz_rounds"}
limit=()
[ -n "${PV_SOAK_SECONDS:-}" ] && limit=(-max_total_time="$PV_SOAK_SECONDS")
"$here/scripts/setup.sh" >/dev/null || exit 1
"$here/scripts/build.sh" native fuzz || exit 1
status=0

echo "== storage fault sweeps"
if "$here/build/native/bin/pvdata_fault_test"; then echo "storage sweeps: no fault"; else status=1; fi

# soak TARGET: runs it for $runs inputs in $jobs processes, seeded with its corpus.
soak() {
  local name=$1 target="$here/build/fuzz/bin/$1" work per done_runs=0 failed=0 i n
  [ -x "$target" ] || { echo "$name: not built"; status=1; return; }
  echo "== $name, $runs inputs in $jobs processes"
  work=$(mktemp -d)
  [ -d "$here/tests/fuzz/${name#fuzz_}/corpus" ] && cp -r "$here/tests/fuzz/${name#fuzz_}/corpus/." "$work/"
  per=$(( (runs + jobs - 1) / jobs ))
  local pids=()
  for i in $(seq 1 "$jobs"); do
    (cd "$work" && "$target" -runs="$per" "${limit[@]}" -max_len=65536 -timeout=10 -seed="$i" \
      -artifact_prefix="$work/" "$work" >"$work.$i.log" 2>&1) &
    pids+=($!)
  done
  for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
      n=$(grep -Eo 'Done [0-9]+ runs' "$work.$((i + 1)).log" | grep -Eo '[0-9]+' | tail -1)
      done_runs=$((done_runs + ${n:-0}))
    else
      echo "$name process $((i + 1)): FAILED"; tail -40 "$work.$((i + 1)).log"
      ls "$work"/crash-* "$work"/leak-* "$work"/timeout-* 2>/dev/null
      failed=1; status=1
    fi
    rm -f "$work.$((i + 1)).log"
  done
  echo "$name: $done_runs inputs run, $([ $failed -eq 0 ] && echo no fault || echo FAULT)"
  [ $failed -eq 0 ] && rm -rf "$work"
}

for name in $targets; do soak "$name"; done
exit $status
