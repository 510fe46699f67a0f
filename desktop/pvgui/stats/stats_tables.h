// The Statistics tab's two tables, drawn by the view: the score statistics (6 rows) and
// the performance statistics (40 rows, with a bar per percentage row). Their rows are
// made once; after that only the cells are rewritten.
#pragma once

#include <windows.h>
#include <commctrl.h>

// Grid lines, full-row selection, 15-pixel rows (at 96 dpi) and the six columns.
void InitStatsTable(HWND list, bool performance);
// The table's font and row images for dpi.
void SetStatsTableDpi(HWND list, UINT dpi);

// Writes the cells from the statistics as they stand, inserting the rows first when
// asked. The score table computes the averages first.
void RefreshScoreTable(HWND list, bool insertRows);
void RefreshPerfTable(HWND list, bool insertRows);

// The text of a cell, asked for by the list.
void StatsTableItem(HWND list, NMLVDISPINFOA* info);

// The rows' height for the list's measure request: the 15 pixels (at 96 dpi) of the row
// images, or the message font's height when that is more.
UINT StatsTableRowHeight(HWND dialog);

// Draws one row of either table (the dialog's owner-draw request).
void DrawStatsTableRow(HWND dialog, const DRAWITEMSTRUCT& request);

// The bar's right edge in a cell whose inner part runs from left to right: the fraction
// numerator / denominator of the width, held to 0..1.
int BarRight(int left, int right, int numerator, int denominator);
