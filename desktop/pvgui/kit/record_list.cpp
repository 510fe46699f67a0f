/*
 * Creates the report lists and keeps their columns, font and sync picture in step with the
 * screen's dpi. Widths are held in the settings in 96-dpi units: CreateRecordList scales them up,
 * and StoreRecordListWidths scales the current ones back. On a dpi change RecordListDpiChanged
 * renews font and picture and converts the live widths, so columns the user has dragged keep their
 * proportions. The remaining functions read rows and selection, and accept a null list.
 */
#include "record_list.h"

#include <commctrl.h>

#include <algorithm>
#include <array>

#include "art_images.h"
#include "dpi_scale.h"
#include "shell/app_state.h"
#include "res_text.h"
#include "resources/resource.h"
#include "row_images.h"
#include "trace.h"
#include "ui_font.h"

namespace {
// Size of the width arrays; creation drops columns beyond it, while storing refuses such a count.
constexpr int MAX_COLUMNS = 8;
constexpr int SYNC_IMAGE_WIDTH = 18;  // the sync picture at 16 pixels
constexpr int HEADING_PADDING = 16;  // a heading's margins around its text and sort mark
constexpr int SYNC_IMAGE_MARGIN = 3;  // between the sync picture and the row's text
}

HWND CreateRecordList(HWND parent, ListKind kind, const ListColumn* columns, int count,
                      DWORD extraStyle) {
  if (count > MAX_COLUMNS) count = MAX_COLUMNS;
  std::array<int32_t, MAX_COLUMNS> widths{};
  // The built-in widths go in first, as the defaults for the settings read that follows.
  for (int i = 0; i < count; ++i) widths[i] = columns[i].width;
  SettingsReadColumnWidths(kind, widths.data(), count);

  HWND list = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
                              WS_CHILD | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | extraStyle,
                              0, 0, 0, 0,
                              parent, nullptr, AppInstance(), nullptr);
  if (!list) {
    TraceError("desktop\\pvgui\\record_list", __LINE__, 0);
    return nullptr;
  }
  ListView_SetExtendedListViewStyle(
      list, ListView_GetExtendedListViewStyle(list) | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  const UINT dpi = WindowDpi(parent);
  // Must come before the columns, since the heading widths below are measured in the list's
  // current font.
  SetListDpi(list, dpi);

  for (int i = 0; i < count; ++i) {
    std::array<char, 64> title;
    LoadResText(columns[i].titleId, title.data(), static_cast<int>(title.size()));
    LVCOLUMNA column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = columns[i].format;
    // Never so narrow that the heading is cut, whatever width was stored.
    column.cx = std::max<int>(ScaleToDpi(widths[i], dpi),
                              ListView_GetStringWidth(list, title.data()) + ScaleToDpi(HEADING_PADDING, dpi));
    column.pszText = title.data();
    column.iSubItem = i;
    SendMessageA(list, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
  }
  return list;
}

void StoreRecordListWidths(HWND list, ListKind kind, int count) {
  if (!list || count > MAX_COLUMNS) return;
  std::array<int32_t, MAX_COLUMNS> widths{};
  // Stored in 96-dpi units, so the widths fit a screen of any dpi.
  const UINT dpi = WindowDpi(list);
  // The reverse of the scaling at creation: 150 pixels at 144 dpi are stored as 100.
  for (int i = 0; i < count; ++i) widths[i] = UnscaleFromDpi(ListView_GetColumnWidth(list, i), dpi);
  SettingsWriteColumnWidths(kind, widths.data(), count);
}

void SetListDpi(HWND list, UINT dpi) {
  if (!list) return;
  SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(MessageFontForDpi(dpi)), FALSE);
  // The list owns its image list and destroys it with itself (or when it is replaced).
  HIMAGELIST images = SyncRowImages(LoadArtImages(IDB_SYNC, SYNC_IMAGE_WIDTH, dpi, RGB(0, 255, 0)),
                                    ScaleToDpi(SYNC_IMAGE_MARGIN, dpi));
  // Setting a new image list detaches the previous one and returns it, null the first time. The
  // control no longer frees it then, so it is destroyed here.
  if (HIMAGELIST old = ListView_SetImageList(list, images, LVSIL_SMALL)) ImageList_Destroy(old);
}

void RescaleListColumns(HWND list, UINT fromDpi, UINT toDpi) {
  if (!list) return;
  HWND header = ListView_GetHeader(list);
  const int count = header ? Header_GetItemCount(header) : 0;
  // Starts from each column's present width, so it must run once per dpi change: from 96 to 144,
  // 100 becomes 150, and a second run would make it 225.
  for (int i = 0; i < count; ++i)
    ListView_SetColumnWidth(list, i, ScaleBetweenDpis(ListView_GetColumnWidth(list, i), fromDpi, toDpi));
}

void RecordListDpiChanged(HWND list, UINT fromDpi, UINT toDpi) {
  SetListDpi(list, toDpi);
  RescaleListColumns(list, fromDpi, toDpi);
}

int ListSelectedCount(HWND list) {
  return list ? static_cast<int>(ListView_GetSelectedCount(list)) : 0;
}

int ListItemCount(HWND list) { return list ? ListView_GetItemCount(list) : 0; }

// A row whose item data is 0 looks the same as one that cannot be read.
int ListRowId(HWND list, int row) {
  LVITEMA item{};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  return list && ListView_GetItem(list, &item) ? static_cast<int>(item.lParam) : 0;
}

// To walk the selection, start with -1 and pass each returned row back as after; the search begins
// behind that row, so none comes twice.
int ListNextSelected(HWND list, int after, int* recordId) {
  // Cleared first, so a null list or the end of the selection also leaves 0.
  if (recordId) *recordId = 0;
  if (!list) return -1;
  const int row = ListView_GetNextItem(list, after, LVNI_SELECTED);
  if (row >= 0 && recordId) *recordId = ListRowId(list, row);
  return row < 0 ? -1 : row;
}

