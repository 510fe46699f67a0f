#!/usr/bin/env bash
# Makes the private Wine prefix used by the run command and the Windows tests.
# wineboot runs inside its own X session so that Wine's desktop gets a display.
# The ready file holds the prefix's version; a prefix of another version is made anew
# (version 2: made after the PDF printer exists, Liberation fonts for Times and Arial).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/scripts/wine-env.sh"
version=2
ready="$WINEPREFIX/.pinvale-ready"
[ -f "$ready" ] && [ "$(cat "$ready")" = "$version" ] && exit 0
# Wine lists the printers CUPS has when the prefix is made.
"$here/scripts/printer.sh"
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
xvfb-run -a sh -c '
  wineboot -i >/dev/null 2>&1
  wine reg add "HKCU\\Software\\Wine\\WineDbg" /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  for pair in "Times New Roman=Liberation Serif" "Arial=Liberation Sans"; do
    wine reg add "HKCU\\Software\\Wine\\Fonts\\Replacements" /v "${pair%%=*}" /t REG_SZ \
      /d "${pair#*=}" /f >/dev/null 2>&1
  done
  wineserver -w'
echo "$version" >"$ready"
