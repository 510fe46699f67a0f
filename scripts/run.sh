#!/usr/bin/env bash
# Starts Pinvale under Wine the way an installed copy starts: the settings key
# HKCU\Software\Pinvale exists and the program runs in the user's data folder, so the
# first start opens (and so creates) golf.gdb there.
# Usage: run.sh [--demo]   --demo writes a demo database and opens that instead.
# PINVALE_TREE names an already built win32 tree to run instead of building build/win32.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
demo=0
for arg in "$@"; do
  case "$arg" in
    --demo) demo=1 ;;
    *) echo "usage: run.sh [--demo]" >&2; exit 2 ;;
  esac
done

"$here/scripts/setup.sh"
tree="${PINVALE_TREE:-$here/build/win32}"
mkdir -p "$tree" && tree=$(cd "$tree" && pwd)
if [ -z "${PINVALE_TREE:-}" ]; then "$here/scripts/build.sh" win32; fi
. "$here/scripts/wine-env.sh"

data="${XDG_DATA_HOME:-$HOME/.local/share}/pinvale"
mkdir -p "$data"
exe="$tree/bin/pinvale.exe"
# The About box reads the licence from the folder the program runs in.
cp "$here/license.txt" "$data/license.txt"

# Z:\ is the Unix root in every Wine prefix.
winpath() { printf 'Z:%s' "$1" | tr / '\\'; }

# Without a display the program still runs, inside a virtual X server.
session=()
[ -n "${DISPLAY:-}" ] || session=(xvfb-run -a -s "-screen 0 1280x1024x24")

if [ $demo -eq 1 ]; then
  release="${PINVALE_RELEASE_TREE:-$here/build/release}"
  [ -f "$release/build.ninja" ] ||
    cmake -S "$here" -B "$release" -G Ninja -DPV_RELEASE=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$release" --target pinvale-demo
  demo_db="$data/demo.gdb"
  rm -f "$demo_db"
  "$release/bin/pinvale-demo" --out "$demo_db"
fi

"${session[@]}" bash -s -- "$exe" "$data" "$demo" "$(winpath "${demo_db:-}")" <<'INNER'
set -eu
exe=$1 data=$2 demo=$3 demo_win=$4
key='HKCU\Software\Pinvale'
wine reg add "$key" /f >/dev/null 2>&1
previous=""
if [ "$demo" = 1 ]; then
  # The demo run borrows "Last Open File" and gives the user's own back afterwards.
  previous=$(wine reg query "$key" /v "Last Open File" 2>/dev/null | tr -d '\r' |
             sed -n 's/^ *Last Open File *REG_SZ *//p')
  wine reg add "$key" /v "Last Open File" /t REG_SZ /d "$demo_win" /f >/dev/null 2>&1
fi
cd "$data"
status=0
wine "$exe" || status=$?
if [ "$demo" = 1 ]; then
  if [ -n "$previous" ]; then
    wine reg add "$key" /v "Last Open File" /t REG_SZ /d "$previous" /f >/dev/null 2>&1
  else
    wine reg delete "$key" /v "Last Open File" /f >/dev/null 2>&1 || true
  fi
fi
wineserver -w
exit $status
INNER
