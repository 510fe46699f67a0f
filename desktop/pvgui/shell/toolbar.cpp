#include "toolbar.h"

#include <array>

#include "app_state.h"
#include "bounded_text.h"
#include "kit/res_text.h"
#include "resources/resource.h"
#include "tab_view.h"

namespace {
HWND g_toolbar;
int g_shown = 1;

constexpr std::array<TBBUTTON, 8> BUTTONS = {{
    {-1, 0, 0, BTNS_SEP, {}, 0, 0},
    {0, IDC_FILE_PRINT, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0},
    {-1, 0, 0, BTNS_SEP, {}, 0, 0},
    {1, IDC_TOGGLE_SYNC, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0},
    {-1, 0, 0, BTNS_SEP, {}, 0, 0},
    {2, IDC_ADD, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0},
    {3, IDC_EDIT, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0},
    {4, IDC_DELETE, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0},
}};
}  // namespace

HWND CreateMainToolbar(HWND mainWindow, int shown) {
  g_shown = shown ? 1 : 0;
  auto buttons = BUTTONS;  // the control takes a writable array
  // The flat style is what toolbars of current programs look like.
  g_toolbar = CreateToolbarEx(
      mainWindow,
      WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS | TBSTYLE_FLAT | CCS_NORESIZE | CCS_NOPARENTALIGN, 0,
      5, AppInstance(), IDB_TOOLBAR, buttons.data(), static_cast<int>(buttons.size()), 16, 16, 16,
      16, sizeof(TBBUTTON));
  if (g_toolbar) ShowWindow(g_toolbar, g_shown ? SW_SHOW : SW_HIDE);
  return g_toolbar;
}

void DestroyMainToolbar() {
  if (g_toolbar) DestroyWindow(g_toolbar);
  g_toolbar = nullptr;
}

HWND MainToolbar() { return g_toolbar; }
int ToolbarShown() { return g_shown; }
void SetToolbarShown(int shown) { g_shown = shown ? 1 : 0; }

int ToolbarHeight() {
  if (!g_toolbar) return 0;
  RECT item{};
  if (SendMessageA(g_toolbar, TB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item)))
    return item.bottom + item.top;
  return HIWORD(SendMessageA(g_toolbar, TB_GETBUTTONSIZE, 0, 0));
}

void EnableToolbarButton(int command, int enabled) {
  if (g_toolbar) SendMessageA(g_toolbar, TB_ENABLEBUTTON, command, MAKELONG(enabled ? 1 : 0, 0));
}

void UpdateToolbarButtons() {
  const int tab = CurrentTab();
  const TabView* view = TabViewAt(tab);
  if (!g_toolbar || !view) return;
  if (tab == TAB_STATISTICS) {
    for (int command : {IDC_ADD, IDC_EDIT, IDC_DELETE, IDC_TOGGLE_SYNC})
      EnableToolbarButton(command, 0);
    return;
  }
  const int selected = view->selectedCount ? view->selectedCount() : 0;
  EnableToolbarButton(IDC_ADD, 1);
  EnableToolbarButton(IDC_EDIT, selected == 1);
  EnableToolbarButton(IDC_DELETE, selected >= 1);
  EnableToolbarButton(IDC_TOGGLE_SYNC, selected >= 1);
}

void ToolbarNeedText(NMTTDISPINFOA* info) {
  info->hinst = nullptr;
  const int tab = CurrentTab();
  const UINT command = static_cast<UINT>(info->hdr.idFrom);
  if (tab < 0 || tab >= TAB_COUNT || command >= IDS_TIP_TAB_STEP) return;
  const char* text = GetResString(IDS_TIP_BASE + tab * IDS_TIP_TAB_STEP + command);
  if (*text) CopyText(info->szText, sizeof info->szText, text);
}
