// The operations each of the four views offers the shell, and the tab control that
// shows one of them. The main window picks the view of the selected tab and calls
// through this table; an operation a view does not have is null and the shell then
// does nothing.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

enum TabIndex {
  TAB_ROUNDS = 0,
  TAB_STATISTICS = 1,
  TAB_COURSES = 2,
  TAB_PLAYERS = 3,
  TAB_COUNT = 4,
};

struct TabView {
  int (*create)(HINSTANCE instance, HWND mainWindow);  // nonzero when the view exists
  void (*destroy)();                                   // lists store their column widths
  void (*show)();
  void (*hide)();
  void (*layout)(int left, int top, int right, int bottom, int headerHeight);
  void (*refresh)();
  void (*add)();
  void (*edit)();
  void (*remove)();
  void (*toggleSync)();
  void (*print)();
  void (*sort)(int column);
  void (*selectionChanged)();
  int (*selectedCount)();
  int (*itemCount)();
  void (*doubleClick)();
  // The view's list, or null when it has none of its own.
  HWND (*list)();
  // The next selected row after `after` (-1 to start) with the record id it holds in
  // *recordId (0 when it cannot be read), or -1 when none follows; the commands on the
  // selection walk it.
  int (*nextSelected)(int after, int* recordId);
  // The window that receives the commands forwarded to the view (the round panel,
  // the statistics dialog), or null.
  HWND (*commandWindow)();
  // Two-pane views: the split (per mille) the user dragged to; the shell has stored it.
  void (*newSplit)(int perMille);
  // Notifications of the view's own list that it answers itself (the texts of an
  // owner-data list), seen before the shell's routing; nonzero when handled, with the
  // message result in *result.
  int (*ownNotify)(const NMHDR* header, LRESULT* result);
  // The screen's dpi changed from one to the other: the view's fonts, pictures and column
  // widths follow; the layout that comes next places its panes.
  void (*dpiChanged)(UINT fromDpi, UINT toDpi);
};

extern const TabView RoundsTabView;
extern const TabView StatisticsTabView;
extern const TabView CoursesTabView;
extern const TabView PlayersTabView;

// The view of a tab, or null outside 0..3.
const TabView* TabViewAt(int tab);

// The tab control the main window made (null before and after).
void SetTabControl(HWND tabs);
HWND TabControl();
// The selected tab, read from the tab control; -1 when there is none.
int CurrentTab();
const TabView* CurrentView();
// Hides the other views and shows the selected tab's.
void ShowCurrentView();
void SelectTab(int tab);
// The record ids of the view's selected rows in list order (unreadable rows left out);
// none for a view without a selection.
std::vector<int32_t> SelectedRecordIds(const TabView& view);

// Every view reads its records again (after the database changed).
void RefreshAllViews();

// Sent to the main window by a view whose rows, selection or state changed outside a
// list notification: the shell brings the status bar's count and the toolbar up to date.
constexpr UINT UM_VIEW_STATE_CHANGED = WM_USER + 3;
void ViewStateChanged();
