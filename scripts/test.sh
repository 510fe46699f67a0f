#!/usr/bin/env bash
# Installs what is missing, builds every tree and runs every suite: the native suites
# under ASan/UBSan, the Windows suites under Wine in one X session, and a bounded fuzz run.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" || exit 1
"$here/scripts/build.sh" native win32 fuzz || exit 1

status=0
echo "== native suites"
ctest --test-dir "$here/build/native" --output-on-failure -j "$(nproc)" || status=1

echo "== Windows suites (Wine, Xvfb)"
. "$here/scripts/wine-env.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  ctest --test-dir "$1/build/win32" --output-on-failure -j 4; rc=$?
  wineserver -k 2>/dev/null; exit $rc' _ "$here" || status=1

echo "== fuzz runs"
"$here/scripts/fuzz.sh" || status=1

[ $status -eq 0 ] && echo "all suites passed" || echo "some suites FAILED"
exit $status
