#include "main_window_split.h"

#include <commctrl.h>

#include "kit/splitter.h"
#include "lcreg.h"
#include "tab_view.h"

namespace {
// The stored split of a two-pane tab, or null for a tab without a bar.
const char* SplitSettingOf(int tab) {
  switch (tab) {
    case TAB_ROUNDS: return SETTING_ROUND_SPLIT;
    case TAB_COURSES: return SETTING_COURSE_SPLIT;
    default: return nullptr;
  }
}
}  // namespace

int SetMainSplitCursor(HWND mainWindow) {
  if (!SplitSettingOf(CurrentTab())) return 0;
  return SetSplitCursor(mainWindow, SplitterBarRect());
}

int SplitterHitTest(HWND mainWindow, POINT point) {
  const int tab = CurrentTab();
  const char* setting = SplitSettingOf(tab);
  const RECT bar = SplitterBarRect();
  if (!setting || !PtInRect(&bar, point)) return 0;
  HWND tabs = TabControl();
  if (!tabs) return 0;
  RECT area{};
  GetWindowRect(tabs, &area);
  MapWindowPoints(nullptr, mainWindow, reinterpret_cast<POINT*>(&area), 2);
  SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  int share = 0, pixel = 0;
  if (!TrackSplitter(mainWindow, area, SPLIT_HORIZONTAL_BAR, &share, &pixel, bar, point)) return 0;
  // The tab may have changed under the drag's message loop; the split belongs to the
  // tab the drag started on.
  SettingsWriteInt(setting, share);
  if (const TabView* view = TabViewAt(tab); view && view->newSplit) view->newSplit(share);
  return 1;
}

int SplitCommand(HWND mainWindow) {
  if (!SplitSettingOf(CurrentTab())) return 0;
  const RECT bar = SplitterBarRect();
  if (IsRectEmpty(&bar)) return 0;
  return SplitterHitTest(mainWindow, MouseToBarCentre(mainWindow, bar));
}
