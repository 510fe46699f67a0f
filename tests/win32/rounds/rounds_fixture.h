// Records for the Rounds suites, written through the library, and readings of the
// rounds list and the round panel.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "records.h"
#include "core/util.h"

// Local wall-clock time as a record time.
RecordTime MakeTime(int year, int month, int day, int hour = 0, int minute = 0);
// The same instant as a SYSTEMTIME, for the locale functions the expectations use.
SYSTEMTIME ToSystemTime(RecordTime t);

int AddPlayerNamed(const char* fullName, const char* shortName);
struct RoundFields {
  int courseId = 0;
  std::vector<int> players;  // one per slot, 0 for an empty slot
  RecordTime start = 0, finish = 0;
  int strokesPerHole = 4;    // slot 0's strokes on every hole
  int sync = 0;
};
int AddRoundRecord(const RoundFields& fields);
RoundRecord ReadRound(int id);

class RoundsTest : public MainWindowTest {
 protected:
  HWND List() { return RoundsTabView.list(); }
  HWND Panel() { return RoundsTabView.commandWindow(); }
  // Refills the view from the database, as a refresh does.
  void Refill() { RoundsTabView.refresh(); }
  std::string Text(int item, int column);
  int IdAt(int item);
  int ImageAt(int item);
  std::vector<int> Ids();  // record ids of the rows, top to bottom
  std::vector<int> SelectedItems();
  // Selects exactly these rows the way a user's clicks do (through the list).
  void Select(const std::vector<int>& items);
  void ClickColumn(int column);
  void Command(int id) { SendMessageA(MainWindow(), WM_COMMAND, id, 0); }
  int PanelRound();
  std::string PanelText(int id);
};
