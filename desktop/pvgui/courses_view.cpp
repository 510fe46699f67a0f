// Courses view. Until the courses list and the course card are built, the view is its list
// with its real columns and no rows; its record commands are not offered yet.
#include <windows.h>
#include <commctrl.h>

#include "list_pane.h"
#include "record_list.h"
#include "resources/resource.h"
#include "courses_view.h"
#include "tab_view.h"

namespace {
constexpr ListColumn COLUMNS[] = {{IDS_COL_NAME, 200}, {IDS_COL_CITY, 200}, {IDS_COL_STATE, 65}};
constexpr int COLUMN_COUNT = sizeof COLUMNS / sizeof COLUMNS[0];

HWND g_list;

int Create(HINSTANCE, HWND mainWindow) {
  g_list = CreateRecordList(mainWindow, LIST_COURSES, COLUMNS, COLUMN_COUNT);
  return g_list != nullptr;
}

void Destroy() {
  if (!g_list) return;
  StoreRecordListWidths(g_list, LIST_COURSES, COLUMN_COUNT);
  DestroyWindow(g_list);
  g_list = nullptr;
}

void Show() { ShowListPane(g_list); }
void Hide() {
  if (g_list) ShowWindow(g_list, SW_HIDE);
}
void Layout(int left, int top, int right, int bottom, int header) {
  LayoutListPane(g_list, left, top, right, bottom, header);
}
void Refresh() {
  if (g_list) ListView_DeleteAllItems(g_list);
}
int SelectedCount() { return ListSelectedCount(g_list); }
int ItemCount() { return ListItemCount(g_list); }
HWND List() { return g_list; }
}  // namespace

const TabView CoursesTabView = [] {
  TabView view{};
  view.create = Create;
  view.destroy = Destroy;
  view.show = Show;
  view.hide = Hide;
  view.layout = Layout;
  view.refresh = Refresh;
  view.selectedCount = SelectedCount;
  view.itemCount = ItemCount;
  view.list = List;
  return view;
}();

int CoursesSelectedIds(int* ids, int maxCount) {
  if (!g_list || !ids || maxCount <= 0) return 0;
  int count = 0;
  for (int item = ListView_GetNextItem(g_list, -1, LVNI_SELECTED); item >= 0 && count < maxCount;
       item = ListView_GetNextItem(g_list, item, LVNI_SELECTED)) {
    LVITEMA row{};
    row.mask = LVIF_PARAM;
    row.iItem = item;
    if (ListView_GetItem(g_list, &row)) ids[count++] = static_cast<int>(row.lParam);
  }
  return count;
}
