// The report-style list views of the Rounds, Courses and Players tabs: client edge,
// multiple selection always shown, full-row selection, grid lines, the sync picture
// as image 0, the message font, and column widths kept in the settings; everything at
// the dpi of the screen.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>

#include "lcreg.h"

struct ListColumn {
  UINT titleId;   // string-table text of the heading
  int32_t width;  // built-in width in 96-dpi pixels, the default of the stored width
  int format = LVCFMT_LEFT;  // LVCFMT_RIGHT for numbers (not the first column)
};

// Creates the list as a child of the parent with the stored widths; null on failure.
// extraStyle adds list styles such as LVS_OWNERDATA.
HWND CreateRecordList(HWND parent, ListKind kind, const ListColumn* columns, int count,
                      DWORD extraStyle = 0);
// Stores the list's current column widths (in 96-dpi units).
void StoreRecordListWidths(HWND list, ListKind kind, int count);
// The list's font and sync picture for dpi (made with those of its parent's dpi).
void SetListDpi(HWND list, UINT dpi);
// Column widths of any list view from one dpi to another.
void RescaleListColumns(HWND list, UINT fromDpi, UINT toDpi);
// Both of the above, for a record list on a screen of a new dpi.
void RecordListDpiChanged(HWND list, UINT fromDpi, UINT toDpi);

int ListSelectedCount(HWND list);
int ListItemCount(HWND list);
// The record id (item data) of the row, 0 when it cannot be read.
int ListRowId(HWND list, int row);
// The next selected row after `after` (-1 to start), its record id in *recordId (0 when
// the row cannot be read); -1 when no selected row follows.
int ListNextSelected(HWND list, int after, int* recordId);
