// Rounds view benchmark under Wine: filling the rounds list, each of the four sorts,
// select-all, and start-up to the painted main window, against a floor measured in the
// same run: reading every round once through the library and formatting its four texts.
// Usage: rounds_bench.exe BIG.gdb EMPTY.gdb [passes [SMALL.gdb]]
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/app_state.h"
#include "bounded_text.h"
#include "lcreg.h"
#include "lcwin.h"
#include "shell/main_window.h"
#include "record_readings.h"
#include "kit/res_text.h"
#include "resources/resource.h"
#include "shell_test_support.h"
#include "core/util.h"

namespace {
double Now() {
  LARGE_INTEGER frequency, count;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&count);
  return static_cast<double>(count.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void Pump() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

// The plain way: every round read once, its four texts made one by one, every course
// and player read for it.
size_t FloorPass() {
  size_t characters = 0;
  RoundRecord round{};
  for (int more = LcWinGetFirstRecord(RECORD_ROUND, &round); more;
       more = LcWinGetNextRecord(RECORD_ROUND, &round)) {
    char date[64], score[16];
    FormatRecordDate(date, sizeof date, round.startTime);
    std::snprintf(score, sizeof score, "%d", RoundScore(round));
    std::string course;
    CourseRecord c{};
    if (LcWinGetRecordByID(RECORD_COURSE, &c, round.courseId))
      course = std::string(FieldText(c.name));
    else
      course = GetResString(IDS_UNKNOWN_COURSE);
    std::string players;
    for (int slot = 0; slot < ROUND_MAX_PLAYERS; ++slot) {
      if (round.players[slot].playerId == 0) continue;
      if (!players.empty()) players += ", ";
      PlayerRecord p{};
      if (LcWinGetRecordByID(RECORD_PLAYER, &p, round.players[slot].playerId)) {
        players += PlayerDisplayName(p);
      } else {
        char fallback[32];
        std::snprintf(fallback, sizeof fallback, "Player %d", slot + 1);
        players += fallback;
      }
    }
    characters += std::strlen(date) + std::strlen(score) + course.size() + players.size();
  }
  return characters;
}

double g_openTime;  // the library's share of the last start-up

double StartUp(const std::string& database) {
  const double start = Now();
  if (!LcWinOpenGolfDatabase(database.c_str())) return -1;
  g_openTime = Now() - start;
  SetCurrentDatabasePath(database);
  if (!CreateMainWindow(GetModuleHandleA(nullptr), SW_SHOWNORMAL)) return -1;
  Pump();  // the paint of every child
  return Now() - start;
}

void ShutDown() {
  if (MainWindow()) DestroyWindow(MainWindow());
  Pump();
  LcWinCloseGolfDatabase();
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: rounds_bench BIG.gdb EMPTY.gdb [passes]\n");
    return 2;
  }
  const std::string big = argv[1], empty = argv[2];
  const int passes = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
  const std::string small = argc > 4 ? argv[4] : "";
  CleanSettingsKey key;
  CreateSettingsKey();
  WriteSettingsDword("Window Rect Left", 0);
  WriteSettingsDword("Window Rect Top", 0);
  WriteSettingsDword("Window Rect Right", 1000);
  WriteSettingsDword("Window Rect Bottom", 740);
  SetAppInstance(GetModuleHandleA(nullptr));
  RegisterMainWindowClass(GetModuleHandleA(nullptr));

  std::vector<double> startEmpty, startBig, openEmpty, openBig, startSmall;
  for (int i = 0; i < passes; ++i) {
    if (!small.empty()) {
      startSmall.push_back(StartUp(small));
      ShutDown();
    }
    startEmpty.push_back(StartUp(empty));
    openEmpty.push_back(g_openTime);
    ShutDown();
    startBig.push_back(StartUp(big));
    openBig.push_back(g_openTime);
    ShutDown();
  }

  // The first reading right after the library opened the file, against later ones.
  std::vector<double> coldFloor;
  for (int i = 0; i < passes; ++i) {
    LcWinOpenGolfDatabase(big.c_str());
    const double t = Now();
    FloorPass();
    coldFloor.push_back(Now() - t);
    LcWinCloseGolfDatabase();
  }

  if (StartUp(big) < 0) return 1;
  const int rows = RoundsTabView.itemCount();
  std::vector<double> floor, fill, selectAll, refillSelected;
  std::array<std::vector<double>, 4> sorts;
  std::array<double, 4> firstSorts{};
  size_t characters = 0;
  for (int i = 0; i < passes; ++i) {
    double t = Now();
    characters += FloorPass();
    floor.push_back(Now() - t);

    t = Now();
    RoundsTabView.refresh();
    fill.push_back(Now() - t);
    Pump();

    for (int column : {1, 2, 3, 0}) {  // each click a new column (no reversal first)
      t = Now();
      RoundsTabView.sort(column);
      sorts[column].push_back(Now() - t);
      if (i == 0) firstSorts[column] = sorts[column].back();
    }
    Pump();

    // Every row selected as a user does it: a click on the first, a shift-click on
    // the last.
    HWND list = RoundsTabView.list();
    ListView_EnsureVisible(list, 0, FALSE);
    RECT first{}, last{};
    ListView_GetItemRect(list, 0, &first, LVIR_BOUNDS);
    SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(first.left + 20, first.top + 2));
    SendMessageA(list, WM_LBUTTONUP, 0, MAKELPARAM(first.left + 20, first.top + 2));
    Pump();
    ListView_EnsureVisible(list, rows - 1, FALSE);
    ListView_GetItemRect(list, rows - 1, &last, LVIR_BOUNDS);
    t = Now();
    SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(last.left + 20, last.top + 2));
    SendMessageA(list, WM_LBUTTONUP, MK_SHIFT, MAKELPARAM(last.left + 20, last.top + 2));
    selectAll.push_back(Now() - t);
    if (RoundsTabView.selectedCount() != rows)
      std::printf("shift-click selected %d of %d rows\n", RoundsTabView.selectedCount(), rows);
    Pump();
    t = Now();
    RoundsTabView.refresh();  // with every row selected
    refillSelected.push_back(Now() - t);
    Pump();
  }
  ShutDown();

  const double f = Median(floor);
  std::printf("rows %d, passes %d (medians, ms; %zu characters made by the floor)\n", rows, passes,
              characters);
  std::printf("floor (read + four texts)   %8.1f   (first after opening the file %.1f)\n", f,
              Median(coldFloor));
  std::printf("fill                        %8.1f   %.2fx floor\n", Median(fill), Median(fill) / f);
  const char* names[] = {"sort Date", "sort Score", "sort Course", "sort Players"};
  for (int c = 0; c < 4; ++c)
    std::printf("%-28s%8.1f   %.2fx floor   (first of the run %.1f)\n", names[c], Median(sorts[c]),
                Median(sorts[c]) / f, firstSorts[c]);
  std::printf("select all (shift-click)     %8.1f\n", Median(selectAll));
  std::printf("refill, all rows selected   %8.1f\n", Median(refillSelected));
  std::printf("start-up, empty database    %8.1f   (of it the library's open %.1f)\n",
              Median(startEmpty), Median(openEmpty));
  if (!startSmall.empty())
    std::printf("start-up, demo database     %8.1f   (the default demo size)\n", Median(startSmall));
  std::printf("start-up, %d rounds      %8.1f   limit %.1f (empty + 1.5x fill); open %.1f\n",
              rows, Median(startBig), Median(startEmpty) + 1.5 * Median(fill), Median(openBig));
  return 0;
}
