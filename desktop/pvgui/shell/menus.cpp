/*
 * Matches the second entry of the menu bar to the selected tab and sets item states just before a
 * popup opens. MergeTabMenu swaps the tab's popup into the bar; InitMenuPopup later recognises it
 * by comparing handles and passes it to the routine that greys or checks its items.
 * ShowContextMenu works on a freshly loaded copy of the same resource, so the bar's own popup is
 * left alone. Tab and selection are read anew on each call.
 */
#include "menus.h"

#include <array>
#include <cstring>

#include "app_state.h"
#include "extensions/extension_hooks.h"
#include "resources/resource.h"
#include "status_bar.h"
#include "tab_view.h"
#include "toolbar.h"

namespace {
// Positions count from 0. The tab popup is replaced in place and never added, because an extra
// entry would move View away from position 2.
constexpr int TAB_POPUP_POSITION = 1;
constexpr int VIEW_POPUP_POSITION = 2;

void EnableItem(HMENU menu, UINT command, bool enabled) {
  EnableMenuItem(menu, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}
}  // namespace

UINT TabPopupResource(int tab) {
  switch (tab) {
    case TAB_ROUNDS: return IDM_ROUNDS_POPUP;
    case TAB_STATISTICS: return IDM_STATS_POPUP;
    case TAB_COURSES: return IDM_COURSES_POPUP;
    case TAB_PLAYERS: return IDM_PLAYERS_POPUP;
    default: return 0;
  }
}

void MergeTabMenu(HWND mainWindow) {
  HMENU bar = GetMenu(mainWindow);
  const UINT resource = TabPopupResource(CurrentTab());
  if (!bar || !resource) return;
  // The captions tell whether the right popup is already in place; with equal captions the bar is
  // neither changed nor redrawn. This relies on the tabs' popups having different captions.
  std::array<char, 64> current{}, wanted{};
  GetMenuStringA(bar, TAB_POPUP_POSITION, current.data(), static_cast<int>(current.size()),
                 MF_BYPOSITION);
  HMENU loaded = LoadMenuA(AppInstance(), MAKEINTRESOURCEA(resource));
  if (!loaded) return;
  GetMenuStringA(loaded, 0, wanted.data(), static_cast<int>(wanted.size()), MF_BYPOSITION);
  if (std::strcmp(current.data(), wanted.data()) != 0) {
    HMENU popup = GetSubMenu(loaded, 0);
    // Detach the popup from its resource menu, which is then destroyed alone; the
    // menu bar destroys the popup it replaces.
    RemoveMenu(loaded, 0, MF_BYPOSITION);
    ModifyMenuA(bar, TAB_POPUP_POSITION, MF_BYPOSITION | MF_POPUP | MF_STRING,
                reinterpret_cast<UINT_PTR>(popup), wanted.data());
    // Windows does not repaint a changed menu bar by itself.
    DrawMenuBar(mainWindow);
  }
  DestroyMenu(loaded);
}

void EnableTabMenuItems(HMENU popup) {
  const int tab = CurrentTab();
  const TabView* view = TabViewAt(tab);
  if (!view) return;
  // The Statistics tab has no selection to act on, so its items and the toolbar are left alone
  // here. Elsewhere, with 3 rows selected, Edit is greyed while Delete stays enabled.
  if (tab != TAB_STATISTICS) {
    const int selected = view->selectedCount ? view->selectedCount() : 0;
    EnableItem(popup, IDC_EDIT, selected == 1);
    EnableItem(popup, IDC_DELETE, selected >= 1);
    EnableItem(popup, IDC_TOGGLE_SYNC, selected >= 1);
    if (tab == TAB_ROUNDS) EnableItem(popup, IDC_ROUNDS_SAVE_WEB, selected == 1);
    if (tab == TAB_ROUNDS) EnableItem(popup, IDC_ROUNDS_SETTLE_UP, selected >= 1);
    if (tab == TAB_PLAYERS) EnableItem(popup, IDC_PLAYERS_HANDICAP_RECORD, selected == 1);
    EnableToolbarButton(IDC_EDIT, selected == 1);
    EnableToolbarButton(IDC_DELETE, selected >= 1);
    EnableToolbarButton(IDC_TOGGLE_SYNC, selected >= 1);
  }
  AddExtensionMenuItems(popup, tab);
}

void EnableViewMenuItems(HMENU popup) {
  EnableItem(popup, IDC_VIEW_SPLIT, CurrentTab() != TAB_PLAYERS);
  CheckMenuItem(popup, IDC_VIEW_TOOLBAR,
                MF_BYCOMMAND | (ToolbarShown() ? MF_CHECKED : MF_UNCHECKED));
  CheckMenuItem(popup, IDC_VIEW_STATUSBAR,
                MF_BYCOMMAND | (StatusBarShown() ? MF_CHECKED : MF_UNCHECKED));
}

void InitMenuPopup(HWND mainWindow, HMENU popup) {
  HMENU bar = GetMenu(mainWindow);
  if (!bar || !popup) return;
  // Asked from the bar each time, since MergeTabMenu may have put another popup there.
  if (popup == GetSubMenu(bar, TAB_POPUP_POSITION))
    EnableTabMenuItems(popup);
  else if (popup == GetSubMenu(bar, VIEW_POPUP_POSITION))
    EnableViewMenuItems(popup);
}

void ShowContextMenu(HWND mainWindow) {
  const int tab = CurrentTab();
  if (tab != TAB_ROUNDS && tab != TAB_COURSES && tab != TAB_PLAYERS) return;
  HMENU loaded = LoadMenuA(AppInstance(), MAKEINTRESOURCEA(TabPopupResource(tab)));
  if (!loaded) return;
  HMENU popup = GetSubMenu(loaded, 0);
  AddExtensionMenuItems(popup, tab);
  POINT at{};
  GetCursorPos(&at);
  TrackPopupMenu(popup, TPM_RIGHTBUTTON, at.x, at.y, 0, mainWindow, nullptr);
  // TrackPopupMenu returns once the menu has closed, so the popup, still owned by its resource
  // menu, can go now.
  DestroyMenu(loaded);
}
