#!/usr/bin/env bash
# Configures and builds the trees: native (sanitizers, tests), win32 (the product and
# the Windows tests), fuzz (clang, libFuzzer) and release (benchmarks, demo-data tool).
# Usage: build.sh [tree ...]; no argument builds native, win32 and fuzz. Several trees
# build side by side, each with its own log, shown when it fails.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
trees=("$@")
[ ${#trees[@]} -eq 0 ] && trees=(native win32 fuzz)

build_tree() {
  local tree=$1 dir="$here/build/$1" args
  case "$tree" in
    native)  args=(-DCMAKE_BUILD_TYPE=Debug) ;;
    win32)   args=(-DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release) ;;
    fuzz)    args=(-DPV_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
    release) args=(-DPV_RELEASE=ON -DCMAKE_BUILD_TYPE=Release) ;;
    *) echo "unknown tree $tree" >&2; return 2 ;;
  esac
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$here" -B "$dir" -G Ninja "${args[@]}" >/dev/null || return 1
  fi
  cmake --build "$dir" -j "$(nproc)"
}

if [ ${#trees[@]} -eq 1 ]; then
  build_tree "${trees[0]}"
  exit $?
fi

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
pids=()
for tree in "${trees[@]}"; do
  build_tree "$tree" >"$logs/$tree.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!trees[@]}"; do
  if wait "${pids[$i]}"; then
    echo "built ${trees[$i]}"
  else
    echo "== build of ${trees[$i]} FAILED"; tail -60 "$logs/${trees[$i]}.log"; status=1
  fi
done
exit $status
