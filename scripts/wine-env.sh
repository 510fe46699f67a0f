# Sourced: the environment every Wine process of this project runs in.
pv_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="${PINVALE_WINEPREFIX:-$pv_root/build/wine}"
export WINEARCH=win32
export WINEDEBUG=-all
# winemenubuilder off: nothing run here writes launchers or file types into the host's home.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LC_ALL=C.UTF-8
