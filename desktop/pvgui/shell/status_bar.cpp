/*
 * Runs a status bar that switches between two modes: two parts with the list's count and the
 * database path, and a single simple text with menu help. ShowMenuHelp enters the simple mode as
 * items are highlighted, and UpdateStatusText leaves it when the menu closes. The shown flag is
 * held apart from the window: setting it only records the choice, and the caller has to show or
 * hide the bar.
 */
#include "status_bar.h"

#include <commctrl.h>

#include <array>

#include "app_state.h"
#include "extensions/extension_hooks.h"
#include "kit/dpi_scale.h"
#include "kit/res_text.h"
#include "kit/ui_font.h"
#include "resources/resource.h"
#include "tab_view.h"

namespace {
HWND g_status;
int g_shown = 1;
constexpr int COUNT_PART_RIGHT = 200;  // at 96 dpi

struct CountTexts {
  UINT one;
  UINT many;
};
// Indexed by tab, so the rows must stay in the order of TabIndex. Statistics uses one text for
// either count.
constexpr std::array<CountTexts, TAB_COUNT> COUNT_TEXTS = {{
    {IDS_COUNT_ROUND_ONE, IDS_COUNT_ROUNDS},
    {IDS_COUNT_STATISTICS, IDS_COUNT_STATISTICS},
    {IDS_COUNT_COURSE_ONE, IDS_COUNT_COURSES},
    {IDS_COUNT_PLAYER_ONE, IDS_COUNT_PLAYERS},
}};

// Help text of a menu bar popup by its position, or of a command by its id.
void MenuHelpText(UINT item, bool popup, char* text, int size) {
  // An empty text means nothing was found yet; the last line then supplies the general text.
  // Extensions are asked before the built-in ids, so a command they answer for never reaches
  // those.
  text[0] = 0;
  if (popup) {
    if (item <= 3) LoadResText(IDS_HELP_POPUP_FILE + item, text, size);
  } else if (GetExtensionHelpText(item, text, size)) {
    return;
  } else if (item == IDC_STATS_TREND) {
    LoadResText(IDS_HELP_STATS_TREND, text, size);
  } else if (item < IDC_EXTENSION_FIRST) {
    // The string ids run parallel to the command ids, so a new command needs its help text at the
    // same offset.
    LoadResText(IDS_HELP_BASE + item, text, size);
  }
  if (!text[0]) LoadResText(IDS_HELP_UNKNOWN, text, size);
}
}  // namespace

HWND CreateMainStatusBar(HWND mainWindow, int shown) {
  g_shown = shown ? 1 : 0;
  g_status = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0,
                             0, 0, mainWindow, nullptr, AppInstance(), nullptr);
  if (!g_status) return nullptr;
  SetStatusBarDpi(WindowDpi(mainWindow));
  ShowWindow(g_status, g_shown ? SW_SHOW : SW_HIDE);
  return g_status;
}

void SetStatusBarDpi(UINT dpi) {
  if (!g_status) return;
  SendMessageA(g_status, WM_SETFONT, reinterpret_cast<WPARAM>(MessageFontForDpi(dpi)), FALSE);
  // The count part ends at 200 pixels at 96 dpi, or 300 at 144; -1 stretches the path part to the
  // right edge.
  const int parts[2] = {ScaleToDpi(COUNT_PART_RIGHT, dpi), -1};
  SendMessageA(g_status, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
}

void DestroyMainStatusBar() {
  if (g_status) DestroyWindow(g_status);
  g_status = nullptr;
}

HWND MainStatusBar() { return g_status; }
int StatusBarShown() { return g_shown; }
void SetStatusBarShown(int shown) { g_shown = shown ? 1 : 0; }

void UpdateStatusText() {
  if (!g_status) return;
  std::array<char, 64> count{};
  const int tab = CurrentTab();
  if (const TabView* view = TabViewAt(tab)) {
    // A view that cannot count is treated as having 0 items, which takes the plural text.
    const int n = view->itemCount ? view->itemCount() : 0;
    const CountTexts& texts = COUNT_TEXTS[tab];
    if (n == 1)
      LoadResText(texts.one, count.data(), static_cast<int>(count.size()));
    else
      FormatResText(count.data(), static_cast<int>(count.size()), texts.many, n);
  }
  // Back from a menu's help text to the two parts.
  SendMessageA(g_status, SB_SIMPLE, FALSE, 0);
  SendMessageA(g_status, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(count.data()));
  // The path is wide text and needs the wide message, while the count is sent as ANSI.
  SendMessageW(g_status, SB_SETTEXTW, 1, reinterpret_cast<LPARAM>(CurrentDatabasePath));
  InvalidateRect(g_status, nullptr, TRUE);
}

void ShowMenuHelp(UINT item, UINT flags, HMENU) {
  if (flags == 0xFFFF) {  // the menu closed
    UpdateStatusText();
    return;
  }
  if (!g_status || !(flags & MF_HILITE)) return;
  std::array<char, 256> text;
  // For an item that opens a submenu, Windows passes its position in place of a command id, and
  // MF_POPUP tells the two apart.
  MenuHelpText(item, (flags & MF_POPUP) != 0, text.data(), static_cast<int>(text.size()));
  // The two parts give way to the help text while the menu is open.
  SendMessageA(g_status, SB_SIMPLE, TRUE, 0);
  // Part 255 addresses the text of the simple mode, leaving those of the two parts untouched.
  SendMessageA(g_status, SB_SETTEXTA, 255 | SBT_POPOUT, reinterpret_cast<LPARAM>(text.data()));
}
