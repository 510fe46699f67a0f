#!/usr/bin/env bash
# Starts Pinvale under Wine the way an installed copy starts: the settings key
# HKCU\Software\Pinvale exists and the program runs in the user's data folder, so the
# first start opens (and so creates) golf.gdb there.
# Usage: run.sh [--demo]   --demo writes a demo database whose rounds end today and opens
#                          that instead, in a Wine prefix of its own, so the user's own
#                          database and settings stay as they were.
# Builds only what it runs: the program, its libraries, the help and, for --demo, the
# demo writer. PINVALE_TREE names an already built win32 tree to run instead.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
demo=0
for arg in "$@"; do
  case "$arg" in
    --demo) demo=1 ;;
    *) echo "usage: run.sh [--demo]" >&2; exit 2 ;;
  esac
done

logs="$here/build/logs"
mkdir -p "$logs"
# One line per step; a step's own output goes to its log, shown when it fails.
step() {
  local what=$1 log="$logs/$2.log"
  shift 2
  echo "run: $what"
  if ! "$@" >"$log" 2>&1; then
    echo "run: $what FAILED; the end of $log:" >&2
    tail -40 "$log" >&2
    exit 1
  fi
}

# The demo runs in a prefix of its own: its settings key and its database never meet the
# user's.
if [ $demo -eq 1 ]; then
  export PINVALE_WINEPREFIX="${PINVALE_DEMO_WINEPREFIX:-$here/build/wine-demo}"
fi
step "checking the tools (first time: installs them)" setup "$here/scripts/setup.sh" --tools-only
# The printers and the Wine prefix (the first time some seconds) are made while the
# program builds; the program waits for them only when it starts.
echo "run: checking the Wine prefix beside the build (first time: makes it)"
("$here/scripts/printer.sh" && "$here/scripts/wineprefix.sh") >"$logs/wine-prefix.log" 2>&1 &
prefix_job=$!

tree="${PINVALE_TREE:-$here/build/win32}"
release="${PINVALE_RELEASE_TREE:-$here/build/release}"
build_program() {
  [ -f "$tree/build.ninja" ] ||
    cmake -S "$here" -B "$tree" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-i686.cmake" \
      -DCMAKE_BUILD_TYPE=Release
  cmake --build "$tree" --target pinvale pvdata pvcsv pinvale_help
}
build_demo_writer() {
  [ -f "$release/build.ninja" ] ||
    cmake -S "$here" -B "$release" -G Ninja -DPV_RELEASE=ON -DCMAKE_BUILD_TYPE=Release
  cmake --build "$release" --target pinvale-demo
}
if [ -z "${PINVALE_TREE:-}" ] && [ $demo -eq 1 ]; then
  # Both at once: each compiles SQLite, the longest part of a first build.
  echo "run: building the program and the demo writer (a minute or more the first time)"
  build_program >"$logs/build-program.log" 2>&1 & program=$!
  build_demo_writer >"$logs/build-demo.log" 2>&1 & writer=$!
  failed=""
  wait $program || failed="$logs/build-program.log"
  wait $writer || failed="$failed $logs/build-demo.log"
  for log in $failed; do
    echo "run: the build FAILED; the end of $log:" >&2
    tail -40 "$log" >&2
  done
  [ -z "$failed" ] || exit 1
elif [ -z "${PINVALE_TREE:-}" ]; then
  step "building the program (a minute or more the first time)" build-program build_program
elif [ $demo -eq 1 ]; then
  step "building the demo writer" build-demo build_demo_writer
fi
if ! wait $prefix_job; then
  echo "run: making the Wine prefix FAILED; the end of $logs/wine-prefix.log:" >&2
  tail -40 "$logs/wine-prefix.log" >&2
  exit 1
fi
tree=$(cd "$tree" && pwd)
. "$here/scripts/wine-env.sh"

data="${XDG_DATA_HOME:-$HOME/.local/share}/pinvale"
[ $demo -eq 1 ] && data="$data/demo"
mkdir -p "$data"
exe="$tree/bin/pinvale.exe"
# The About box reads the licence from the folder the program runs in.
cp "$here/license.txt" "$data/license.txt"

# Z:\ is the Unix root in every Wine prefix.
winpath() { printf 'Z:%s' "$1" | tr / '\\'; }

if [ $demo -eq 1 ]; then
  demo_db="$data/demo.gdb"
  rm -f "$demo_db" "$demo_db-journal"
  step "writing the demo database (rounds up to today)" demo-data \
    "$release/bin/pinvale-demo" --out "$demo_db"
fi

# Without a display the program still runs, inside a virtual X server.
session=()
[ -n "${DISPLAY:-}" ] || session=(xvfb-run -a -s "-screen 0 1280x1024x24")

echo "run: starting Pinvale"
"${session[@]}" bash -s -- "$exe" "$data" "$demo" "$(winpath "${demo_db:-}")" <<'INNER'
set -eu
exe=$1 data=$2 demo=$3 demo_win=$4
key='HKCU\Software\Pinvale'
if [ "$demo" = 1 ]; then
  # Every demo starts as a first start on the demo database (one registry import).
  reg="$data/demo-settings.reg"
  printf 'REGEDIT4\r\n\r\n[-HKEY_CURRENT_USER\\Software\\Pinvale]\r\n\r\n[HKEY_CURRENT_USER\\Software\\Pinvale]\r\n"Last Open File"="%s"\r\n' \
    "$(printf '%s' "$demo_win" | sed 's/\\/\\\\/g')" >"$reg"
  wine regedit /s "$(printf 'Z:%s' "$reg" | tr / '\\')" >/dev/null 2>&1
else
  wine reg add "$key" /f >/dev/null 2>&1
fi
cd "$data"
status=0
wine "$exe" || status=$?
wineserver -w
exit $status
INNER
