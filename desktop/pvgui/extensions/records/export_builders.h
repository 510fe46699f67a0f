// Builds the export records of the rounds selected in the Rounds view, in view order.
#pragma once

#include <vector>

#include "export_records.h"
#include "records.h"

// The Rounds view's walk over its selection: the next selected row after `after` (-1 to
// start) and the round id it holds, or -1 at the end (RoundsNextSelected's shape).
using SelectedRoundWalk = int (*)(int after, int* recordId);

// Each fills `records` with one zero-filled slot per selected row and returns how many
// rounds were built into the first slots; rows whose round or course cannot be read
// are left out. 0 (and no slots) when the array cannot be made.
int BuildExportRecordsV200(SelectedRoundWalk walk, std::vector<ExportRoundV200>* records);
int BuildExportRecordsV100(SelectedRoundWalk walk, std::vector<ExportRoundV100>* records);

// One round into a zero-filled record; player records are read through the library.
void FillExportRoundV200(const RoundRecord& round, const CourseRecord& course,
                         ExportRoundV200* out);
void FillExportRoundV100(const RoundRecord& round, const CourseRecord& course,
                         ExportRoundV100* out);

// A record time as the system's SYSTEMTIME (day of week set, milliseconds 0).
ExportSystemTime ExportTimeOf(uint32_t recordTime);
