// Trend window benchmark, run by scripts/bench-view.sh trend_bench on a copy of a demo database of
// 10,000 rounds: the real Statistics view on the owner's rounds, the trend window open
// over them; a check click's recount with the window open and closed, a redraw at a
// large size, and the points alone. Not a test.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "shell/app_state.h"
#include "lcwin.h"
#include "shell/main_window.h"
#include "resources/resource.h"
#include "shell_test_support.h"
#include "stats/stats_view.h"
#include "stats/trend_window.h"
#include "shell/tab_view.h"

namespace {

// A click on the first row's check box, as the list reports it.
void FlipFirstRow(HWND dialog, HWND list) {
  ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
  ListView_SetItemState(list, 0, LVIS_SELECTED, LVIS_SELECTED);
  NMITEMACTIVATE click{};
  click.hdr = {list, IDC_STATS_ROUNDS, static_cast<UINT>(NM_CLICK)};
  click.ptAction = POINT{5, 5};
  SendMessageA(dialog, WM_NOTIFY, IDC_STATS_ROUNDS, reinterpret_cast<LPARAM>(&click));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: trend_bench DEMO.gdb\n");
    return 2;
  }
  ScratchFolder folder;
  const std::string copy = folder.File("bench.gdb");
  if (!CopyFileA(argv[1], copy.c_str(), FALSE) || !LcWinOpenGolfDatabase(copy.c_str())) {
    std::fprintf(stderr, "cannot open a copy of %s\n", argv[1]);
    return 1;
  }
  CleanSettingsKey key;
  SetCurrentDatabasePath(copy);
  RegisterMainWindowClass(GetModuleHandleA(nullptr));
  if (!CreateMainWindow(GetModuleHandleA(nullptr), SW_SHOWNORMAL)) return 1;
  SelectTab(TAB_STATISTICS);
  HWND dialog = StatisticsTabView.commandWindow();
  HWND list = GetDlgItem(dialog, IDC_STATS_ROUNDS);
  const std::vector<int32_t> checked = StatsViewCheckedRounds();

  const double closed = Median(21, [&] { FlipFirstRow(dialog, list); });
  HWND window = nullptr;
  const double opening = Median(1, [&] {
    window = ShowTrendWindow(MainWindow(), StatsViewSelectedPlayer(), StatsViewCheckedRounds());
  });
  if (!window) return 1;
  const int points = TrendWindowLayout().count;
  const double withTrend = Median(21, [&] { FlipFirstRow(dialog, list); });
  int flip = 0;
  const double redraw = Median(21, [&] {
    const int width = flip++ % 2 ? 1200 : 1180;
    SetWindowPos(TrendWindow(), nullptr, 0, 0, width, 800, SWP_NOMOVE | SWP_NOZORDER);
  });
  PlayerRecord owner{};
  LcWinGetRecordByID(RECORD_PLAYER, &owner, StatsViewSelectedPlayer());
  const double alone = Median(21, [&] {
    (void)TrendPointsFor(owner, checked, ReadHandicapRecord(owner.recordId, owner.sex));
  });
  const double ids = Median(21, [&] { (void)StatsViewCheckedRounds(); });

  std::printf("%zu checked rounds listed, %d of them on the chart\n", checked.size(), points);
  std::printf("opening the trend window: %.2f ms\n", opening);
  std::printf("recount after one check click, trend window closed: %.2f ms, open: %.2f ms\n", closed,
              withTrend);
  std::printf("redraw at about 1200 x 800: %.2f ms\n", redraw);
  std::printf("the chart's points read alone: %.2f ms; the checked ids asked of the list: %.2f ms\n",
              alone, ids);
  DestroyWindow(MainWindow());
  LcWinCloseGolfDatabase();
  return 0;
}
