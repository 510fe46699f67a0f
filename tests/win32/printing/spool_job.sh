#!/bin/sh
# A print job of a suite on its way to CUPS: the suite's Wine prefix hands the job's
# PostScript to this command on stdin (its CUPS ports are mapped here, see
# tests/win32/wine_suite.sh). It queues the job on the CUPS printer and notes the job's
# id; Label=2 has cups-pdf end the PDF's name with "-job_ID". The suite so reads back its
# own PDFs from the shared ~/PDF and no one else's.
# Usage: spool_job.sh QUEUE JOB_LIST
queue=$1 list=$2
reply=$(lp -d "$queue" -o Label=2 2>&1) || { echo "$reply" >&2; exit 1; }
# "request id is PDF-42 (0 file(s))"
id=${reply#*request id is "$queue"-}
id=${id%% *}
echo "$id" >>"$list"
