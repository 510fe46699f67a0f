// Rounds view. Until the rounds list and the round panel are built, the view is its list
// with its real columns and no rows; its record commands are not offered yet.
#include <windows.h>
#include <commctrl.h>

#include "list_pane.h"
#include "record_list.h"
#include "resources/resource.h"
#include "tab_view.h"

namespace {
constexpr ListColumn COLUMNS[] = {
    {IDS_DATE, 90}, {IDS_SCORE, 40}, {IDS_COURSE, 200}, {IDS_COL_PLAYERS, 300}};
constexpr int COLUMN_COUNT = sizeof COLUMNS / sizeof COLUMNS[0];

HWND g_list;

int Create(HINSTANCE, HWND mainWindow) {
  g_list = CreateRecordList(mainWindow, LIST_ROUNDS, COLUMNS, COLUMN_COUNT);
  return g_list != nullptr;
}

void Destroy() {
  if (!g_list) return;
  StoreRecordListWidths(g_list, LIST_ROUNDS, COLUMN_COUNT);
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

const TabView RoundsTabView = [] {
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
