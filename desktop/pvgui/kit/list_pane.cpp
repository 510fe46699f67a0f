/*
 * Shows a single list as a tab's pane and fits it into the area below the heading.
 */
#include "list_pane.h"

#include <windows.h>
#include <commctrl.h>

#include "dpi_scale.h"

void ShowListPane(HWND list) {
  if (!list) return;
  ShowWindow(list, SW_SHOW);
  // A selection already made is kept.
  if (ListView_GetSelectedCount(list) == 0 && ListView_GetItemCount(list) > 0) {
    ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  ListView_EnsureVisible(list, 0, FALSE);
  SetFocus(list);
}

void LayoutListPane(HWND list, int left, int top, int right, int bottom, int headerHeight) {
  if (!list) return;
  const int margin = ScaleForWindow(list, 4);
  // At 96 dpi an area of 300 by 200 at 0,0 with a heading of 20 puts the list at 4,24, sized 292
  // by 172.
  MoveWindow(list, left + margin, top + headerHeight + margin, right - left - 2 * margin,
             bottom - top - headerHeight - 2 * margin, TRUE);
}
