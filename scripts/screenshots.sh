#!/usr/bin/env bash
# Starts the real pinvale.exe under Wine in a virtual X server, on a generated demo
# database (as scripts/run.sh --demo does), and saves a picture of each tab and of each
# open menu to out/screens/. With --dpi N (96, 144 for 150 %, 192 for 200 %) the screen
# has that dpi, in a Wine prefix of its own, and the pictures go to out/screens-N/
# (out/screens/ for 96).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dpi=96
while [ $# -gt 0 ]; do
  case "$1" in
    --dpi) dpi="${2:?--dpi needs a number}"; shift 2 ;;
    --dpi=*) dpi="${1#--dpi=}"; shift ;;
    *) echo "usage: $0 [--dpi N]" >&2; exit 2 ;;
  esac
done
case "$dpi" in ''|*[!0-9]*) echo "--dpi takes a number" >&2; exit 2 ;; esac
tree="${PINVALE_TREE:-$here/build/win32}"
suffix=$([ "$dpi" = 96 ] || echo "-$dpi")
out="$here/out/screens$suffix"
# A prefix of its own (one per dpi), so the pictures never depend on (or change) the
# user's settings.
export PINVALE_WINEPREFIX="${PINVALE_SCREENS_PREFIX:-$here/build/wine-screens}$suffix"
"$here/scripts/wineprefix.sh"
. "$here/scripts/wine-env.sh"
# Wine's desktop and the X screen around it, both in proportion to the dpi.
px() { echo $(( ($1 * dpi + 48) / 96 )); }
desktop="$(px 1200)x$(px 900)"
screen="$(px 1280)x$(px 960)x24"
# Wine's own fonts (Marlett draws the caption buttons, MS Sans Serif the dialogs).
if ! dpkg -s fonts-wine >/dev/null 2>&1; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends fonts-wine >/dev/null
fi
cp -n /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true

if [ -z "${PINVALE_TREE:-}" ]; then "$here/scripts/build.sh" win32; fi
cmake --build "$tree" --target pinvale pv_screen_driver >/dev/null
mkdir -p "$out"
rm -f "$out"/*.png
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# The demo database, written by the native demo tool of the release tree.
release="${PINVALE_RELEASE_TREE:-$here/build/release}"
[ -f "$release/build.ninja" ] ||
  cmake -S "$here" -B "$release" -G Ninja -DPV_RELEASE=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$release" --target pinvale-demo >/dev/null
"$release/bin/pinvale-demo" --out "$data/demo.gdb" >/dev/null
demo_win=$(printf 'Z:%s' "$data/demo.gdb" | tr / '\\')

xvfb-run -a -s "-screen 0 $screen -dpi $dpi" bash -s -- "$tree/bin" "$data" "$out" "$here/scripts/screens" "$demo_win" "$dpi" "$desktop" <<'INNER'
set -eu
bin=$1 data=$2 out=$3 areas=$4 demo_win=$5 dpi=$6 desktop=$7
px() { echo $(( ($1 * dpi + 48) / 96 )); }
key='HKCU\Software\Pinvale'
wine reg delete "$key" /f >/dev/null 2>&1 || true
wine reg add "$key" /f >/dev/null 2>&1
wine reg add "$key" /v "Last Open File" /t REG_SZ /d "$demo_win" /f >/dev/null 2>&1
# No stored window place: the program opens at its default size on the work area.
# The screen's dpi, as the Display settings set it.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
# Wine's own desktop draws the window frames (there is no window manager here).
# Every window of this prefix on one Wine desktop, which draws the window frames (there
# is no window manager here) and which the driver shares with the program.
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d "$desktop" /f >/dev/null 2>&1
wineserver -w  # the desktop is made anew, with these settings, for the program
(cd "$data" && wine "$bin/pinvale.exe") &
app=$!
drive() { wine "$bin/pv_screen_driver.exe" "$@"; }
read -r x y w h < <(drive wait | tr -d '\r')
# The window and a margin for the menus that drop below its lower edge.
margin=$(px 20)
shot() { import -window root -crop "$((w + margin))x$((h + margin))+${x}+${y}" +repage "$out/$1.png"; echo "$out/$1.png"; }
names=(rounds statistics courses players)
popups=(r s c p)
for i in 0 1 2 3; do
  drive tab $i
  shot "tab-$i-${names[$i]}"
  drive menu "${popups[$i]}"; shot "menu-${names[$i]}"; drive escape
done
drive tab 0
drive menu f; shot "menu-file"; drive escape
drive menu v; shot "menu-view-rounds"; drive escape
drive tab 3
drive menu v; shot "menu-view-players"; drive escape
drive menu h; shot "menu-help"; drive escape
drive tab 2
drive command 136; shot "dialog-import"; drive escape
drive command 139; shot "dialog-install-handheld"; drive escape
# A second start with an exchange file imports it underneath the running copy.
gdx="$data/sample.gdx"
{
  printf '***BEGIN COURSE***\r\nN: Sample Links\r\nA: --NONE--\r\nC: Pinvale\r\nS: \r\n'
  printf 'Z: --None--\r\nP: \r\nF: --NONE--\r\nE: 0\r\nW: \r\n***T1***\r\nN: White\r\n'
  printf 'M: 70.1 120\r\nW: 72.3 125\r\n'
  for hole in $(seq 1 18); do printf '%02d 4 %02d 350\r\n' "$hole" "$hole"; done
  printf '***END COURSE***\r\n'
} > "$gdx"
gdx_win=$(printf 'Z:%s' "$gdx" | tr / '\\')
(cd "$data" && wine "$bin/pinvale.exe" "$gdx_win") &
importer=$!
sleep 4
shot "dialog-import-result"
drive escape
wait $importer || true
# Each area's own pictures (its tabs filled, its dialogs), with drive, shot and px (a
# 96-dpi size at the screen's dpi) as above.
for area in "$areas"/*.sh; do
  [ -f "$area" ] && . "$area"
done
drive tab 0
drive close
wait $app || true
wineserver -w
INNER
