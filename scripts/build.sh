#!/usr/bin/env bash
# Configures and builds the trees: native (sanitizers, tests), win32 (the product and
# the Windows tests), fuzz (clang, libFuzzer) and release (benchmarks, demo-data tool).
# Usage: build.sh [tree ...]; no argument builds native, win32 and fuzz.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
trees=("$@")
[ ${#trees[@]} -eq 0 ] && trees=(native win32 fuzz)
jobs=$(nproc)
for tree in "${trees[@]}"; do
  dir="$here/build/$tree"
  case "$tree" in
    native)  args=(-DCMAKE_BUILD_TYPE=Debug) ;;
    win32)   args=(-DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release) ;;
    fuzz)    args=(-DPV_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
    release) args=(-DPV_RELEASE=ON -DCMAKE_BUILD_TYPE=Release) ;;
    *) echo "unknown tree $tree" >&2; exit 2 ;;
  esac
  [ -f "$dir/build.ninja" ] || cmake -S "$here" -B "$dir" -G Ninja "${args[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
done
