#!/usr/bin/env bash
# The printer the print suites and pictures print on: CUPS with its PDF printer "PDF",
# the default queue. Pages land in ~/PDF. Starts cupsd when it is not running.
set -euo pipefail
if ! lpstat -r >/dev/null 2>&1; then
  cupsd
  for _ in $(seq 50); do lpstat -r >/dev/null 2>&1 && break; sleep 0.1; done
fi
if ! lpstat -p PDF >/dev/null 2>&1; then
  lpadmin -p PDF -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null
fi
cupsenable PDF 2>/dev/null || true
cupsaccept PDF 2>/dev/null || true
[ "$(lpstat -d 2>/dev/null | sed -n 's/.*: //p')" = PDF ] || lpadmin -d PDF
mkdir -p "$HOME/PDF"
