// Statistics tab benchmark, run by scripts/bench-view.sh stats_view_bench on a copy of a demo
// database of 10,000 rounds: one player is put into 2,000 of them, then the real view
// reloads when he is chosen and recounts after one check click. Each is set against
// the floor of counting the same rounds with StatsAddRound alone, in the same run.
// Not a test.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "shell/app_state.h"
#include "bounded_text.h"
#include "lcwin.h"
#include "shell/main_window.h"
#include "resources/resource.h"
#include "shell_test_support.h"
#include "stats/stats_compute.h"
#include "shell/tab_view.h"

namespace {

constexpr int kPlayerRounds = 2000;

int AddBenchPlayer(const char* name) {
  PlayerRecord player{};
  SetFieldText(player.fullName, name);
  SetFieldText(player.shortName, name);
  return LcWinNewRecord(RECORD_PLAYER, &player) ? player.recordId : 0;
}

// Puts the player into every fifth round: in a free slot (playing the first slot's
// strokes on its tee) or in place of the last player who is not the owner.
std::vector<RoundRecord> SeatPlayer(int playerId) {
  std::vector<int> ids;
  RoundRecord round;
  for (int ok = LcWinGetFirstRecord(RECORD_ROUND, &round); ok;
       ok = LcWinGetNextRecord(RECORD_ROUND, &round))
    ids.push_back(round.recordId);
  std::vector<RoundRecord> seated;
  for (size_t i = 0; i < ids.size() && static_cast<int>(seated.size()) < kPlayerRounds; i += 5) {
    if (!LcWinGetRecordByID(RECORD_ROUND, &round, ids[i])) continue;
    int slot = -1;
    for (int s = 0; s < ROUND_MAX_PLAYERS && slot < 0; ++s)
      if (round.players[s].playerId == 0) slot = s;
    if (slot >= 0) {
      round.players[slot] = round.players[0];
    } else {
      for (int s = ROUND_MAX_PLAYERS - 1; s >= 0 && slot < 0; --s)
        if (round.players[s].playerId != OWNER_PLAYER_ID) slot = s;
    }
    if (slot < 0) continue;
    round.players[slot].playerId = playerId;
    if (!LcWinUpdateRecord(RECORD_ROUND, &round, 1)) continue;
    seated.push_back(round);
  }
  return seated;
}

void Choose(HWND dialog, int playerId) {
  HWND box = GetDlgItem(dialog, IDC_STATS_PLAYER);
  const int count = static_cast<int>(SendMessageA(box, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i)
    if (SendMessageA(box, CB_GETITEMDATA, i, 0) == playerId) SendMessageA(box, CB_SETCURSEL, i, 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_STATS_PLAYER, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(box));
}

// A click on the check box of the row, as the list reports it.
void CheckClick(HWND dialog, HWND list, int row) {
  ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
  ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
  NMITEMACTIVATE click{};
  click.hdr = {list, IDC_STATS_ROUNDS, static_cast<UINT>(NM_CLICK)};
  click.iItem = row;
  click.ptAction = POINT{5, 5};
  SendMessageA(dialog, WM_NOTIFY, IDC_STATS_ROUNDS, reinterpret_cast<LPARAM>(&click));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: stats_view_bench DEMO.gdb\n");
    return 2;
  }
  ScratchFolder folder;
  const std::string copy = folder.File("bench.gdb");
  if (!CopyFileA(argv[1], copy.c_str(), FALSE) || !LcWinOpenGolfDatabase(copy.c_str())) {
    std::fprintf(stderr, "cannot open a copy of %s\n", argv[1]);
    return 1;
  }
  int total = 0;
  RoundRecord round;
  for (int ok = LcWinGetFirstRecord(RECORD_ROUND, &round); ok;
       ok = LcWinGetNextRecord(RECORD_ROUND, &round))
    ++total;
  const int player = AddBenchPlayer("Bench Golfer");
  const int partner = AddBenchPlayer("Bench Partner");  // no rounds: the player chosen before
  const std::vector<RoundRecord> rounds = SeatPlayer(player);
  std::printf("database: %d rounds; player %d in %zu of them\n", total, player, rounds.size());

  CleanSettingsKey key;
  SetCurrentDatabasePath(copy);
  RegisterMainWindowClass(GetModuleHandleA(nullptr));
  if (!CreateMainWindow(GetModuleHandleA(nullptr), SW_SHOWNORMAL)) return 1;
  SelectTab(TAB_STATISTICS);
  HWND dialog = StatisticsTabView.commandWindow();
  HWND list = GetDlgItem(dialog, IDC_STATS_ROUNDS);

  const double floor = Median(21, [&] {
    StatsReset();
    for (const RoundRecord& r : rounds) StatsAddRound(player, r);
  });
  const int counted = StatsCurrent().roundCount;
  // Each reload comes from the partner's empty list, as when the user picks the player.
  auto reloadFromPartner = [&] {
    std::vector<double> times;
    for (int i = 0; i < 11; ++i) {
      Choose(dialog, partner);
      const double start = Now();
      Choose(dialog, player);
      times.push_back(Now() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
  };
  const double reload = reloadFromPartner();
  const int listed = ListView_GetItemCount(list);
  int row = 0;
  const double recount = Median(21, [&] { CheckClick(dialog, list, row++ % listed); });
  // The same with the tab hidden, as when a round edited on the Rounds tab refreshes it.
  SelectTab(TAB_ROUNDS);
  const double hiddenReload = reloadFromPartner();
  const double floorAgain = Median(21, [&] {
    StatsReset();
    for (const RoundRecord& r : rounds) StatsAddRound(player, r);
  });
  // For reading the numbers: the walk over every round that a reload makes as well.
  const double walk = Median(21, [&] {
    StatsReset();
    RoundRecord r;
    for (int ok = LcWinGetFirstRecord(RECORD_ROUND, &r); ok; ok = LcWinGetNextRecord(RECORD_ROUND, &r))
      StatsAddRound(player, r);
  });

  std::printf("floor, StatsAddRound over the %d rounds: %.2f ms (again after: %.2f ms)\n", counted,
              floor, floorAgain);
  std::printf("full reload when the player is chosen (%d rows): %.2f ms, %.1f x the floor\n",
              listed, reload, reload / floor);
  std::printf("the same with the Statistics tab hidden: %.2f ms, %.1f x the floor\n", hiddenReload,
              hiddenReload / floor);
  std::printf("recount after one check click: %.2f ms\n", recount);
  std::printf("context: enumerating all %d rounds with StatsAddRound: %.2f ms; the reload is %.1f x that\n",
              total, walk, reload / walk);
  DestroyWindow(MainWindow());
  LcWinCloseGolfDatabase();
  return 0;
}
