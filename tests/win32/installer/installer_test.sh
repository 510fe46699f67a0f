#!/usr/bin/env bash
# The installer for real, in a Wine prefix of its own: its pages name the product, not the
# packager; a silent install for the user alone (one whose name has a letter outside the
# ANSI code page) puts the files under the user's programs folder and the shortcut,
# uninstall entry, settings key and .gdx association in the user's part of the registry;
# the first start opens the database set up for it; a course file opened through the
# association imports into the database of the running copy; the uninstall takes
# everything away but the golfer's database. An install for everyone into a folder of its own writes only machine-wide
# parts, and its uninstall removes the folders it made. Nothing reaches the host's menus.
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
# winemenubuilder off: the shortcuts and the association stay inside the prefix, and no
# launcher files reach the host's home.
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# A Polish user: the profile folder, and so the install folder, the data folder and the
# database path, has a letter the ANSI code page lacks. Wine names the profile after USER.
export USER=$'\xC5\x81ukasz' LOGNAME=$'\xC5\x81ukasz'
here=$(cd "$(dirname "$0")" && pwd)
wineboot -i >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
wineserver -w

# Read from the registry files, every letter kept (reg.exe prints through the console's
# code page); the wineserver writes them when it ends, so reads follow a wineserver -w.
regvalue() {  # key value -> data
  python3 "$here/wine_reg.py" "$prefix" "$1" "$2"
}
regdefault() { regvalue "$1" ""; }  # key -> default value's data
# A launcher of Wine's menu integration names the prefix it starts in; an uninstall takes
# its own away again, so they are looked for while the program is installed.
launchers() {
  grep -rlsF -- "$prefix" "$HOME/.local/share/applications" "$HOME/.local/share/mime" \
    "$HOME/.config/menus"
}
winpath() { printf 'Z:%s' "$1" | tr / '\\'; }
setup_win=$(printf 'Z:%s' "$setup" | tr / '\\')
driver=$(printf 'Z:%s' "$bin/pv_screen_driver.exe" | tr / '\\')

# The first page, shown for real: its lines name Pinvale and its version only.
wine "$setup_win" >/dev/null 2>&1 &
page=$(wine "$driver" texts "Pinvale 3.5 Setup" 2>/dev/null | tr -d '\r')
check "the first page is shown" test -n "$page"
check "the pages carry the product's own line" grep -qx "Pinvale 3.5" <<<"$page"
check "no packager's version line on the pages" bash -c '! grep -qi nullsoft <<<"$1"' _ "$page"
wineserver -k >/dev/null 2>&1
wineserver -w

# ---- for the user alone (the default): no administrator rights needed
wine "$setup_win" /S
wineserver -w
profile="$prefix/drive_c/users/$USER"
appdata_win="C:\\users\\$USER\\AppData\\Roaming"
program_win="C:\\users\\$USER\\AppData\\Local\\Programs\\Pinvale"
program="$profile/AppData/Local/Programs/Pinvale"
for f in pinvale.exe pvdata.dll pvcsv.pvx pinvale.chm license.txt uninstall.exe; do
  check "installed $f under the user's programs folder" test -f "$program/$f"
done
check "nothing under Program Files" test ! -e "$prefix/drive_c/Program Files/Pinvale"
data="$profile/AppData/Roaming/Pinvale"
check "licence beside the data" test -f "$data/license.txt"
shortcut=$(find "$prefix/drive_c/users" -path '*Start Menu*' -name Pinvale.lnk 2>/dev/null | head -1)
check "Start-menu shortcut of the user" test -n "$shortcut"
check "no launcher files written into the host's home" test -z "$(launchers)"
uninstall='Software\Microsoft\Windows\CurrentVersion\Uninstall\Pinvale'
check "uninstall entry of the user, with version" test "$(regvalue "HKCU\\$uninstall" DisplayVersion)" = "3.5"
check "uninstall entry with publisher" test -n "$(regvalue "HKCU\\$uninstall" Publisher)"
check "uninstall entry with size" test -n "$(regvalue "HKCU\\$uninstall" EstimatedSize)"
check "no machine-wide uninstall entry" test -z "$(regvalue "HKLM\\$uninstall" DisplayName)"
check "settings key names the database" \
  test "$(regvalue 'HKCU\Software\Pinvale' 'Last Open File')" = "$appdata_win\\Pinvale\\golf.gdb"
classes='HKCU\Software\Classes'
check ".gdx associated for the user" test "$(regdefault "$classes\\.gdx")" = "Pinvale.CourseFile"
check "the file type's name" test "$(regdefault "$classes\\Pinvale.CourseFile")" = "Pinvale Course File"
check "open command passes the file" \
  test "$(regdefault "$classes\\Pinvale.CourseFile\\shell\\open\\command")" = "\"$program_win\\pinvale.exe\" \"%1\""
check "no machine-wide association" test -z "$(regdefault 'HKLM\Software\Classes\.gdx')"

open_command=$(regdefault "$classes\\Pinvale.CourseFile\\shell\\open\\command")
associated=$(sed -n 's/^"\([^"]*\)" "%1"$/\1/p' <<<"$open_command")

# The first start, from the shortcut's folder, opens a new database without a question.
(cd "$data" && wine "$program_win\\pinvale.exe" >/dev/null 2>&1) &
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
# As a double click does: the file opened with the command of its association (Wine's
# HKEY_CLASSES_ROOT leaves out the user's own classes, so the shell of Wine would not find
# it). The importing copy reports its counts in a dialog, answered here.
wine "$associated" "$(winpath "$gdx")" >/dev/null 2>&1 &
importer=$!
for _ in $(seq 1 30); do
  kill -0 $importer 2>/dev/null || break
  sleep 1
  wine "$driver" escape >/dev/null 2>&1
done
kill $importer 2>/dev/null
wait $importer
wine "$driver" close >/dev/null 2>&1
for _ in $(seq 1 50); do kill -0 $app 2>/dev/null || break; sleep 0.2; done
kill $app 2>/dev/null
wait $app
count_courses() {
  python3 - "$1" <<'PY'
import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute("SELECT count(*) FROM courses WHERE deleted=0").fetchone()[0])
PY
}
check "the opened course file was imported into the running copy's database" \
  test "$(count_courses "$data/golf.gdb")" = 2
owner=$(python3 - "$data/golf.gdb" <<'PY'
import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute("SELECT full_name FROM players WHERE id=1").fetchone()[0])
PY
)
check "the owner is named after the user, in the records' letters" test "$owner" = "Lukasz"

wine "$program_win\\uninstall.exe" /S
wineserver -w
check "program folder removed" test ! -e "$program"
check "shortcut removed" test -z "$(find "$prefix/drive_c/users" -name Pinvale.lnk 2>/dev/null)"
check "association removed" test -z "$(regdefault "$classes\\.gdx")"
check "file type removed" test -z "$(regdefault "$classes\\Pinvale.CourseFile")"
check "uninstall entry removed" test -z "$(regvalue "HKCU\\$uninstall" DisplayName)"
check "the golfer's database kept" test -f "$data/golf.gdb"
check "settings kept by a silent uninstall" test -n "$(regvalue 'HKCU\Software\Pinvale' 'Last Open File')"

# ---- for everyone, into a folder of its own whose parent does not exist yet
wine reg delete 'HKCU\Software\Pinvale' /f >/dev/null 2>&1
wineserver -w
wine "$setup_win" /S /ALLUSERS '/D=C:\Golf\Programs\Pinvale'
wineserver -w
custom="$prefix/drive_c/Golf/Programs/Pinvale"
check "installed for everyone into the chosen folder" test -f "$custom/pinvale.exe"
check "machine-wide uninstall entry" test "$(regvalue "HKLM\\$uninstall" DisplayVersion)" = "3.5"
check "its uninstall command uninstalls for everyone" \
  grep -q '/ALLUSERS' <<<"$(regvalue "HKLM\\$uninstall" UninstallString)"
check "machine-wide association" test "$(regdefault 'HKLM\Software\Classes\.gdx')" = "Pinvale.CourseFile"
check "no user's uninstall entry" test -z "$(regvalue "HKCU\\$uninstall" DisplayName)"
check "no user's association" test -z "$(regdefault "$classes\\.gdx")"
check "no user's settings written" test -z "$(regvalue 'HKCU\Software\Pinvale' 'Last Open File')"
check "no licence copied into a profile" test ! -e "$data/license.txt"
common=$(find "$prefix/drive_c" -path '*Start Menu*' -name Pinvale.lnk 2>/dev/null | grep -v "/users/$USER/" | head -1)
check "shortcut in the common Start menu" test -n "$common"
check "no launcher files for everyone in the host's home" test -z "$(launchers)"
wine 'C:\Golf\Programs\Pinvale\uninstall.exe' /ALLUSERS /S
wineserver -w
check "the folders made for it removed with it" test ! -e "$prefix/drive_c/Golf"
check "machine-wide uninstall entry removed" test -z "$(regvalue "HKLM\\$uninstall" DisplayName)"
check "machine-wide association removed" test -z "$(regdefault 'HKLM\Software\Classes\.gdx')"
check "the common shortcut removed" test -z "$(find "$prefix/drive_c" -name Pinvale.lnk 2>/dev/null)"
check "the golfer's database still kept" test -f "$data/golf.gdb"

echo "installer checks: $faults faults"
[ $faults -eq 0 ]
