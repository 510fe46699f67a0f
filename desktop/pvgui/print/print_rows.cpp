/*
 * Walks a list view's rows between BeginPrintJob and EndPrintJob, passing row indexes to the
 * callback.
 */
#include "print_rows.h"

#include <commctrl.h>

#include "print_job.h"

void PrintListRows(HWND owner, const char* name, HWND list,
                   const std::function<void(int row)>& printRow) {
  if (!list) return;
  int selectionOnly = 0;
  if (!BeginPrintJob(owner, name, ListView_GetSelectedCount(list), &selectionOnly)) return;
  if (selectionOnly) {
    // Searching after -1 lets row 0 be found; a negative result means no selected row is left.
    for (int row = ListView_GetNextItem(list, -1, LVNI_SELECTED); row >= 0;
         row = ListView_GetNextItem(list, row, LVNI_SELECTED))
      printRow(row);
  } else {
    const int count = ListView_GetItemCount(list);
    for (int row = 0; row < count; ++row) printRow(row);
  }
  EndPrintJob();
}
