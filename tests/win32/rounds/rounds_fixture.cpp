/*
 * Writes test records through the library and reads the rounds list and panel back through their
 * windows. New records go only to the database, so a test calls Refill before it expects them as
 * rows. The functions that add return the new record's id, or 0 when the library refuses it.
 */
#include "rounds_fixture.h"

#include <windows.h>
#include <commctrl.h>

#include "bounded_text.h"
#include "lcwin.h"
#include "resources/resource.h"
#include "rounds/rounds_view.h"
#include "scorecard/scorecard.h"

// Counts whole seconds from the record epoch: a FILETIME tick is 100 nanoseconds, so 10,000,000
// make a second. No time zone is applied, and 9:00 and 10:00 on one day differ by 3600.
RecordTime MakeTime(int year, int month, int day, int hour, int minute) {
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(year);
  st.wMonth = static_cast<WORD>(month);
  st.wDay = static_cast<WORD>(day);
  st.wHour = static_cast<WORD>(hour);
  st.wMinute = static_cast<WORD>(minute);
  FILETIME ft{};
  SystemTimeToFileTime(&st, &ft);
  const uint64_t ticks = (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
  return static_cast<RecordTime>((ticks - RecordEpochFileTime()) / 10000000ULL);
}

SYSTEMTIME ToSystemTime(RecordTime t) {
  const uint64_t ticks = RecordTimeToFileTime(t);
  FILETIME ft{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  SYSTEMTIME st{};
  FileTimeToSystemTime(&ft, &st);
  return st;
}

int AddPlayerNamed(const char* fullName, const char* shortName) {
  PlayerRecord player{};
  SetFieldText(player.fullName, fullName);
  SetFieldText(player.shortName, shortName);
  if (!LcWinNewRecord(RECORD_PLAYER, &player)) return 0;
  return player.recordId;
}

int AddRoundRecord(const RoundFields& fields) {
  RoundRecord round{};
  round.courseId = fields.courseId;
  round.startTime = fields.start;
  round.finishTime = fields.finish;
  round.syncFlag = fields.sync;
  // Slots past the end of the list stay 0, which means empty, and ids beyond ROUND_MAX_PLAYERS are
  // dropped.
  for (size_t slot = 0; slot < fields.players.size() && slot < ROUND_MAX_PLAYERS; ++slot)
    round.players[slot].playerId = fields.players[slot];
  for (int h = 0; h < HOLE_COUNT; ++h) round.players[0].strokes[h] = fields.strokesPerHole;
  if (!LcWinNewRecord(RECORD_ROUND, &round)) return 0;
  return round.recordId;
}

// The result does not tell whether the id was found; tests that need to know call
// LcWinGetRecordByID themselves.
RoundRecord ReadRound(int id) {
  RoundRecord round{};
  LcWinGetRecordByID(RECORD_ROUND, &round, id);
  return round;
}

std::string RoundsTest::Text(int item, int column) {
  char text[260] = "";
  ListView_GetItemText(List(), item, column, text, sizeof text);
  return text;
}

int RoundsTest::IdAt(int item) { return RoundsRowId(item); }

int RoundsTest::ImageAt(int item) {
  LVITEMA row{};
  row.mask = LVIF_IMAGE;
  row.iItem = item;
  ListView_GetItem(List(), &row);
  return row.iImage;
}

std::vector<int> RoundsTest::Ids() {
  std::vector<int> ids;
  for (int i = 0; i < ListView_GetItemCount(List()); ++i) ids.push_back(IdAt(i));
  return ids;
}

std::vector<int> RoundsTest::SelectedItems() {
  std::vector<int> items;
  // The search starts after the given row, so -1 includes row 0, and it gives -1 when no selected
  // row is left.
  for (int i = ListView_GetNextItem(List(), -1, LVNI_SELECTED); i >= 0;
       i = ListView_GetNextItem(List(), i, LVNI_SELECTED))
    items.push_back(i);
  return items;
}

void RoundsTest::Select(const std::vector<int>& items) {
  // Item -1 means every row, so the old selection is cleared first and an empty list of items
  // leaves nothing selected.
  ListView_SetItemState(List(), -1, 0, LVIS_SELECTED);
  for (int item : items) ListView_SetItemState(List(), item, LVIS_SELECTED, LVIS_SELECTED);
}

// Sends the parent the notification a header click would cause, without needing the header's
// position on screen.
void RoundsTest::ClickColumn(int column) {
  NMLISTVIEW click{};
  click.hdr.hwndFrom = List();
  click.hdr.code = LVN_COLUMNCLICK;
  click.iItem = -1;
  click.iSubItem = column;
  SendMessageA(MainWindow(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
}

int RoundsTest::PanelRound() {
  // The card control keeps the id of the round it shows in its window data.
  return static_cast<int>(GetWindowLongA(GetDlgItem(Panel(), IDC_PANEL_CARD), CARD_ROUND_ID));
}

std::string RoundsTest::PanelText(int id) { return ControlText(Panel(), id); }
