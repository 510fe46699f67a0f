// Fill and sort benchmark of the Players view on the real main window with 1,000 demo
// players, against two floors: reading the same records once, and reading them once
// while inserting their rows with all three texts into a list of the same kind. Run by
// hand under Wine (scripts/screens does not need it); not a test.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_timing.h"
#include "shell/app_state.h"
#include "bounded_text.h"
#include "demo_generator.h"
#include "lcreg.h"
#include "lcwin.h"
#include "shell/main_window.h"
#include "kit/record_list.h"
#include "record_readings.h"
#include "resources/resource.h"
#include "shell_test_support.h"

namespace {
bool AddDemoPlayers(int count) {
  DemoRng rng(7);
  for (int added = 1; added < count;) {
    PlayerRecord player;
    DemoPlayer(rng, &player);
    char name[32];
    std::snprintf(name, sizeof name, "%.14s %d", player.fullName, added);
    SetFieldText(player.fullName, name);
    if (!LcWinNewRecord(RECORD_PLAYER, &player)) return false;
    ++added;
  }
  return true;
}

int ReadAll() {
  PlayerRecord player{};
  int sum = 0;
  for (int more = LcWinGetFirstRecord(RECORD_PLAYER, &player); more;
       more = LcWinGetNextRecord(RECORD_PLAYER, &player))
    sum += player.handicapValue;
  return sum;
}

// The least a fill can do: one read per record and one row with its texts.
void InsertRowsOnce(HWND list) {
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  ListView_DeleteAllItems(list);
  PlayerRecord player{};
  int item = 0;
  for (int more = LcWinGetFirstRecord(RECORD_PLAYER, &player); more;
       more = LcWinGetNextRecord(RECORD_PLAYER, &player)) {
    const std::string name(FieldText(player.fullName)), shortName(FieldText(player.shortName));
    const std::string handicap = FormatHandicap(player);
    LVITEMA row{};
    row.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    row.iItem = item++;
    row.pszText = const_cast<char*>(name.c_str());
    row.iImage = player.syncFlag ? 0 : I_IMAGENONE;
    row.lParam = player.recordId;
    const int at = ListView_InsertItem(list, &row);
    ListView_SetItemText(list, at, 1, const_cast<char*>(shortName.c_str()));
    ListView_SetItemText(list, at, 2, const_cast<char*>(handicap.c_str()));
  }
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}
}  // namespace

int main(int argc, char** argv) {
  const int players = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 15;
  ScratchFolder folder;
  const std::string database = folder.File("bench.gdb");
  CleanSettingsKey key;
  CreateSettingsKey();
  if (!LcWinOpenGolfDatabase(database.c_str()) || !LcWinProcessPilotUser(0) ||
      !AddDemoPlayers(players)) {
    std::fprintf(stderr, "cannot make the demo players\n");
    return 1;
  }
  SetCurrentDatabasePath(database);
  RegisterMainWindowClass(GetModuleHandleA(nullptr));
  if (!CreateMainWindow(GetModuleHandleA(nullptr), SW_SHOWNORMAL)) return 1;
  SelectTab(TAB_PLAYERS);
  const TabView& view = PlayersTabView;
  HWND other = CreateRecordList(MainWindow(), LIST_PLAYERS, nullptr, 0);
  for (int c = 0; c < 3; ++c) {
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH;
    column.cx = 100;
    ListView_InsertColumn(other, c, &column);
  }
  MoveWindow(other, 0, 0, 400, 300, FALSE);
  ShowWindow(other, SW_SHOW);

  const double readFloor = Median(runs, [] { ReadAll(); });
  const double rowFloor = Median(runs, [&] { InsertRowsOnce(other); });
  const double fill = Median(runs, [&] { view.refresh(); });
  std::printf("%d players, %d runs, medians\n", view.itemCount(), runs);
  std::printf("floor: read once %.2f ms; read once and insert the rows %.2f ms\n", readFloor,
              rowFloor);
  std::printf("fill (rows and the sort by name) %.2f ms = %.2fx the row floor\n", fill,
              fill / rowFloor);
  const char* names[] = {"Name", "Short Name", "Handicap"};
  for (int c : {1, 2, 0}) {
    view.sort(c);  // make c the sort column; each later call sorts it again, reversed
    const double sort = Median(runs, [&] { view.sort(c); });
    std::printf("sort by %-10s %.2f ms = %.2fx the row floor\n", names[c], sort, sort / rowFloor);
  }
  DestroyWindow(other);
  DestroyWindow(MainWindow());
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
  }
  LcWinCloseGolfDatabase();
  return 0;
}
