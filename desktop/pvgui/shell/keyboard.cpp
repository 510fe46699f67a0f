#include "keyboard.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "app_state.h"
#include "tab_view.h"
#include "resources/resource.h"
#include "status_bar.h"
#include "toolbar.h"

namespace {
HACCEL g_keys;  // destroyed with the process

bool Shown(HWND window) { return IsWindowVisible(window) && IsWindowEnabled(window); }

bool IsControlParent(HWND window) {
  return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0;
}

// The places focus goes to in one pane: a panel made of groups (its controls marked as
// group starts) gives the first tab stop of each group, any other panel its first tab
// stop, a plain window itself.
void AddStops(HWND pane, std::vector<HWND>* stops) {
  if (!IsControlParent(pane)) {
    stops->push_back(pane);
    return;
  }
  const size_t before = stops->size();
  for (HWND child = GetWindow(pane, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const LONG style = GetWindowLongA(child, GWL_STYLE);
    if ((style & WS_GROUP) && (style & WS_TABSTOP) && Shown(child)) stops->push_back(child);
  }
  if (stops->size() == before) {
    if (HWND first = GetNextDlgTabItem(pane, nullptr, FALSE); first && Shown(first))
      stops->push_back(first);
  }
}

// The panes of the shown tab: the visible children of the main window but its bars,
// from the top down, left to right; the tab control first.
std::vector<HWND> PaneStops(HWND mainWindow) {
  std::vector<HWND> panes;
  for (HWND child = GetWindow(mainWindow, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (child == MainToolbar() || child == MainStatusBar() || child == TabControl()) continue;
    if (Shown(child)) panes.push_back(child);
  }
  std::sort(panes.begin(), panes.end(), [](HWND a, HWND b) {
    RECT ra{}, rb{};
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
  });
  std::vector<HWND> stops;
  if (HWND tabs = TabControl(); tabs && Shown(tabs)) stops.push_back(tabs);
  for (HWND pane : panes) AddStops(pane, &stops);
  return stops;
}

// The stop the focus is at: the stop itself, the stop of the group holding it (a
// control after a group start and before the next), or the stop of its pane.
int StopOfFocus(const std::vector<HWND>& stops, HWND focus) {
  for (HWND at = focus; at; at = GetParent(at)) {
    for (size_t i = 0; i < stops.size(); ++i)
      if (stops[i] == at) return static_cast<int>(i);
    // A control of a panel made of groups: the group start before it.
    for (HWND sibling = at; sibling; sibling = GetWindow(sibling, GW_HWNDPREV)) {
      const auto found = std::find(stops.begin(), stops.end(), sibling);
      if (found != stops.end()) return static_cast<int>(found - stops.begin());
    }
  }
  return -1;
}

bool BelongsTo(HWND window, HWND mainWindow) {
  return window && (window == mainWindow || IsChild(mainWindow, window));
}
}  // namespace

void LoadMainWindowKeys(HINSTANCE instance) {
  if (!g_keys) g_keys = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(IDR_MAIN_KEYS));
}

void FocusNextPane(HWND mainWindow, bool backwards) {
  const std::vector<HWND> stops = PaneStops(mainWindow);
  if (stops.empty()) return;
  const int count = static_cast<int>(stops.size());
  const int at = StopOfFocus(stops, GetFocus());
  int next = 0;
  if (at < 0)
    next = backwards ? count - 1 : 0;
  else
    next = (at + (backwards ? count - 1 : 1)) % count;
  SetFocus(stops[static_cast<size_t>(next)]);
}

int HandleMainWindowKey(MSG* message) {
  HWND main = MainWindow();
  if (!message || !main || !BelongsTo(message->hwnd, main)) return 0;
  if (message->message < WM_KEYFIRST || message->message > WM_KEYLAST) return 0;
  if (g_keys && TranslateAcceleratorA(main, g_keys, message)) return 1;
  // Tab, Shift+Tab, Enter and Escape as a dialog takes them; the rest it dispatches.
  return IsDialogMessageA(main, message) ? 1 : 0;
}
