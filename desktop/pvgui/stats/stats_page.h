// The statistics as an HTML page.
#pragma once

#include <windows.h>

// Asks for a file name (owner: the statistics dialog) and writes the page.
void ExportStatsHtml(HWND owner);
