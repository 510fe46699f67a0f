// Statistics view. Until the statistics dialog is built, the view is a plain pane
// holding its three lists with their real columns and no rows.
#include <windows.h>
#include <commctrl.h>

#include <array>

#include "app_state.h"
#include "res_text.h"
#include "resources/resource.h"
#include "list_pane.h"
#include "tab_view.h"
#include "stats/stats_view.h"

namespace {
constexpr const char* PANE_CLASS = "PinvaleStatsPane";

// One list column; its place in the array becomes its column index in the list.
struct Column {
  UINT titleId;
  int widthDu;  // dialog units
  int format;
};
constexpr Column ROUNDS_COLUMNS[] = {
    {IDS_DATE, 48, LVCFMT_LEFT}, {IDS_SCORE, 32, LVCFMT_RIGHT}, {IDS_COURSE, 160, LVCFMT_LEFT}};
constexpr Column SCORE_COLUMNS[] = {{IDS_SCORE_STATISTICS, 80, LVCFMT_LEFT},
                                    {IDS_DATE, 40, LVCFMT_LEFT},
                                    {IDS_PAR, 30, LVCFMT_RIGHT},
                                    {IDS_SCORE, 30, LVCFMT_RIGHT},
                                    {IDS_VS_PAR, 30, LVCFMT_RIGHT},
                                    {IDS_COURSE, 160, LVCFMT_LEFT}};
constexpr Column PERF_COLUMNS[] = {{IDS_PERFORMANCE_STATISTICS, 90, LVCFMT_LEFT},
                                   {IDS_PAR_3, 30, LVCFMT_RIGHT},
                                   {IDS_PAR_4, 30, LVCFMT_RIGHT},
                                   {IDS_PAR_5, 30, LVCFMT_RIGHT},
                                   {IDS_ALL, 30, LVCFMT_RIGHT},
                                   {IDS_ALL_GRAPH, 80, LVCFMT_LEFT}};

// Null until Create and again after Destroy. The pane is the parent of the three lists, so it must
// exist before MakeList runs.
HWND g_pane;
HWND g_rounds, g_scores, g_perf;

// Makes a report list of zero size in the pane; PlaceLists gives it its real place when the pane
// is sized. The count must not exceed the length of the column array, which is passed as a bare
// pointer.
HWND MakeList(const Column* columns, int count, DWORD style) {
  HWND list = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | style, 0, 0, 0, 0,
                              g_pane, nullptr, AppInstance(), nullptr);
  if (!list) return nullptr;
  ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  for (int i = 0; i < count; ++i) {
    // The buffer can be local to the loop because the list view copies the title while handling
    // the insert message.
    std::array<char, 64> title;
    LoadResText(columns[i].titleId, title.data(), static_cast<int>(title.size()));
    LVCOLUMNA column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    column.fmt = columns[i].format;
    column.cx = DialogXToPixels(columns[i].widthDu);
    column.pszText = title.data();
    SendMessageA(list, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
  }
  return list;
}

// Rounds take the full height on the left; scores and performance share the right, with gaps of 4
// pixels between the lists.
void PlaceLists() {
  RECT client{};
  GetClientRect(g_pane, &client);
  const int split = DialogXToPixels(148);
  const int width = client.right, height = client.bottom;
  // Multiplied before dividing, so the integer division does not lose the ratio: a height of 366
  // gives 160, and the lower list starts at 164 and is 202 high.
  const int upper = height * 80 / 183;
  MoveWindow(g_rounds, 0, 0, split, height, TRUE);
  MoveWindow(g_scores, split + 4, 0, width - split - 4, upper, TRUE);
  MoveWindow(g_perf, split + 4, upper + 4, width - split - 4, height - upper - 4, TRUE);
}

// Each size change of the pane places the lists anew, so code that moves the pane need not know
// about them.
LRESULT CALLBACK PaneProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SIZE) {
    PlaceLists();
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

int Create(HINSTANCE instance, HWND mainWindow) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = PaneProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // A system colour used as a class brush is passed as its number plus one, so that colour 0 is
  // not taken for a null brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = PANE_CLASS;
  RegisterClassA(&windowClass);  // already registered when a second main window is made
  // WS_EX_CONTROLPARENT lets dialog keyboard navigation go into the pane to reach the lists.
  // Without WS_VISIBLE the pane stays hidden until Show.
  g_pane = CreateWindowExA(WS_EX_CONTROLPARENT, PANE_CLASS, "", WS_CHILD, 0, 0, 0, 0, mainWindow,
                           nullptr, instance, nullptr);
  if (!g_pane) return 0;
  g_rounds = MakeList(ROUNDS_COLUMNS, 3, LVS_SHOWSELALWAYS);
  g_scores = MakeList(SCORE_COLUMNS, 6, LVS_SINGLESEL | LVS_NOSORTHEADER);
  g_perf = MakeList(PERF_COLUMNS, 6, LVS_SINGLESEL | LVS_NOSORTHEADER);
  return 1;
}

// Destroying the pane destroys its child lists too, so their handles only need clearing. A second
// call does nothing.
void Destroy() {
  if (g_pane) DestroyWindow(g_pane);
  g_pane = g_rounds = g_scores = g_perf = nullptr;
}

void Show() {
  if (!g_pane) return;
  ShowWindow(g_pane, SW_SHOW);
  SetFocus(g_rounds);
}
void Hide() {
  if (g_pane) ShowWindow(g_pane, SW_HIDE);
}
void Layout(int left, int top, int right, int bottom, int header) {
  LayoutListPane(g_pane, left, top, right, bottom, header);
}
// Empties the rounds list but keeps its columns; the other two lists are left alone. The null test
// allows a call before Create or after Destroy, which StatsViewRefresh can make.
void Refresh() {
  if (g_rounds) ListView_DeleteAllItems(g_rounds);
}
// Serves as both the selected count and the item count, so the view reports nothing to act on.
int NoCount() { return 0; }
HWND Pane() { return g_pane; }
}  // namespace

// Filled by member name, so the order of TabView's members does not matter here.
const TabView StatisticsTabView = [] {
  TabView view{};
  view.create = Create;
  view.destroy = Destroy;
  view.show = Show;
  view.hide = Hide;
  view.layout = Layout;
  view.refresh = Refresh;
  view.selectedCount = NoCount;
  view.itemCount = NoCount;
  view.commandWindow = Pane;
  return view;
}();

void StatsViewRefresh() { Refresh(); }
// No player box yet, so no player is chosen.
int StatsViewSelectedPlayer() { return 0; }
