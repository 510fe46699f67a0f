#include "list_pane.h"

#include <windows.h>
#include <commctrl.h>

void ShowListPane(HWND list) {
  if (!list) return;
  ShowWindow(list, SW_SHOW);
  if (ListView_GetSelectedCount(list) == 0 && ListView_GetItemCount(list) > 0) {
    ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  ListView_EnsureVisible(list, 0, FALSE);
  SetFocus(list);
}

void LayoutListPane(HWND list, int left, int top, int right, int bottom, int headerHeight) {
  if (!list) return;
  MoveWindow(list, left + 4, top + headerHeight + 4, right - left - 8,
             bottom - top - headerHeight - 8, TRUE);
}
