// The statistics as an HTML page.
#pragma once

#include <windows.h>

// Asks for a file name (owner: the statistics dialog) and writes the page of the
// player (0: none chosen), StatsTotals as they stand.
void ExportStatsHtml(HWND owner, int playerId);
