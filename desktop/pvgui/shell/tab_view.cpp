/*
 * Maps the tab control's selection to a view's function table and switches views. The control
 * itself holds the selection, so no second copy can disagree with it. Hide, show and refresh are
 * called unchecked and must be filled in for each view.
 */
#include "tab_view.h"

#include <commctrl.h>

#include "app_state.h"
#include "kit/splitter.h"

namespace {
HWND g_tabs;
}

const TabView* TabViewAt(int tab) {
  switch (tab) {
    case TAB_ROUNDS: return &RoundsTabView;
    case TAB_STATISTICS: return &StatisticsTabView;
    case TAB_COURSES: return &CoursesTabView;
    case TAB_PLAYERS: return &PlayersTabView;
    default: return nullptr;
  }
}

void SetTabControl(HWND tabs) { g_tabs = tabs; }
HWND TabControl() { return g_tabs; }

int CurrentTab() {
  if (!g_tabs) return -1;
  return static_cast<int>(SendMessageA(g_tabs, TCM_GETCURSEL, 0, 0));
}

const TabView* CurrentView() { return TabViewAt(CurrentTab()); }

void ShowCurrentView() {
  const int tab = CurrentTab();
  if (tab < 0 || tab >= TAB_COUNT) return;
  for (int i = 0; i < TAB_COUNT; ++i)
    if (i != tab) TabViewAt(i)->hide();
  // A view with a bar sets it again when shown; no other tab keeps a stale one.
  ClearSplitterBar();
  TabViewAt(tab)->show();
}

void SelectTab(int tab) {
  if (!g_tabs || tab < 0 || tab >= TAB_COUNT) return;
  // TCM_SETCURSEL sends no selection-change notification, so the view has to be switched
  // explicitly.
  SendMessageA(g_tabs, TCM_SETCURSEL, tab, 0);
  ShowCurrentView();
}

std::vector<int32_t> SelectedRecordIds(const TabView& view) {
  std::vector<int32_t> ids;
  if (!view.nextSelected) return ids;
  int id = 0;
  // The walk ends at the first negative row. Rows whose ids read 11, 0 and 14 give the list 11,
  // 14.
  for (int row = view.nextSelected(-1, &id); row >= 0; row = view.nextSelected(row, &id))
    if (id != 0) ids.push_back(id);
  return ids;
}

void RefreshAllViews() {
  if (!g_tabs) return;  // before the views exist (start-up recovery)
  for (int tab = 0; tab < TAB_COUNT; ++tab) TabViewAt(tab)->refresh();
  ShowCurrentView();
}

void ViewStateChanged() {
  if (HWND main = MainWindow()) SendMessageA(main, UM_VIEW_STATE_CHANGED, 0, 0);
}
