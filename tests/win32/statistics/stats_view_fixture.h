// The real main window on the Statistics tab, with helpers that add courses, players
// and rounds through the library and read the view's lists back.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "records.h"
#include "kit/res_text.h"
#include "stats/stats_view.h"
#include "core/util.h"

// One player's slot in a test round.
struct Seat {
  int playerId;
  int strokesEach;  // on every hole; 0 leaves the holes unplayed
};

class StatsViewTest : public MainWindowTest {
 protected:
  void SetUp() override;
  // A window wide enough for every column of the tables.
  void PrepareSettings() override;

  HWND Dialog();
  HWND Rounds();
  HWND Scores();
  HWND Perf();
  HWND PlayerBox();

  static std::string Cell(HWND list, int row, int column);
  static int Image(HWND list, int row);
  std::string ControlText(int id);
  // The rows' round ids from the top.
  std::vector<int> RoundOrder();
  int RowOfRound(int roundId);

  static int AddPlayer(const char* name);
  // A round on the course at the time with the seats in slots 0, 1, ...; returns its id.
  static int AddRound(int courseId, RecordTime start, const std::vector<Seat>& seats);
  static int StoreRound(RoundRecord& round);
  static RoundRecord ReadRound(int id);

  // Chooses the player in the box as the user does (selection and its notification).
  void ChoosePlayer(int playerId);
  void Command(int id);
  void SelectOnly(const std::vector<int>& rows);
  // A left click (or double click) at x in the row, posted to the list and taken off
  // the queue as the program's loop would.
  void ClickRow(int row, int x, bool doubleClick = false);
  static void Pump();
};
