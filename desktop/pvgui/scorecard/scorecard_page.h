// The scorecard of a round as an HTML page.
#pragma once

#include <windows.h>

// Asks for a file name and writes the page of the round for the given seat.
void ExportScorecardHtml(HWND owner, int roundId, int courseId, int seat);
