#!/usr/bin/env bash
# The printers the print suites and pictures print on: CUPS's PDF printer as "PDF", the
# default queue, and as "PDF-Letter" with Letter paper (a second printer to choose).
# Pages land in ~/PDF. Starts cupsd when it is not running.
set -euo pipefail
export LC_ALL=C
running() { [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]; }
if ! running; then
  cupsd  # forks into the background
  for _ in $(seq 100); do running && break; sleep 0.1; done
fi
for queue in PDF PDF-Letter; do
  if ! lpstat -p "$queue" >/dev/null 2>&1; then
    lpadmin -p "$queue" -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null
    [ "$queue" = PDF ] || lpadmin -p "$queue" -o PageSize=Letter
  fi
  cupsenable "$queue" 2>/dev/null || true
  cupsaccept "$queue" 2>/dev/null || true
done
[ "$(lpstat -d 2>/dev/null | sed -n 's/.*: //p')" = PDF ] || lpadmin -d PDF
mkdir -p "$HOME/PDF"
