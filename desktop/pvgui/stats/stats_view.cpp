// The Statistics tab: dialog 202, a child of the main window. The player box chooses
// whose rounds are listed; the checked rounds are counted into the statistics, which
// the two tables show.
#include "stats/stats_view.h"

#include <windows.h>
#include <commctrl.h>

#include <array>
#include <cstdio>

#include "shell/app_state.h"
#include "bounded_text.h"
#include "lcreg.h"
#include "lcwin.h"
#include "resources/resource.h"
#include "kit/dialog_dpi.h"
#include "kit/record_list.h"
#include "kit/dpi_scale.h"
#include "kit/splitter.h"
#include "stats/stats_compute.h"
#include "stats/stats_layout.h"
#include "stats/stats_page.h"
#include "stats/stats_report.h"
#include "stats/stats_rounds_list.h"
#include "stats/stats_tables.h"
#include "stats/trend_window.h"
#include "shell/tab_view.h"

namespace {

HWND g_dialog;
int g_splitX;       // the divider's x in pixels, as stored (in 96-dpi units) or dragged
int g_maxBoxWidth;  // the player box's width as created
RECT g_divider;
bool g_stale;  // the records changed while the tab was hidden

HWND Item(int id) { return GetDlgItem(g_dialog, id); }

int SelectedPlayer() {
  HWND box = Item(IDC_STATS_PLAYER);
  const LRESULT selected = SendMessageA(box, CB_GETCURSEL, 0, 0);
  if (selected == CB_ERR) return 0;
  return static_cast<int>(SendMessageA(box, CB_GETITEMDATA, selected, 0));
}

// After each reload and recount: the trend window follows the checked rounds.
void TellChecksChanged() {
  if (TrendWindow()) ShowTrendRounds(SelectedPlayer(), CheckedRoundIds());
}

// The wait cursor for as long as a reload or recount runs.
class WaitCursor {
 public:
  WaitCursor() : previous_(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}
  ~WaitCursor() { SetCursor(previous_); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  HCURSOR previous_;
};

// The selected player's id; with no selection the box's error value, which is no
// player's id.
int ChosenPlayer() {
  HWND box = Item(IDC_STATS_PLAYER);
  const LRESULT selected = SendMessageA(box, CB_GETCURSEL, 0, 0);
  return static_cast<int>(SendMessageA(box, CB_GETITEMDATA, selected, 0));
}

void FillPlayerBox() {
  HWND box = Item(IDC_STATS_PLAYER);
  SendMessageA(box, CB_RESETCONTENT, 0, 0);
  PlayerRecord player;
  int firstId = 0;
  bool any = false;
  for (int ok = LcWinGetFirstRecord(RECORD_PLAYER, &player); ok;
       ok = LcWinGetNextRecord(RECORD_PLAYER, &player)) {
    if (!any) firstId = player.recordId;
    any = true;
    std::array<char, sizeof player.fullName + 1> name;
    CopyText(name.data(), name.size(), FieldText(player.fullName));
    const LRESULT index = SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.data()));
    if (index >= 0) SendMessageA(box, CB_SETITEMDATA, index, player.recordId);
  }
  if (!any) return;
  // The box sorts by name: find the first player enumerated, from the end.
  SendMessageA(box, CB_SETCURSEL, 0, 0);
  for (LRESULT i = SendMessageA(box, CB_GETCOUNT, 0, 0) - 1; i >= 0; --i) {
    if (SendMessageA(box, CB_GETITEMDATA, i, 0) == firstId) {
      SendMessageA(box, CB_SETCURSEL, i, 0);
      break;
    }
  }
}

void ShowCount(int id, int32_t value) {
  std::array<char, 16> text;
  std::snprintf(text.data(), text.size(), "%d", static_cast<int>(value));
  SetDlgItemTextA(g_dialog, id, text.data());
}

void ShowCounts() {
  ShowCount(IDC_STATS_ROUND_COUNT, StatsCurrent().roundCount);
  ShowCount(IDC_STATS_PUTT_ROUNDS, StatsCurrent().puttRoundCount);
}

void FullReload(bool insertRows) {
  WaitCursor wait;
  const int player = ChosenPlayer();
  StatsReset();
  StatsSetUnitsYards(SettingsReadInt(SETTING_STATISTICS_UNITS, 0) == 0);
  FillRoundsList(Item(IDC_STATS_ROUNDS), player);
  ShowCounts();
  RefreshPerfTable(Item(IDC_STATS_PERF), insertRows);
  RefreshScoreTable(Item(IDC_STATS_SCORES), insertRows);
  TrendWindowRecordsChanged();  // rounds or players may have changed: the index too
  TellChecksChanged();
}

void Recompute() {
  WaitCursor wait;
  const int player = ChosenPlayer();
  StatsReset();
  if (player == 0) return;
  CountCheckedRounds(player);
  ShowCounts();
  RefreshScoreTable(Item(IDC_STATS_SCORES), false);
  RefreshPerfTable(Item(IDC_STATS_PERF), false);
}

void ChangeChecksAndRecompute(CheckChange change) {
  ChangeChecks(Item(IDC_STATS_ROUNDS), change);
  Recompute();
  TellChecksChanged();
}

void LayoutToClient() {
  RECT client{};
  GetClientRect(g_dialog, &client);
  LayoutStatsDialog(g_dialog, g_splitX, g_maxBoxWidth, client.right, client.bottom);
}

// A press on the divider drags it; a move is stored and laid out at once.
void DragDivider(POINT start) {
  if (!PtInRect(&g_divider, start)) return;
  RECT limits{};
  GetClientRect(g_dialog, &limits);
  int share = 0, x = 0;
  if (!TrackSplitter(g_dialog, limits, SPLIT_VERTICAL_BAR, &share, &x, g_divider, start)) return;
  g_splitX = x;
  SettingsWriteInt(SETTING_STATS_SPLIT, UnscaleFromDpi(x, WindowDpi(g_dialog)));
  LayoutToClient();
  g_divider = StatsDividerRect(g_dialog);
}

// The View menu's Split: the mouse goes to the divider's centre and the drag starts.
void SplitFromKeyboard() { DragDivider(MouseToBarCentre(g_dialog, g_divider)); }

void ShowPopupMenu() {
  HMENU menu = LoadMenuA(AppInstance(), MAKEINTRESOURCEA(IDM_STATS_POPUP));
  if (!menu) return;
  POINT at{};
  GetCursorPos(&at);
  TrackPopupMenu(GetSubMenu(menu, 0), TPM_RIGHTBUTTON, at.x, at.y, 0, g_dialog, nullptr);
  DestroyMenu(menu);
}

void Reload(bool insertRows) {
  g_stale = false;
  FillPlayerBox();
  FullReload(insertRows);
}

// The tab's own style bit, not IsWindowVisible: a hidden main window still has the tab
// shown in it.
bool TabShown() { return (GetWindowLongA(g_dialog, GWL_STYLE) & WS_VISIBLE) != 0; }

void ReloadIfStale() {
  if (g_dialog && g_stale) Reload(false);
}

void OnInit(HWND dialog) {
  g_dialog = dialog;
  const RECT box = StatsChildRect(dialog, IDC_STATS_PLAYER);
  g_maxBoxWidth = box.right - box.left;
  InitRoundsList(Item(IDC_STATS_ROUNDS));
  // By default the divider leaves the rounds list room for its columns: the course
  // names show whole.
  const UINT dpi = WindowDpi(dialog);
  const int divider = RoundsListFullWidth(Item(IDC_STATS_ROUNDS)) +
                      StatsChildRect(dialog, IDC_STATS_ROUNDS).left;
  g_splitX = ScaleToDpi(ReadStatsSplit(UnscaleFromDpi(divider, dpi)), dpi);
  InitStatsTable(Item(IDC_STATS_SCORES), false);
  InitStatsTable(Item(IDC_STATS_PERF), true);
  // The tables get their rows now and their figures when the tab is first shown or read.
  FillPlayerBox();
  StatsReset();
  RefreshPerfTable(Item(IDC_STATS_PERF), true);
  RefreshScoreTable(Item(IDC_STATS_SCORES), true);
  g_stale = true;
}

void OnCommand(WPARAM wParam) {
  switch (LOWORD(wParam)) {
    case IDC_STATS_PLAYER:
      if (HIWORD(wParam) == CBN_SELCHANGE) FullReload(false);
      break;
    case IDC_STATS_CHECK: ChangeChecksAndRecompute(CHECK_SELECTED); break;
    case IDC_STATS_UNCHECK: ChangeChecksAndRecompute(UNCHECK_SELECTED); break;
    case IDC_STATS_ALL:
    case IDC_STATS_ALL_BUTTON: ChangeChecksAndRecompute(CHECK_ALL); break;
    case IDC_STATS_NONE:
    case IDC_STATS_NONE_BUTTON: ChangeChecksAndRecompute(UNCHECK_ALL); break;
    case IDC_STATS_SAVE_WEB: ExportStatsHtml(g_dialog, SelectedPlayer()); break;
    case IDC_STATS_TREND:
      ShowTrendWindow(GetAncestor(g_dialog, GA_ROOT), SelectedPlayer(), CheckedRoundIds());
      break;
    case IDC_VIEW_SPLIT: SplitFromKeyboard(); break;
    default: break;
  }
}

// Notifications of the rounds list; the result is the notification's answer.
LRESULT OnRoundsNotify(const NMHDR& header) {
  switch (header.code) {
    case NM_CLICK:
    case NM_DBLCLK:
      if (OnCheckBox(header.hwndFrom, reinterpret_cast<const NMITEMACTIVATE&>(header).ptAction))
        ChangeChecksAndRecompute(FLIP_SELECTED);
      return 0;
    case NM_RCLICK: ShowPopupMenu(); return 1;
    case LVN_GETDISPINFOA: RoundsListItem(reinterpret_cast<NMLVDISPINFOA*>(
                               const_cast<NMHDR*>(&header)));
      return 0;
    case LVN_COLUMNCLICK:
      SortRoundsListBy(header.hwndFrom, reinterpret_cast<const NMLISTVIEW&>(header).iSubItem);
      return 0;
    default: return 0;
  }
}

INT_PTR Answer(HWND dialog, LRESULT result) {
  SetWindowLongPtrA(dialog, DWLP_MSGRESULT, result);
  return TRUE;
}

INT_PTR CALLBACK StatsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: OnInit(dialog); return FALSE;
    case WM_SIZE:
      LayoutStatsDialog(dialog, g_splitX, g_maxBoxWidth, LOWORD(lParam), HIWORD(lParam));
      return TRUE;
    case WM_COMMAND: OnCommand(wParam); return TRUE;
    case WM_NOTIFY: {
      const NMHDR& header = *reinterpret_cast<const NMHDR*>(lParam);
      if (header.code == LVN_KEYDOWN) {  // F1 and the other view keys, as on every tab
        const WPARAM key = reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey;
        SendMessageA(MainWindow(), WM_KEYDOWN, key, 0);
        return TRUE;
      }
      if (header.idFrom == IDC_STATS_ROUNDS) return Answer(dialog, OnRoundsNotify(header));
      if (header.code == LVN_GETDISPINFOA &&
          (header.idFrom == IDC_STATS_SCORES || header.idFrom == IDC_STATS_PERF)) {
        StatsTableItem(header.hwndFrom, reinterpret_cast<NMLVDISPINFOA*>(lParam));
        return TRUE;
      }
      return FALSE;
    }
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT& request = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (request.CtlID != IDC_STATS_SCORES && request.CtlID != IDC_STATS_PERF) return FALSE;
      request.itemHeight = StatsTableRowHeight(dialog);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT& request = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (wParam != IDC_STATS_SCORES && wParam != IDC_STATS_PERF) return FALSE;
      DrawStatsTableRow(dialog, request);
      return TRUE;
    }
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(wParam) == dialog && SetSplitCursor(dialog, g_divider))
        return Answer(dialog, TRUE);
      return FALSE;
    case WM_LBUTTONDOWN:
      DragDivider(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
      return TRUE;
    case WM_SETFOCUS: SetFocus(Item(IDC_STATS_PLAYER)); return TRUE;
    case WM_SYSCOLORCHANGE:
      for (int id : {IDC_STATS_ROUNDS, IDC_STATS_SCORES, IDC_STATS_PERF})
        SendMessageA(Item(id), WM_SYSCOLORCHANGE, wParam, lParam);
      return TRUE;
    case WM_DESTROY:
      ReleaseDialogDpiFont(dialog);
      g_dialog = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

int Create(HINSTANCE instance, HWND mainWindow) {
  CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_STATISTICS), mainWindow, StatsDialogProc, 0);
  return g_dialog != nullptr;
}

void Destroy() {
  if (g_dialog) DestroyWindow(g_dialog);
  g_dialog = nullptr;
}

void Show() {
  if (!g_dialog) return;
  ShowWindow(g_dialog, SW_SHOW);
  ReloadIfStale();
  SetFocus(Item(IDC_STATS_PLAYER));
  g_divider = StatsDividerRect(g_dialog);
}

void Hide() {
  if (g_dialog) ShowWindow(g_dialog, SW_HIDE);
}

void Layout(int left, int top, int right, int bottom, int header) {
  if (!g_dialog) return;
  left += 4, top += 4, right -= 4, bottom -= 4;
  MoveWindow(g_dialog, left, top + header, right - left, bottom - top - header, TRUE);
  if (IsWindowVisible(g_dialog)) g_divider = StatsDividerRect(g_dialog);
}

void DpiChanged(UINT fromDpi, UINT toDpi) {
  if (!g_dialog) return;
  RescaleChildDialog(g_dialog, fromDpi, toDpi);
  g_splitX = ScaleBetweenDpis(g_splitX, fromDpi, toDpi);
  g_maxBoxWidth = ScaleBetweenDpis(g_maxBoxWidth, fromDpi, toDpi);
  SetRoundsListDpi(Item(IDC_STATS_ROUNDS), toDpi);
  SetStatsTableDpi(Item(IDC_STATS_SCORES), toDpi);
  SetStatsTableDpi(Item(IDC_STATS_PERF), toDpi);
  for (int id : {IDC_STATS_ROUNDS, IDC_STATS_SCORES, IDC_STATS_PERF})
    RescaleListColumns(Item(id), fromDpi, toDpi);
  LayoutToClient();
}

int NoCount() { return 0; }
HWND Dialog() { return g_dialog; }

}  // namespace

const TabView StatisticsTabView = [] {
  TabView view{};
  view.create = Create;
  view.destroy = Destroy;
  view.show = Show;
  view.hide = Hide;
  view.layout = Layout;
  view.refresh = StatsViewRefresh;
  view.print = StatsViewPrint;
  view.selectedCount = NoCount;
  view.itemCount = NoCount;
  view.commandWindow = Dialog;
  view.dpiChanged = DpiChanged;
  return view;
}();

// A hidden tab reloads when it is shown (or read), not at every change of the records;
// with the trend window open, which follows the checked rounds, it reloads at once.
void StatsViewRefresh() {
  if (!g_dialog) return;
  if (!TabShown() && !TrendWindow()) {
    g_stale = true;
    return;
  }
  Reload(false);
}

int StatsViewSelectedPlayer() {
  if (!g_dialog) return 0;
  ReloadIfStale();
  return SelectedPlayer();
}

void StatsViewPrint() { PrintStatsReport(StatsViewSelectedPlayer()); }

std::vector<int32_t> StatsViewCheckedRounds() {
  if (!g_dialog) return {};
  ReloadIfStale();
  return CheckedRoundIds();
}

