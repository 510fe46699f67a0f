#!/usr/bin/env bash
# Makes the private Wine prefix used by the run command and the Windows tests.
# wineboot runs inside its own X session so that Wine's desktop gets a display.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/scripts/wine-env.sh"
[ -f "$WINEPREFIX/.pinvale-ready" ] && exit 0
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
xvfb-run -a sh -c '
  wineboot -i >/dev/null 2>&1
  wine reg add "HKCU\\Software\\Wine\\WineDbg" /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  wineserver -w'
touch "$WINEPREFIX/.pinvale-ready"
