#!/usr/bin/env bash
# The installer for real, in a Wine prefix of its own: a silent install puts the files,
# the shortcut, the uninstall entry, the settings key and the .gdx association in place;
# a course file opened through the association imports into the database of the running
# copy; a silent uninstall takes everything away but the golfer's database.
# Usage: installer_test.sh SETUP.EXE BIN_DIR
set -uo pipefail
setup=$1 bin=$2
faults=0
check() {  # description, command...
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAULT: $what"; faults=$((faults + 1)); fi
}

prefix=$(mktemp -d)
trap 'wineserver -k >/dev/null 2>&1; rm -rf "$prefix"' EXIT
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
wineserver -w

regvalue() {  # key value -> data
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
regdefault() {  # key -> default value's data
  wine reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/^ *([^)]*) *REG_SZ *//p'
}

wine "$(printf 'Z:%s' "$setup" | tr / '\\')" /S
wineserver -w

program="$prefix/drive_c/Program Files/Pinvale"
for f in pinvale.exe pvdata.dll pvcsv.pvx pinvale.chm license.txt uninstall.exe; do
  check "installed $f" test -f "$program/$f"
done
appdata_win=$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
appdata=$(winepath -u "$appdata_win" 2>/dev/null)
data="$appdata/Pinvale"
check "licence beside the data" test -f "$data/license.txt"
shortcut=$(find "$prefix/drive_c/users" -name Pinvale.lnk 2>/dev/null | head -1)
check "Start-menu shortcut" test -n "$shortcut"
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pinvale'
check "uninstall entry with version" test "$(regvalue "$uninstall" DisplayVersion)" = "3.5"
check "uninstall entry with publisher" test -n "$(regvalue "$uninstall" Publisher)"
check "uninstall entry with size" test -n "$(regvalue "$uninstall" EstimatedSize)"
check "settings key names the database" \
  test "$(regvalue 'HKCU\Software\Pinvale' 'Last Open File')" = "$appdata_win\\Pinvale\\golf.gdb"
check ".gdx associated" test "$(regdefault 'HKCR\.gdx')" = "Pinvale.CourseFile"
check "the file type's name" test "$(regdefault 'HKCR\Pinvale.CourseFile')" = "Pinvale Course File"
check "open command passes the file" \
  test "$(regdefault 'HKCR\Pinvale.CourseFile\shell\open\command')" = '"C:\Program Files\Pinvale\pinvale.exe" "%1"'

# The first start, from the shortcut's folder, opens a new database without a question.
(cd "$data" && wine 'C:\Program Files\Pinvale\pinvale.exe' >/dev/null 2>&1) &
app=$!
for _ in $(seq 1 100); do [ -f "$data/golf.gdb" ] && break; sleep 0.2; done
check "first start made golf.gdb" test -f "$data/golf.gdb"
sleep 2
gdx="$prefix/two courses.gdx"
{
  for name in "Installer Links" "Association Park"; do
    printf '***BEGIN COURSE***\r\nN: %s\r\nA: --NONE--\r\nC: Testville\r\nS: \r\n' "$name"
    printf 'Z: --None--\r\nP: \r\nF: --NONE--\r\nE: 0\r\nW: \r\n***T1***\r\nN: White\r\n'
    printf 'M: 70.1 120\r\nW: 72.3 125\r\n'
    for hole in $(seq 1 18); do printf '%02d 4 %02d 350\r\n' "$hole" "$hole"; done
    printf '***END COURSE***\r\n'
  done
} > "$gdx"
driver=$(printf 'Z:%s' "$bin/pv_screen_driver.exe" | tr / '\\')
# As a double click does: the shell opens the file with its associated command. The
# importing copy reports its counts in a dialog, answered here.
wine start /wait /unix "$gdx" >/dev/null 2>&1 &
importer=$!
for _ in $(seq 1 30); do
  kill -0 $importer 2>/dev/null || break
  sleep 1
  wine "$driver" escape >/dev/null 2>&1
done
wait $importer
wine "$driver" close >/dev/null 2>&1
wait $app
courses=$(python3 - "$data/golf.gdb" <<'PY'
import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute("SELECT count(*) FROM courses WHERE deleted=0").fetchone()[0])
PY
)
check "the opened course file was imported into the running copy's database" test "$courses" = 2

wine 'C:\Program Files\Pinvale\uninstall.exe' /S
wineserver -w
check "program folder removed" test ! -e "$program"
check "shortcut removed" test -z "$(find "$prefix/drive_c/users" -name Pinvale.lnk 2>/dev/null)"
check "association removed" test -z "$(regdefault 'HKCR\.gdx')"
check "file type removed" test -z "$(regdefault 'HKCR\Pinvale.CourseFile')"
check "uninstall entry removed" test -z "$(regvalue "$uninstall" DisplayName)"
check "the golfer's database kept" test -f "$data/golf.gdb"
check "settings kept by a silent uninstall" test -n "$(regvalue 'HKCU\Software\Pinvale' 'Last Open File')"

echo "installer checks: $faults faults"
[ $faults -eq 0 ]
