// Settle Up benchmark under Wine: the table for every round of a database (10,000 in
// scripts/bench-settle-up.sh) as the Rounds menu's command makes it, and the real window
// opened on them, beside floors measured in the same run: every round read once through
// the library, and the window opened on no rounds. Medians of the passes; lines
// "= name|ms|floor|limit" for the script.
// Usage: settle_up_bench.exe DATABASE.gdb [passes]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_timing.h"
#include "kit/page_file.h"
#include "lcwin.h"
#include "rounds/settle_up.h"
#include "rounds/settle_up_dialog.h"

namespace {

// When the window has filled itself (its WM_INITDIALOG returned): the time, and a close.
double g_ready = 0;
LRESULT CALLBACK AfterInit(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  if (code == HC_ACTION && message->message == WM_INITDIALOG) {
    g_ready = Now();
    PostMessageA(message->hwnd, WM_COMMAND, IDCANCEL, 0);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: settle_up_bench DATABASE.gdb [passes]\n");
    return 2;
  }
  const int passes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  if (!LcWinOpenGolfDatabase(argv[1])) return 1;
  std::vector<int32_t> ids;
  RoundRecord round{};
  for (int more = LcWinGetFirstRecord(RECORD_ROUND, &round); more;
       more = LcWinGetNextRecord(RECORD_ROUND, &round))
    ids.push_back(round.recordId);

  std::vector<double> floor, table, window, empty;
  const std::vector<int32_t> none;
  size_t players = 0, payments = 0;
  for (int pass = 0; pass < passes; ++pass) {
    double start = Now();
    int64_t sum = 0;
    for (int32_t id : ids)
      if (LcWinGetRecordByID(RECORD_ROUND, &round, id)) sum += round.players[0].strokes[0];
    floor.push_back(Now() - start);

    start = Now();
    const PageTexts texts = ProgramPageTexts();
    const SettleUp settled = SettleUpRounds(ids, texts);
    const SettleUpText text = SettleUpTextOf(settled, texts);
    table.push_back(Now() - start);
    players = settled.players.size();
    payments = settled.payments.size();

    // The window from the command until it has filled itself, then closed.
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROCRET, AfterInit, nullptr, GetCurrentThreadId());
    start = Now();
    SettleUpDialog(nullptr, ids);
    UnhookWindowsHookEx(hook);
    window.push_back(g_ready - start);
    // The same window on no rounds: what making and laying out the window costs.
    hook = SetWindowsHookExA(WH_CALLWNDPROCRET, AfterInit, nullptr, GetCurrentThreadId());
    start = Now();
    SettleUpDialog(nullptr, none);
    UnhookWindowsHookEx(hook);
    empty.push_back(g_ready - start);
    if (sum == 42) std::printf(" ");
  }
  LcWinCloseGolfDatabase();
  std::printf("%zu rounds, %zu players, %zu payments\n", ids.size(), players, payments);
  std::printf("= read every round once (floor)|%.1f|%.1f|\n", Median(floor), Median(floor));
  std::printf("= Settle Up table|%.1f|%.1f|300\n", Median(table), Median(floor));
  std::printf("= Settle Up window filled|%.1f|%.1f|300\n", Median(window), Median(floor));
  std::printf("= Settle Up window on no rounds|%.1f|%.1f|\n", Median(empty), Median(floor));
  return 0;
}
