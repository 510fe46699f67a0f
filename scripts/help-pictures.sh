#!/usr/bin/env bash
# Renders help pages as a browser shows them (Debian's chromium, headless) into
# out/pictures/help-*.png: the contents, a game's page, the games, the scores editor, the
# Rounds tab and Settle Up. Not part of the tests.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out="$here/out/pictures"
mkdir -p "$out"
if ! command -v chromium >/dev/null; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq chromium >/dev/null
fi
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
flags=(--headless --disable-gpu --no-first-run --disable-background-networking
       --disable-component-update --disable-sync --user-data-dir="$profile"
       --window-size=900,1000 --hide-scrollbars)
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)  # chromium refuses to start as root otherwise
for page in index game_nassau games scores_editor rounds_tab settle_up; do
  chromium "${flags[@]}" --screenshot="$out/help-$page.png" \
    "file://$here/desktop/pvgui/help/$page.htm" >/dev/null 2>&1
  echo "$out/help-$page.png"
done
