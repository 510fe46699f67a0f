// The printed handicap record: its title on every page, the summary, the three tables
// with their columns as wide as their widest text, and the note of what is not carried.
#pragma once

#include <windows.h>

#include "stats/handicap_record_text.h"

// Shows the print dialog over the owner and prints the record; nonzero when it printed.
int PrintHandicapRecord(HWND owner, const HandicapRecordView& view);

// Prints the record into a job that is already open (the layout check's memory job).
void PrintHandicapRecordPages(const HandicapRecordView& view);
