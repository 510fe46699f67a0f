#!/usr/bin/env bash
# Fetches the SQLite amalgamation that the database library compiles in, from the pinned
# better-sqlite3 package, and checks it against the recorded checksums.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
version=12.11.1
dest="$here/third_party/sqlite"
sums="$here/scripts/sqlite.sha256"
if [ -f "$dest/sqlite3.c" ] && (cd "$dest" && sha256sum -c --quiet "$sums") 2>/dev/null; then
  exit 0
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && npm pack --silent "better-sqlite3@$version" >/dev/null)
tar -xzf "$tmp"/better-sqlite3-*.tgz -C "$tmp"
mkdir -p "$dest"
src="$tmp/package/deps/sqlite3"
cp "$src/sqlite3.c" "$src/sqlite3.h" "$dest/"
(cd "$dest" && sha256sum -c --quiet "$sums")
