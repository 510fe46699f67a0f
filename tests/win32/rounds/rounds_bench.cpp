// Rounds view benchmark under Wine: filling the rounds list, each of the four sorts (and
// those of the Courses and Players lists), the range selections, an edit, add and delete
// of one round, a delete of 10,000, start-up to the painted main window and the peak
// memory, each against a floor measured in the same run: reading every round once
// through the library and formatting its four texts; one call that selects every row.
// Each figure is printed as "= name|ms|floor|limit" for scripts/bench-scale.sh.
// The database is changed by the last steps: give it a copy.
// Usage: rounds_bench.exe BIG.gdb EMPTY.gdb [passes [SMALL.gdb]]
#include <windows.h>
#include <commctrl.h>
#include <psapi.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "shell/app_state.h"
#include "bounded_text.h"
#include "lcreg.h"
#include "lcwin.h"
#include "shell/main_window.h"
#include "record_readings.h"
#include "kit/res_text.h"
#include "resources/resource.h"
#include "rounds/rounds_view.h"
#include "scorecard/round_panel.h"
#include "shell_test_support.h"
#include "shell/tab_view.h"
#include "core/util.h"

namespace {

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

// Part of the floor: every round read once through the library, no texts made.
size_t ReadPass() {
  size_t sum = 0;
  RoundRecord round{};
  for (int more = LcWinGetFirstRecord(RECORD_ROUND, &round); more;
       more = LcWinGetNextRecord(RECORD_ROUND, &round))
    sum += static_cast<size_t>(round.startTime);
  return sum;
}

// One figure for the table: its time, the floor it is measured against (0 none) and
// its limit (0 none).
void Figure(const char* name, double ms, double floor, double limit) {
  std::printf("= %s|%.1f|%.1f|%.1f\n", name, ms, floor, limit);
}

double PeakMegabytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
}

// A click on a row as the user makes it, with the keys given (MK_SHIFT).
void ClickRow(HWND list, int row, WPARAM keys) {
  ListView_EnsureVisible(list, row, FALSE);
  RECT bounds{};
  ListView_GetItemRect(list, row, &bounds, LVIR_BOUNDS);
  const LPARAM at = MAKELPARAM(bounds.left + 20, bounds.top + 2);
  SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
  SendMessageA(list, WM_LBUTTONUP, keys, at);
}

// A key as the list gets it, with shift held when asked.
void PressKey(HWND list, WORD key, bool shift) {
  BYTE keys[256]{};
  GetKeyboardState(keys);
  const BYTE before = keys[VK_SHIFT];
  keys[VK_SHIFT] = shift ? 0x80 : 0;
  SetKeyboardState(keys);
  SendMessageA(list, WM_KEYDOWN, key, 1);
  SendMessageA(list, WM_KEYUP, key, 0xC0000001);
  keys[VK_SHIFT] = before;
  SetKeyboardState(keys);
}

// The editor the Rounds view opens, answered at once: OK on the round as it is, with
// one stroke more on the first hole of the first player.
int QuickEditor(HWND, RoundRecord* round, int) {
  round->players[0].strokes[0] += 1;
  return 1;
}

double TimeIt(void (*work)()) {
  const double start = Now();
  work();
  Pump();  // the list and the panel painted
  return Now() - start;
}

size_t g_sink;  // keeps the floors' texts from being optimised away

// Reading every course or player and its list texts once.
double ListFloor(int type) {
  const double start = Now();
  size_t characters = 0;
  alignas(8) unsigned char buffer[sizeof(CourseRecord) > sizeof(PlayerRecord) ? sizeof(CourseRecord)
                                                                               : sizeof(PlayerRecord)];
  for (int more = LcWinGetFirstRecord(type, buffer); more; more = LcWinGetNextRecord(type, buffer)) {
    if (type == RECORD_COURSE) {
      const auto& c = *reinterpret_cast<const CourseRecord*>(buffer);
      characters += std::string(FieldText(c.name)).size() + std::string(FieldText(c.city)).size() +
                    std::string(FieldText(c.state)).size();
    } else {
      characters += std::string(PlayerDisplayName(*reinterpret_cast<const PlayerRecord*>(buffer))).size();
    }
  }
  g_sink += characters;
  return Now() - start;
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

  const double peakBeforeBig = PeakMegabytes();
  if (StartUp(big) < 0) return 1;
  const double peakStarted = PeakMegabytes();
  const int rows = RoundsTabView.itemCount();
  HWND list = RoundsTabView.list();
  std::vector<double> floor, readOnly, fill, selectAll, shiftEnd, shiftUp, clickOne, selectCall, refillSelected;
  std::array<std::vector<double>, 4> sorts;
  std::array<double, 4> firstSorts{};
  size_t characters = 0;
  for (int i = 0; i < passes; ++i) {
    double t = Now();
    characters += FloorPass();
    floor.push_back(Now() - t);
    t = Now();
    g_sink += ReadPass();
    readOnly.push_back(Now() - t);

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
    // the last; then a click on one row (every other unselected), shift+End from the
    // top, shift+Up from there, and the floor: one call that selects every row with the
    // drawing off.
    ClickRow(list, 0, 0);
    Pump();
    ListView_EnsureVisible(list, rows - 1, FALSE);
    Pump();
    t = Now();
    ClickRow(list, rows - 1, MK_SHIFT);
    selectAll.push_back(Now() - t);
    if (RoundsTabView.selectedCount() != rows)
      std::printf("shift-click selected %d of %d rows\n", RoundsTabView.selectedCount(), rows);
    Pump();
    t = Now();
    ClickRow(list, rows - 1, 0);
    clickOne.push_back(Now() - t);
    Pump();
    PressKey(list, VK_HOME, false);
    Pump();
    t = Now();
    PressKey(list, VK_END, true);
    shiftEnd.push_back(Now() - t);
    if (RoundsTabView.selectedCount() != rows)
      std::printf("shift+End selected %d of %d rows\n", RoundsTabView.selectedCount(), rows);
    Pump();
    t = Now();
    PressKey(list, VK_UP, true);
    shiftUp.push_back(Now() - t);
    if (RoundsTabView.selectedCount() != rows - 1)
      std::printf("shift+Up left %d of %d rows selected\n", RoundsTabView.selectedCount(), rows);
    Pump();
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
    Pump();
    t = Now();
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    ListView_SetItemState(list, -1, LVIS_SELECTED, LVIS_SELECTED);
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    selectCall.push_back(Now() - t);
    Pump();
    t = Now();
    RoundsTabView.refresh();  // with every row selected
    refillSelected.push_back(Now() - t);
    Pump();
  }

  // The Courses and Players lists: each column sorted, against reading their records.
  struct ListSorts {
    const char* name;
    const TabView* view;
    int tab, type, columns;
    std::vector<double> times, floors;
  };
  std::array<ListSorts, 2> lists = {{{"Courses", &CoursesTabView, TAB_COURSES, RECORD_COURSE, 4, {}, {}},
                                     {"Players", &PlayersTabView, TAB_PLAYERS, RECORD_PLAYER, 3, {}, {}}}};
  for (ListSorts& l : lists) {
    SelectTab(l.tab);
    Pump();
    for (int i = 0; i < passes; ++i) {
      l.floors.push_back(ListFloor(l.type));
      for (int column = 0; column < l.columns; ++column) {
        const double t = Now();
        l.view->sort(column);
        l.times.push_back(Now() - t);
      }
      Pump();
    }
  }
  SelectTab(TAB_ROUNDS);
  Pump();

  // One round edited, added, deleted with the list shown: the list and the round panel
  // updated and painted. The hidden Statistics tab waits until it is shown.
  WriteSettingsDword("Confirm Deletes", 0);
  SetRoundsViewEditor(QuickEditor);
  std::vector<double> edit, add, remove, clickNext, panelOnly, writes;
  for (int i = 0; i < passes; ++i) {
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
    ClickRow(list, 2 * i, 0);
    Pump();
    double t = Now();
    ClickRow(list, 2 * i + 1, 0);
    Pump();
    clickNext.push_back(Now() - t);
    RoundRecord shown{};
    LcWinGetRecordByID(RECORD_ROUND, &shown, RoundsNextSelected(-1, nullptr) >= 0 ? [&] {
      int id = 0;
      RoundsNextSelected(-1, &id);
      return id;
    }() : 0);
    t = Now();
    ShowRoundInPanel(RoundsTabView.commandWindow(), shown.recordId, shown.courseId);
    Pump();
    panelOnly.push_back(Now() - t);
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
    ListView_SetItemState(list, i, LVIS_SELECTED, LVIS_SELECTED);
    Pump();
    // The durable write each of them makes, timed on its own to be told apart.
    int id = 0;
    RoundsNextSelected(-1, &id);
    RoundRecord round{};
    LcWinGetRecordByID(RECORD_ROUND, &round, id);
    t = Now();
    LcWinUpdateRecord(RECORD_ROUND, &round, 1);
    writes.push_back(Now() - t);
    edit.push_back(TimeIt([] { RoundsTabView.edit(); }));
    // An add from the selected round's copy: the fake editor keeps what it is given.
    add.push_back(TimeIt([] { RoundsTabView.add(); }));
    remove.push_back(TimeIt([] { RoundsTabView.remove(); }));
  }
  const double peakEdited = PeakMegabytes();
  double showStats = Now();
  SelectTab(TAB_STATISTICS);
  Pump();
  showStats = Now() - showStats;
  SelectTab(TAB_ROUNDS);
  Pump();

  // 10,000 rows selected with a click and a shift-click, then deleted.
  double deleteMany = -1;
  const int many = std::min(10000, RoundsTabView.itemCount() / 2);
  if (many > 0) {
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
    ClickRow(list, 0, 0);
    ClickRow(list, many - 1, MK_SHIFT);
    Pump();
    const int before = RoundsTabView.itemCount();
    deleteMany = TimeIt([] { RoundsTabView.remove(); });
    if (before - RoundsTabView.itemCount() != many)
      std::printf("deleted %d rows of %d selected\n", before - RoundsTabView.itemCount(), many);
  }
  SetRoundsViewEditor(nullptr);
  ShutDown();

  const double f = Median(floor);
  const bool large = rows >= 100000;
  std::printf("rows %d, passes %d (medians, ms; %zu characters made by the floor)\n", rows, passes,
              characters + g_sink % 2);
  Figure("floor: read every round, make its four texts", f, 0, 0);
  Figure("floor: the same, first after opening the file", Median(coldFloor), 0, 0);
  Figure("of the floor: every round read, no texts", Median(readOnly), 0, 0);
  const double limit = large ? std::min(150.0, 2 * f) : 2 * f;
  Figure("Rounds fill", Median(fill), f, limit);
  const char* names[] = {"sort Date", "sort Score", "sort Course", "sort Players"};
  for (int c = 0; c < 4; ++c) {
    Figure(names[c], Median(sorts[c]), f, limit);
    Figure((std::string(names[c]) + ", first of the run").c_str(), firstSorts[c], f, 0);
  }
  for (const ListSorts& l : lists)
    Figure((std::string(l.name) + " list, slowest column sort").c_str(),
           *std::max_element(l.times.begin(), l.times.end()), Median(l.floors), 150);
  const double call = Median(selectCall);
  const double selectLimit = large ? std::min(100.0, 1.5 * call) : 1.5 * call;
  Figure("floor: one call selects every row, drawing off", call, 0, 0);
  Figure("select all (click, shift-click the last)", Median(selectAll), call, selectLimit);
  Figure("select all (Home, shift+End)", Median(shiftEnd), call, selectLimit);
  Figure("shift+Up with every row selected", Median(shiftUp), call, selectLimit);
  Figure("click one row with every row selected", Median(clickOne), call, selectLimit);
  Figure("refill with every row selected", Median(refillSelected), f, 0);
  Figure("click the next row: list and panel shown", Median(clickNext), 0, 0);
  Figure("of it the round panel shown and painted", Median(panelOnly), 0, 0);
  const double write = Median(writes);
  Figure("one durable write of a round", write, 0, 0);
  Figure("edit one round, with its write", Median(edit), 0, 0);
  Figure("edit one round: list and panel shown (less the write)", Median(edit) - write, 0, 50);
  Figure("add one round: list and panel shown (less the write)", Median(add) - write, 0, 50);
  Figure("delete one round: list and panel shown (less the write)", Median(remove) - write, 0, 50);
  Figure("Statistics tab shown after the edits (its reload)", showStats, 0, 0);
  if (deleteMany >= 0) Figure((std::to_string(many) + " selected rounds deleted").c_str(), deleteMany, 0, 1000);
  const double bare = Median(startEmpty);
  Figure("start-up, empty database", bare, 0, 0);
  Figure("start-up, of it the library's open", Median(openBig), 0, 0);
  Figure("start-up", Median(startBig), bare, large ? bare + 1.5 * Median(fill) : bare + 100);
  if (!startSmall.empty()) Figure("start-up, the default demo database", Median(startSmall), 0, 0);
  std::printf("= peak memory, MB: before the big database|%.1f|0|0\n", peakBeforeBig);
  std::printf("= peak memory, MB: started on it|%.1f|0|%d\n", peakStarted, large ? 300 : 0);
  std::printf("= peak memory, MB: after edits and adds|%.1f|0|%d\n", peakEdited, large ? 300 : 0);
  return 0;
}
