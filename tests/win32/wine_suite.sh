#!/usr/bin/env bash
# Runs one Windows suite alone: on an X display of its own, in a Wine prefix of its own
# (a clone of the project's prefix, scripts/wineprefix.sh), with its windows unmanaged.
# Suites so run share no registry, no single-instance mutex and no screen, and run side
# by side under ctest -j. Without a window manager Wine's X11 driver waits about two
# seconds for one each time a managed window hides (every dialog that closes); unmanaged
# windows hide at once.
# Usage: wine_suite.sh FOLDER PROGRAM [ARG...]: FOLDER holds the clone and the suite's
# scratch files (made anew, removed when the suite passes); a PROGRAM ending in .exe runs
# under wine, anything else as is.
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
. "$here/scripts/wine-env.sh"
template=$WINEPREFIX
folder=$1
shift
if [ ! -f "$template/.pinvale-ready" ]; then
  echo "wine_suite: no Wine prefix at $template (bash scripts/wineprefix.sh makes it)" >&2
  exit 1
fi

rm -rf "$folder"
mkdir -p "$folder/tmp"
prefix=$folder/wine
# The system's modules, fonts and data (almost all of the prefix) are never written:
# hard links. The rest, registry, .ini files and user folders, are copies the suite may
# change.
mkdir -p "$prefix/drive_c/windows"
for entry in "$template"/* "$template"/.[!.]*; do
  [ -e "$entry" ] || [ -L "$entry" ] || continue
  [ "$(basename "$entry")" = drive_c ] && continue
  cp -a "$entry" "$prefix/"
done
for entry in "$template"/drive_c/*; do
  [ "$(basename "$entry")" = windows ] && continue
  cp -a "$entry" "$prefix/drive_c/"
done
for entry in "$template"/drive_c/windows/*; do
  case "$(basename "$entry")" in
    system32 | winsxs | globalization | resources | Fonts) cp -al "$entry" "$prefix/drive_c/windows/" ;;
    *) cp -a "$entry" "$prefix/drive_c/windows/" ;;
  esac
done
cat >>"$prefix/user.reg" <<'EOF'

[Software\\Wine\\X11 Driver] 1700000000
"Managed"="N"
EOF
# Print jobs reach CUPS through spool_job.sh, which notes their ids in the suite's list:
# the printing suites read back their own PDFs among everyone's in ~/PDF.
# (registry strings: the file path has no backslash or quote to escape)
sed -n 's/^"Port"="CUPS:\(.*\)"$/\1/p' "$prefix/system.reg" | sort -u | {
  echo
  echo '[Software\\Wine\\Printing\\Spooler] 1700000000'
  while read -r queue; do
    echo "\"CUPS:$queue\"=\"|/bin/sh $here/tests/win32/printing/spool_job.sh $queue $folder/tmp/print-jobs\""
  done
} >>"$prefix/user.reg"
export WINEPREFIX=$prefix
# Scratch files the Unix side of a suite shares with it (the printing suites' PDFs).
export PV_SUITE_TMP=$folder/tmp

# -displayfd: the server picks a free display and writes its number once it listens.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" \
  >"$folder/xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
}
trap cleanup EXIT
trap 'exit 143' TERM INT
for _ in $(seq 200); do
  [ -s "$folder/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$folder/display" ]; then
  echo "wine_suite: no X display" >&2
  cat "$folder/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -1 "$folder/display")"

case "$1" in
  *.exe) wine "$@" ;;
  *) "$@" ;;
esac
status=$?
# A suite that passed leaves nothing behind; one that failed keeps its folder to look at.
[ $status -eq 0 ] && { cleanup; trap - EXIT; rm -rf "$folder"; }
exit $status
